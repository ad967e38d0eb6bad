#!/usr/bin/env bash
# Takes a picture of the built program as a new user first sees it, for a
# person to look at (not a test): a fresh HOME, a display of its own, the
# install step, the program started (with IMAGE opened when given), a pause for the web view
# to paint, a screenshot of the whole display, then the program is closed.
#   scripts/screenshot.sh OUT.png [IMAGE] [XDOTOOL-ARGS...]
# XDOTOOL-ARGS, when given, are run (as `xdotool XDOTOOL-ARGS`) on the
# program's display before the picture, e.g. `key alt+v`; a lone "--"
# starts another xdotool run (after `type TEXT`, which takes every word).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
exe="${WXQVO_EXE:-$root/build/wxQVO}"
out="$(realpath -m "${1:?usage: screenshot.sh OUT.png [IMAGE] [XDOTOOL-ARGS...]}")"
shift
image="${1:-}"
[ $# -gt 0 ] && shift

# Run on a display of our own, so no other window is in the picture.
if [ -z "${WXQVO_SHOT_DISPLAY:-}" ]; then
    WXQVO_SHOT_DISPLAY=1 exec "$root/tests/support/own-display.sh" "$0" "$out" "$image" "$@"
fi

# Made after the re-run: exec runs no EXIT trap, so a folder made before it
# would be left behind.
home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT

export HOME="$home" XDG_CONFIG_HOME="$home/.config"
"$root/scripts/install-data.sh"
"$exe" ${image:+"$image"} &
pid=$!
xdotool search --all --sync --onlyvisible --pid "$pid" --name '^wxQVO - ' >/dev/null
sleep 3
# A lone "--" separates xdotool runs ("type" takes every word after it).
run=()
for arg in "$@" --; do
    if [ "$arg" = "--" ]; then
        [ ${#run[@]} -gt 0 ] && xdotool "${run[@]}"
        run=()
    else
        run+=("$arg")
    fi
done
sleep 1
import -window root "$out"
kill -TERM "$pid"
wait "$pid" || true
echo "$out"
