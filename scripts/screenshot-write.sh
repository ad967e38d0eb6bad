#!/usr/bin/env bash
# Screenshots of the Write button at work, for looking at by hand: starts
# the built program on a display of its own with a fresh home folder, opens
# a tagged picture, changes one Workspace row, presses Write and takes
# shots before and after. Usage: scripts/screenshot-write.sh OUTDIR
set -euo pipefail
cd "$(dirname "$0")/.."
out="$(realpath -m "${1:-shots}")"
mkdir -p -- "$out"
work="$(mktemp -d)"
trap 'kill "${prog:-0}" "${xvfb:-0}" 2>/dev/null || true; rm -rf -- "$work"' EXIT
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

./build/wxQVO "$pics/harbour.jpg" >"$work/stdout" 2>&1 & prog=$!
for _ in $(seq 50); do xdotool search --name wxQVO >/dev/null 2>&1 && break; sleep 0.2; done
sleep 3
win="$(xdotool search --name wxQVO | head -1)"
xdotool windowsize "$win" 1600 1000 windowmove "$win" 0 0
sleep 1
import -window root "$out/01-opened.png"
echo "$win" > "$out/window-id"; echo "$disp" > "$out/display"
[ -n "${KEEP_RUNNING:-}" ] && wait "$prog"
