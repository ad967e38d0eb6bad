#!/usr/bin/env bash
# A screenshot of the file browser on a large folder: the real program
# started as a new user would (own Xvfb display, fresh HOME), an image opened
# through File > Open in a folder of some 3000 files, then a few Down keys in
# the file list after a sort by name. Not a test: run it by hand and look at the PNG.
#   scripts/screenshot-browser.sh [output folder]   (default: build/shots)
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/shot-common.sh
mkdir -p "$home/pictures"
cp resources/data/* "$data/"
quiet_prefs
# The folder: pictures of three kinds, and many small files beside them.
pics="$home/pictures"
convert -size 2000x1333 gradient:orange-purple "$pics/sunset.jpg"
exiftool -q -overwrite_original -Artist="Ann Example" -XMP-dc:Title="Evening" "$pics/sunset.jpg"
for i in $(seq -w 1 12); do
    convert -size 640x480 "xc:rgb($((10#$i * 20)),120,200)" "$pics/photo$i.jpg"
done
convert -size 300x200 xc:green "$pics/leaf.png"
convert -size 300x200 xc:red "$pics/scan.tif"
for i in $(seq -w 1 3000); do : > "$pics/note$i.txt"; done
mkdir "$pics/older"

run_shots '
    win=$(xdotool search --name "^wxQVO - " | head -1)
    xdotool windowfocus --sync "$win" key alt+o; sleep 2
    xdotool key ctrl+l; sleep 0.5
    xdotool type --delay 20 "$home/pictures/sunset.jpg"; sleep 0.3
    xdotool key Return; sleep 3
    # Sort by name (the header of the first column), then two rows up from
    # sunset.jpg: scan.tif, photo12.jpg.
    xdotool mousemove 540 146 click 1; sleep 1.5
    xdotool key Up Up; sleep 2
    import -window root "$out/browser.png"
'
ls -1 "$out"/browser.png
