#!/usr/bin/env bash
# Renders the committed PNG icons from the SVG, so that the build needs no SVG renderer.
# Run it after changing the SVG: bash packaging/icons/render.sh
# Needs rsvg-convert (Debian: librsvg2-bin) and ImageMagick: ImageMagick's own SVG reader
# fills open paths, so librsvg draws and ImageMagick only strips the metadata.
set -euo pipefail
cd "$(dirname "$0")"
id=nl.zizuzazaduravid.Zizuzazaduravid
for size in 16 24 32 48 64 128 256; do
  mkdir -p "${size}x${size}"
  out="${size}x${size}/${id}.png"
  rsvg-convert --width "$size" --height "$size" --format png "${id}.svg" --output "$out"
  convert "$out" -strip -define png:exclude-chunks=date,time "PNG32:$out"
done
