#!/usr/bin/env bash
# Installs what is missing, builds the program, installs it for this user and starts it.
set -euo pipefail
cd "$(dirname "$0")"
source tools/packages.sh

# The agency's settings are kept beside the program, so its folder must outlive build/.
program_folder=${XDG_DATA_HOME:-$HOME/.local/share}/torvela

install_missing "${build_packages[@]}"
cmake --preset release
cmake --build --preset release --target torvela
cmake --install build/release --prefix "$program_folder"

if [[ -z ${DISPLAY:-} && -z ${QT_QPA_PLATFORM:-} ]]; then
    echo "TORVELA is installed in $program_folder, but there is no display to show it on." >&2
    echo "Run ./run.sh again from a graphical desktop." >&2
    exit 1
fi

cd "$HOME" # The folder lists open on the current folder.
exec "$program_folder/torvela"
