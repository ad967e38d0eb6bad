#!/usr/bin/env bash
# A screenshot of a tagged picture on the Workspace page, for looking at by
# hand: starts the built program on a display of its own with a fresh home
# folder and a workspace of four rows, opens the picture through File >
# Open and takes OUTDIR/01-opened.png. With KEEP_RUNNING set it leaves the
# program running (OUTDIR/display and OUTDIR/window-id say where) so that
# xdotool can go on from there, for example to edit a row and press Write.
# Usage: [KEEP_RUNNING=1] scripts/screenshot-write.sh OUTDIR
set -euo pipefail
cd "$(dirname "$0")/.."
out="$(realpath -m "${1:-shots}")"
mkdir -p -- "$out"
work="$(mktemp -d)"
# The program writes its files as it ends: gone before its folder is removed.
trap 'kill "${prog:-0}" "${xvfb:-0}" 2>/dev/null || true; wait 2>/dev/null || true; rm -rf -- "$work"' EXIT
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" TMPDIR="$work/tmp"
mkdir -p "$HOME" "$TMPDIR"
disp=":$((90 + RANDOM % 100))"
Xvfb "$disp" -screen 0 1600x1000x24 >/dev/null 2>&1 & xvfb=$!
export DISPLAY="$disp"
sleep 1
./scripts/install-data.sh

# A picture with a few tags, and a workspace that shows them.
pics="$work/Pictures"
mkdir -p "$pics"
convert -size 640x480 gradient:skyblue-navy "$pics/harbour.jpg"
exiftool -q -overwrite_original -IFD0:Artist=Ann -XMP-dc:Title="Old harbour" \
  "-XMP-dc:Description=first line
second line" -XMP-iptcExt:PersonInImage=Ann -XMP-iptcExt:PersonInImage="Bob Smith" "$pics/harbour.jpg"
data="$XDG_CONFIG_HOME/wxQVO"
entry() { # n name group type
  printf '[Workspace/%s]\nDisplayName=%s\nEtTagName=%s\nEtParentGroup=%s\nHint=\nEntryTypeString=%s\nDefaultValue=\nCFValue=\nHasDefault=0\nEditable=1\nCarryForward=0\nListOrTree=L\nMaxLen=-1\n' "$1" "$2" "$2" "$3" "$4"
}
{ entry 0 Title XMP-dc LangAlt; entry 1 Artist IFD0 String; entry 2 Description XMP-dc LangAlt
  entry 3 PersonInImage XMP-iptcExt Bag; } > "$data/wxQVoWorkspace.ini"
printf 'PrefVersion=3\n[LastWorkspaceFile]\nPath=%s\n[Check4Update]\nWanted=0\n[TipOfDay]\nShow=0\n' \
  "$data/wxQVoWorkspace.ini" > "$data/wxQVO.ini"

./build/wxQVO >"$work/stdout" 2>&1 & prog=$!
for _ in $(seq 50); do xdotool search --onlyvisible --name wxQVO >/dev/null 2>&1 && break; sleep 0.2; done
sleep 3
win="$(xdotool search --onlyvisible --name wxQVO | head -1)"
xdotool windowsize "$win" 1580 960 windowmove "$win" 0 0
sleep 1
# File > Open, the path typed into the chooser.
xdotool windowfocus "$win" key alt+o
sleep 2
xdotool key ctrl+l type --delay 20 "$pics/harbour.jpg"
xdotool key Return
sleep 4
# The metadata pane of a fresh layout is narrow: its sash dragged left.
xdotool mousemove 1475 650 mousedown 1
for x in 1460 1400 1300 1100 900 750; do xdotool mousemove "$x" 650; sleep 0.1; done
xdotool mouseup 1
sleep 1
import -window root "$out/01-opened.png"
echo "$win" > "$out/window-id"; echo "$disp" > "$out/display"
if [ -n "${KEEP_RUNNING:-}" ]; then wait "$prog"; fi
