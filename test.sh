#!/usr/bin/env bash
# Installs what is missing, builds and runs every test. Needs no display.
# Usage: ./test.sh [debug|sanitize]
set -euo pipefail
cd "$(dirname "$0")"
source tools/packages.sh

preset=${1:-debug}
install_missing "${build_packages[@]}" "${test_packages[@]}"
cmake --preset "$preset"
cmake --build --preset "$preset"
ctest --preset "$preset" --parallel "$(nproc)"
