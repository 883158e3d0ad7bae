#!/usr/bin/env bash
# Takes the README's pictures again. Run ./test.sh first.
set -euo pipefail
cd "$(dirname "$0")/.."

shots=$(mktemp -d)
trap 'rm -r "$shots"' EXIT
TORVELA_SCREENSHOTS=$shots ctest --preset debug -R DemoTest
pdftoppm -r 90 -png -singlefile "$shots/readme-receipt.pdf" "$shots/readme-receipt"
for picture in menu booking calendar receipt; do
    install -D -m 644 "$shots/readme-$picture.png" "docs/screenshots/$picture.png"
done
