#!/usr/bin/env bash
# A look at the "ET DB" page as a new user gets there: the program starts
# with a fresh home folder on an X display of its own, and xdotool drives it
# through DB > New Db, DB > New XML file, DB > Import XML and a search on
# the "ET DB" page. The screenshots go into the folder given.
#
#   scripts/screenshot-tagdb.sh [folder] [search text]
# Needs a built program (build/wxQVO), Xvfb, xdotool and ImageMagick. The
# clicks assume the window placed at 0,0 with 1560 x 960 pixels (done here).
set -euo pipefail
cd "$(dirname "$0")/.."
out="$(realpath -m "${1:-screenshots}")"
search="${2:-GPSLat}"
mkdir -p -- "$out"

work="$(mktemp -d)"
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config"
mkdir -p -- "$HOME"
./scripts/install-data.sh

display=":$((100 + RANDOM % 800))"
Xvfb "$display" -screen 0 1600x1000x24 -nolisten tcp &
xvfb=$!
export DISPLAY="$display"
program=""
cleanup() {
  if [ -n "$program" ]; then kill "$program" 2>/dev/null || true; wait "$program" 2>/dev/null || true; fi
  kill "$xvfb" 2>/dev/null || true
  rm -rf -- "$work"
}
trap cleanup EXIT
sleep 1

./build/wxQVO >"$work/program.log" 2>&1 &
program=$!
frame="$(xdotool search --sync --onlyvisible --name "wxQVO" | head -1)"
sleep 4
shot() { import -window root "$out/$1.png"; echo "$out/$1.png"; }
key() { xdotool key --delay 150 "$@"; sleep 0.6; }
# The fourth menu is "DB"; Down walks its enabled entries from the top.
db_menu() { key F10 Right Right Right; for _ in $(seq "$1"); do key Down; done; key Return; sleep 2; }
# A new file's name typed into the save chooser, an existing one into the
# open chooser's location field.
save_as() { key ctrl+a; xdotool type --delay 20 "$1"; sleep 0.5; key Return; }
open_file() { key ctrl+l; xdotool type --delay 20 "$1"; sleep 0.5; key Return; }

# The first start shows the tip of the day: close it, then give the window room.
if tip="$(xdotool search --onlyvisible --name "Tip of the Day" | head -1)"; then
  xdotool windowfocus --sync "$tip"; key Escape
fi
xdotool windowsize "$frame" 1560 960 windowmove "$frame" 0 0 windowfocus --sync "$frame"
sleep 1
shot 01-start

db="$work/tags.db3"
xml="$work/tags.xml"
db_menu 2; save_as "$db"                    # Connect, New Db
shot 02-new-db
db_menu 2; key Return; sleep 1; save_as "$xml"   # Disconnect, New XML file; Proceed? Yes
sleep 5
db_menu 3; open_file "$xml"                 # Disconnect, New XML file, Import XML
sleep 0.3
shot 03-importing
sleep 6

# The "ET DB" tab, then the search field.
xdotool mousemove 310 114 click 1; sleep 1
xdotool mousemove 760 162 click 1; sleep 0.5
xdotool type --delay 40 "$search"; key Return; sleep 2
xdotool mousemove 1200 950; sleep 0.5
shot 04-search
cp -- "$work/program.log" "$out/program.log"
