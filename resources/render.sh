#!/bin/sh
# Renders the hand-drawn SVG sources to the pictures the program embeds.
# librsvg draws the SVG (ImageMagick's own SVG reader mishandles rotations about a point);
# ImageMagick reduces and packs the result.
# Needs the Debian packages librsvg2-bin and imagemagick. Writes beside this script.
set -eu
cd "$(dirname "$0")"
# The start-screen picture: 150 x 126, an 8-bit palette of at most 256 colours.
rsvg-convert --width 150 --height 126 man_at_desk.svg |
  convert png:- -background '#f4ecd9' -flatten +dither -colors 256 PNG8:man_at_desk.png
# The application icon: a 256 x 256 PNG, and a Windows .ico with the usual sizes.
rsvg-convert --width 256 --height 256 verbatelle.svg | convert png:- PNG32:verbatelle.png
convert verbatelle.png -define icon:auto-resize=256,64,48,32,16 verbatelle.ico
