#!/usr/bin/env bash
# Installs what is missing, builds in release and prints every figure beside its target.
# Needs no display. Takes Google Benchmark's options, such as --benchmark_filter=open/
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/packages.sh

install_missing "${build_packages[@]}" libbenchmark-dev libxcb1-dev xvfb xauth
cmake --preset release
cmake --build --preset release --target torvela_bench
QT_QPA_PLATFORM=xcb xvfb-run --auto-servernum --server-args='-screen 0 1366x768x24 -dpi 96' \
    build/release/bin/torvela_bench "$@"
