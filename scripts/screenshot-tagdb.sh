#!/usr/bin/env bash
# A look at the "ET DB" page as a new user gets there: the program starts
# with a fresh home folder on an X display of its own, and xdotool drives it
# through DB > New Db, DB > New XML file, DB > Import XML and a search on
# the "ET DB" page. Not a test: run it by hand and look at the PNGs.
#
#   scripts/screenshot-tagdb.sh [folder] [search text]   (default: build/shots, GPSLat)
#
# Writes 01-start.png (the empty page), 02-new-db.png (the new database and
# its count 0), 03-importing.png (during the import), 04-imported.png (the
# count after it) and 05-search.png, plus program.log. Each step waits for
# the state it needs (a window by its name, a file, the import's own
# connection to the database) in a bounded loop, and the script stops with
# a message when a state does not come. Needs a built program
# (build/wxQVO), Xvfb, xdotool, sqlite3 and ImageMagick.
set -euo pipefail
cd "$(dirname "$0")/.."

# A display of our own, so no other window is in the picture.
if [ -z "${WXQVO_SHOT_DISPLAY:-}" ]; then
    WXQVO_SHOT_DISPLAY=1 exec tests/support/own-display.sh "$0" "$@"
fi

. scripts/shot-common.sh   # out, exe, home (removed at exit), data, quiet_prefs
search="${2:-GPSLat}"
export HOME="$home" XDG_CONFIG_HOME="$home/.config" TMPDIR="$home/tmp"
mkdir -p -- "$TMPDIR"
./scripts/install-data.sh
quiet_prefs   # no tip, no update check, the frame at 0,0 in 1500 x 950

db="$home/tags.db3"
xml="$home/tags.xml"
pid=""
cleanup() {
    if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; fi
    rm -rf -- "$home"
}
trap cleanup EXIT

# wait_for SECONDS WHAT COMMAND...: runs COMMAND every 0.1 s until it
# succeeds; after SECONDS it says that WHAT did not come, keeps the screen
# as gave-up.png and fails (an empty WHAT fails quietly).
wait_for() {
    local seconds=$1 what=$2 i
    shift 2
    for ((i = 0; i < seconds * 10; i++)); do
        "$@" && return 0
        sleep 0.1
    done
    [ -z "$what" ] && return 1
    echo "screenshot-tagdb.sh: gave up waiting for $what (see $out/gave-up.png)" >&2
    import -window root "$out/gave-up.png" || true
    return 1
}
window() { xdotool search --all --onlyvisible --pid "$pid" --name "$1" 2>/dev/null | head -1; }
shown() { [ -n "$(window "$1")" ]; }
gone() { ! shown "$1"; }
# How many files the program holds open on the database: its own connection,
# and one more while the import's worker has its own.
db_links() {
    local n=0 fd
    for fd in /proc/"$pid"/fd/*; do
        [ "$(readlink "$fd" 2>/dev/null)" = "$db" ] && n=$((n + 1))
    done
    echo "$n"
}
importing() { [ "$(db_links)" -ge 2 ]; }
imported() { [ "$(db_links)" -eq 1 ]; }
xml_written() { [ -s "$xml" ] && ! pgrep -P "$pid" -f -- '-listx' >/dev/null; }
tags_in_db() { sqlite3 "file:$db?mode=ro" 'SELECT COUNT(*) FROM Tags;'; }

shot() {
    sleep 0.5   # the last change is drawn
    import -window root "$out/$1.png"
    echo "$out/$1.png"
}
key() { xdotool key --delay 120 "$@"; }
# The fourth menu is "DB"; Down walks its enabled entries from the top.
db_menu() {
    xdotool windowfocus --sync "$frame"
    key F10 Right Right Right
    for _ in $(seq "$1"); do key Down; done
    key Return
}
# A file name typed into the chooser named $1: its location field (ctrl+l)
# in an open chooser, its name field in a save chooser.
choose() {
    local name=$1 field=$2 path=$3 dialog
    wait_for 20 "the chooser \"$name\"" shown "$name"
    dialog=$(window "$name")
    xdotool windowfocus --sync "$dialog"
    key "$field"
    xdotool type --delay 15 "$path"
    # The first Return can go to the name completion that typing opened.
    for _ in 1 2 3; do
        key Return
        wait_for 3 "" gone "$name" && return 0
    done
    wait_for 1 "the chooser \"$name\" to close" gone "$name"
}

"$exe" >"$home/program.log" 2>&1 &
pid=$!
wait_for 30 "the main window" shown '^wxQVO - '
frame=$(window '^wxQVO - ')
sleep 3   # the web view paints late
# The "ET DB" tab, second of the middle notebook.
xdotool mousemove 600 113 click 1
shot 01-start

db_menu 2                                             # Connect, New Db
choose "Choose a DB file" ctrl+a "$db"
wait_for 20 "the title to name the new database" shown "  -  $db\$"
shot 02-new-db

db_menu 2                                             # Disconnect, New XML file
wait_for 20 "the version question" shown '^Creating a new XML file$'
xdotool windowfocus --sync "$(window '^Creating a new XML file$')"
key Return                                            # Proceed? Yes
wait_for 20 "the version question to close" gone '^Creating a new XML file$'
choose "Choose a file" ctrl+a "$xml"
wait_for 120 "ExifTool's list in $xml" xml_written

db_menu 3                                             # Disconnect, New XML file, Import XML
choose "Choose an XML file" ctrl+l "$xml"
wait_for 60 "the import to start" importing
# At once: the whole list takes a second or two.
import -window root "$out/03-importing.png"
echo "$out/03-importing.png"
wait_for 300 "the import to end" imported
expected=$(grep -c '<tag ' "$xml")
stored=$(tags_in_db)
[ "$stored" = "$expected" ] ||
    echo "screenshot-tagdb.sh: $stored tags stored of $expected in the list" >&2
shot 04-imported   # before the display is cleared, 5 s after the end
echo "the page should read: Db Path: $db, # of tags: $stored"

# The search field of the page, the text, Enter.
xdotool mousemove 700 162 click 1
xdotool type --delay 30 "$search"
key Return
xdotool mousemove 1200 940
shot 05-search
gone '^Error$' || echo "screenshot-tagdb.sh: the search found nothing" >&2
cp -- "$home/program.log" "$out/program.log"
