#!/usr/bin/env bash
# Renders the application icon resources/icons/app/kr3950.svg into the PNG sizes of the hicolor
# icon theme, resources/icons/app/hicolor/<N>x<N>/kr3950.png. Run it after changing the SVG and
# commit the PNGs; the build only installs them. Needs rsvg-convert (librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")/../resources/icons/app"
for size in 16 22 24 32 48 64 128 256; do
  mkdir -p "hicolor/${size}x${size}"
  rsvg-convert --width "$size" --height "$size" --format png --output "hicolor/${size}x${size}/kr3950.png" kr3950.svg
done
