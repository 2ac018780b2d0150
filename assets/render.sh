#!/usr/bin/env bash
# Renders the SVG sources in assets/src/ to the pictures and glyphs compiled into the program.
# Run by hand after editing a source; the build uses the committed JPEG and BMP files.
# Usage: assets/render.sh [NAME...]
# Needs rsvg-convert (librsvg2-bin) and ImageMagick 6 (convert).
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
src="$here/src"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

# Rasterises src/NAME.svg to an RGBA PNG of exactly W x H pixels.
raster() {
    local name="$1" w="$2" h="$3"
    rsvg-convert -w "$w" -h "$h" -o "$tmp/$name.png" "$src/$name.svg"
}

# NAME W H QUALITY
jpeg() {
    local name="$1" w="$2" h="$3" quality="$4"
    raster "$name" "$w" "$h"
    convert "$tmp/$name.png" -background white -alpha remove -alpha off \
        -strip -sampling-factor 4:2:0 -interlace none -quality "$quality" "$here/$name.jpg"
}

# Antialiased edges are blended onto the grey of a button face, never onto the key colour,
# so no halo of the key shows once the key is made transparent.
face='#F0F0F0'

# door.bmp: 32 bits per pixel with alpha; black (0,0,0) is the transparent key.
door() {
    raster door 48 48
    convert "$tmp/door.png" \
        \( -clone 0 -background "$face" -alpha remove -alpha off -fill '#141414' -opaque black \) \
        \( -clone 0 -alpha extract -threshold 50% \) \
        -delete 0 -compose CopyOpacity -composite \
        -background black -alpha background \
        -strip -define bmp:format=bmp4 BMP:"$here/door.bmp"
}

# tick.bmp: 8 bits per pixel with a palette; yellow (252,241,18) is the transparent key.
tick() {
    local key='#FCF112'
    raster tick 48 48
    convert "$tmp/tick.png" \
        \( -clone 0 -background "$face" -alpha remove -alpha off \) \
        \( -clone 0 -alpha extract -threshold 50% \) \
        -delete 0 -compose CopyOpacity -composite \
        -background "$key" -alpha remove -alpha off \
        +dither -colors 255 \
        -strip -type Palette -compress none BMP3:"$here/tick.bmp"
}

render() {
    case "$1" in
        chalkboard)   jpeg chalkboard 1462 891 90 ;;
        letterblocks) jpeg letterblocks 142 86 92 ;;
        notepad)      jpeg notepad 53 85 92 ;;
        question)     jpeg question 80 80 92 ;;
        door)         door ;;
        tick)         tick ;;
        meadow)       jpeg meadow 3889 2635 85 ;;
        maths)        jpeg maths 150 107 92 ;;
        english)      jpeg english 111 111 92 ;;
        geography)    jpeg geography 201 201 92 ;;
        portrait)     jpeg portrait 828 1089 90 ;;
        *) echo "render.sh: no picture called '$1'" >&2; exit 2 ;;
    esac
}

# With no arguments every picture is rendered; otherwise only the named ones.
if (( $# == 0 )); then
    set -- chalkboard letterblocks notepad question door tick meadow maths english geography portrait
fi
for name in "$@"; do
    render "$name"
done
