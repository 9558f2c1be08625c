#!/usr/bin/env bash
# Turns one drawing into PNG, at two pixels for each logical unit.
# Every <g class="part" id="NAME"> also becomes OUTPUT/NAME.png: that part alone, on the same canvas.
# usage: render_svg.sh DRAWING.svg OUTPUT      (OUTPUT without its extension)
set -euo pipefail
drawing=$1 output=$2

mkdir -p "$(dirname "$output")"
for part in $(sed -n 's/.*<g class="part" id="\([^"]*\)".*/\1/p' "$drawing"); do
  mkdir -p "$output"
  style=$output/$part.css
  echo ".part { display: none !important } #$part.part { display: inline !important }" >"$style"
  rsvg-convert --zoom 2 --stylesheet "$style" --output "$output/$part.png" "$drawing"
  rm "$style"
done
rsvg-convert --zoom 2 --output "$output.png" "$drawing"
