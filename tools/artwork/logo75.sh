#!/usr/bin/env bash
# Draws the RUROVIA welcome window's logo (data/LOGO75.png, 75 x 75): a blue
# rounded square with a white pipe run, its two joints and the flow arrow.
# Needs ImageMagick's convert; run by hand: tools/artwork/logo75.sh <source>/data
set -euo pipefail
out="${1:?usage: logo75.sh <data folder>}/LOGO75.png"
convert -size 75x75 xc:none -fill "rgb(43,122,217)" -draw "roundrectangle 2,2 72,72 14,14" \
  -stroke white -strokewidth 7 -fill none -draw "line 14,52 34,52" -draw "line 34,52 34,24" -draw "line 34,24 61,24" \
  -stroke none -fill "rgb(251,241,232)" -draw "circle 34,52 34,46" -draw "circle 34,24 34,18" \
  -fill white -draw "polygon 61,17 70,24 61,31" -strip "$out"
