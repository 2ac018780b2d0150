#!/usr/bin/env bash
# Renders the SVG sources in assets/src/ to the pictures and glyphs compiled into the program.
# Run by hand after editing a source; the build uses the committed JPEG and BMP files.
# Each picture is stored at twice the size its box shows it (NAME@2x.jpg), so it stays sharp up to a
# desktop scale of 200 %; at 100 % the JPEG decoder halves it while decoding, the cheapest scale it has.
# The glyphs are drawn at their own size on the buttons and stay at it.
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

# NAME W H QUALITY [SHOWN_W SHOWN_H]: W x H is the size the picture is drawn at; the file holds twice as many
# pixels each way, of its top-left SHOWN_W x SHOWN_H when its box shows no more than that.
jpeg() {
    local name="$1" w="$2" h="$3" quality="$4" shown_w="${5:-$2}" shown_h="${6:-$3}"
    raster "$name" $((2 * w)) $((2 * h))
    convert "$tmp/$name.png" -crop $((2 * shown_w))x$((2 * shown_h))+0+0 +repage \
        -background white -alpha remove -alpha off \
        -strip -sampling-factor 4:2:0 -interlace none -quality "$quality" "$here/$name@2x.jpg"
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
        # Stretched to its box.
        chalkboard)   jpeg chalkboard 1025 601 90 ;;
        # Scaled with its proportions kept: the largest it is shown, in the grown box.
        letterblocks) jpeg letterblocks 132 80 92 ;;
        notepad)      jpeg notepad 65 81 92 ;;
        # At its own size from the box's top-left corner, clipped by the box.
        question)     jpeg question 80 80 92 ;;
        door)         door ;;
        tick)         tick ;;
        meadow)       jpeg meadow 1073 524 85 ;;
        maths)        jpeg maths 80 80 92 ;;
        english)      jpeg english 80 80 92 ;;
        # At its own size, of which the box shows the top-left 80 x 80: only that part is kept.
        geography)    jpeg geography 201 201 92 80 80 ;;
        # Scaled with its proportions kept into a 158 x 213 box.
        portrait)     jpeg portrait 158 207 90 ;;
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
