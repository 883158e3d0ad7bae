#!/usr/bin/env bash
# Installs what is missing, builds the program, installs it for this user and starts it.
# Usage: ./run.sh [demo]    "demo" uses a program folder of its own, with a sample agency.
set -euo pipefail
cd "$(dirname "$0")"
source tools/packages.sh

mode=${1:-}
if (($# > 1)) || [[ -n $mode && $mode != demo ]]; then
    echo "Usage: ./run.sh [demo]" >&2
    exit 2
fi

# The agency's settings are kept beside the program, so its folder must outlive build/.
program_folder=${XDG_DATA_HOME:-$HOME/.local/share}/torvela${mode:+-$mode}

install_missing "${build_packages[@]}"
cmake --preset release
cmake --build --preset release --target torvela torvela_campione
cmake --install build/release --prefix "$program_folder"
if [[ $mode == demo ]]; then
    build/release/bin/torvela_campione "$program_folder"
fi

if [[ -z ${DISPLAY:-} && -z ${QT_QPA_PLATFORM:-} ]]; then
    echo "TORVELA is installed in $program_folder, but there is no display to show it on." >&2
    echo "Run ./run.sh again from a graphical desktop." >&2
    exit 1
fi

cd "$HOME" # The folder lists open on the current folder.
exec "$program_folder/torvela"
