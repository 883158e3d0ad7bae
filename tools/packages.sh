# shellcheck shell=bash
# The Debian 12 packages that the project needs. Sourced by the scripts that build it.

build_packages=(g++ cmake ninja-build pkg-config qt6-base-dev qt6-svg-dev qt6-qpa-plugins
    qt6-translations-l10n libgl-dev qtkeychain-qt6-dev libsodium-dev libfontconfig-dev
    fonts-liberation xdg-utils)
test_packages=(libgtest-dev libgmock-dev libbenchmark-dev libxcb1-dev poppler-utils)
display_packages=(xvfb xauth xdotool openbox)

# Installs those of the named packages that are missing, through sudo when not root. Without
# sudo, says how to install them as root, and stops.
install_missing() {
    local missing=() package sudo=()
    for package in "$@"; do
        dpkg-query -W -f='${Status}\n' "$package" 2>/dev/null | grep -q 'ok installed' ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "These packages are missing: ${missing[*]}" >&2
            echo "Install them as root, then run this again:" >&2
            echo "    apt-get update && apt-get install --no-install-recommends ${missing[*]}" >&2
            exit 1
        fi
        sudo=(sudo)
    fi
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y --no-install-recommends "${missing[@]}"
}
