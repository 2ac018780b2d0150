#!/usr/bin/env bash
# Renders the application icon's PNG sizes from its SVG; run after editing the SVG and commit the results.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
for size in 16 22 24 32 48 64 128 256; do
  rsvg-convert -w "$size" -h "$size" "$here/org.krossword.Krossword.svg" -o "$here/${size}.png"
done
