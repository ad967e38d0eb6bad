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
# (build/wxQVO), Xvfb, xdotool, python3 and ImageMagick.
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
    if [ -n "$pid" ]; then
        kill -CONT "$pid" 2>/dev/null || true   # in case it is held for a picture
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    fi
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
# (The path is made by mktemp: no pattern characters in it.)
db_links() { find /proc/"$pid"/fd -lname "$db" 2>/dev/null | wc -l; }
importing() { [ "$(db_links)" -ge 2 ]; }
imported() { [ "$(db_links)" -eq 1 ]; }
xml_written() { [ -s "$xml" ] && ! pgrep -P "$pid" -f -- '-listx' >/dev/null; }
tags_in_db() {
    python3 -c 'import sqlite3, sys
db = sqlite3.connect("file:" + sys.argv[1] + "?mode=ro", uri=True)
print(db.execute("SELECT COUNT(*) FROM Tags").fetchone()[0])' "$db"
}
# Whether status field 1, where the import counts its tags, shows any text:
# a dark pixel in its strip of the screen (the second quarter of the
# status bar).
tag_count_drawn() {
    local X Y WIDTH HEIGHT SCREEN darkest
    eval "$(xdotool getwindowgeometry --shell "$frame")"
    darkest=$(import -window root -crop "$((WIDTH / 4 - 10))x16+$((X + WIDTH / 4 + 5))+$((Y + HEIGHT - 20))" \
        +repage png:- | convert png:- -colorspace Gray -format '%[fx:minima]' info:)
    awk -v d="$darkest" 'BEGIN { exit !(d < 0.5) }'
}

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
# choose NAME FIELD PATH [STATE]: types PATH into the chooser named NAME
# (into its location field, ctrl+l, in an open chooser, its name field,
# ctrl+a, in a save chooser) and presses Return until STATE holds (by
# default: the chooser has closed), polling every 10 ms. The first Return
# can go to the name completion that the typing opened.
choose() {
    local name=$1 field=$2 path=$3 state=${4:-chooser_closed} i
    wait_for 20 "the chooser \"$name\"" shown "$name"
    xdotool windowfocus --sync "$(window "$name")"
    key "$field"
    xdotool type --delay 15 "$path"
    chooser=$name
    for _ in 1 2 3; do
        key Return
        for ((i = 0; i < 300; i++)); do
            "$state" && return 0
            sleep 0.01
        done
    done
    wait_for 1 "what the chooser \"$name\" was to start" "$state"
}
chooser_closed() { gone "$chooser"; }

"$exe" >"$home/program.log" 2>&1 &
pid=$!
wait_for 30 "the main window" shown '^wxQVO - '
frame=$(window '^wxQVO - ')
sleep 3   # the web view paints late
# The "ET DB" tab, second of the middle notebook (the places of this tab and
# of the search field below are those of the frame at 1500 x 950).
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

# The whole list goes in within half a second: too quick for a picture
# taken at leisure. The program is held (SIGSTOP) as soon as its worker has
# opened the database, then let run in steps of 20 ms until the status bar
# shows the import's tag count, and held while the screen is taken (the
# gauge, drawn a little later, may still look nearly empty then).
db_menu 3                                             # Disconnect, New XML file, Import XML
choose "Choose an XML file" ctrl+l "$xml" importing
kill -STOP "$pid"
step() { kill -CONT "$pid"; sleep 0.02; kill -STOP "$pid"; }
for _ in $(seq 100); do
    tag_count_drawn && break
    step
done
running=yes; importing || running=no
import -window root "$out/03-importing.png" || true
kill -CONT "$pid"
echo "$out/03-importing.png"
[ "$running" = yes ] || echo "screenshot-tagdb.sh: the import ended before 03-importing.png" >&2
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
