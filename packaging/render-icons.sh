#!/bin/sh
# Renders the application icon (resources/verbatelle.svg) at the hicolor theme's bitmap sizes
# that the Debian package installs beside the SVG. The 256 px one is resources/verbatelle.png,
# rendered by resources/render.sh. The PNGs are committed, so building needs no drawing tools.
# Needs the Debian packages librsvg2-bin and imagemagick. Writes to packaging/icons/.
set -eu
cd "$(dirname "$0")"
for size in 48 128; do
  rsvg-convert --width "$size" --height "$size" ../resources/verbatelle.svg |
    convert png:- -strip PNG32:"icons/verbatelle-$size.png"
done
