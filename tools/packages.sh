# shellcheck shell=bash
# The Debian 12 packages that the project needs. Sourced by the scripts that build it.

build_packages=(g++ cmake ninja-build pkg-config qt6-base-dev qt6-svg-dev qt6-qpa-plugins
    qt6-translations-l10n libgl-dev qtkeychain-qt6-dev libsodium-dev libfontconfig-dev
    fonts-liberation xdg-utils)
test_packages=(libgtest-dev libgmock-dev libbenchmark-dev libxcb1-dev poppler-utils)
display_packages=(xvfb xauth xdotool openbox)

# Installs those of the named packages that are missing, through sudo when not root.
install_missing() {
    local missing=() package sudo=()
    for package in "$@"; do
        dpkg-query -W -f='${Status}\n' "$package" 2>/dev/null | grep -q 'ok installed' ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    ((EUID == 0)) || sudo=(sudo)
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y --no-install-recommends "${missing[@]}"
}
