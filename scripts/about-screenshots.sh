#!/usr/bin/env bash
# Screenshots of the About dialog, one per page, as a new user sees them:
# the built program (build/wxQVO) on a virtual display of its own with a
# fresh home folder, Help > About opened with the keyboard, each page
# brought to the front by the stored page, closed with Escape; last the DB
# page once more with a new tag database connected (DB > New Db).
#
#   scripts/about-screenshots.sh [output folder]   (default: build/about-shots)
#
# Prints where the pictures are and the About lines of the preferences
# file written when the program ended.
set -euo pipefail

# Run on a display of our own, so no other window is in the pictures and no
# key lands elsewhere.
if [ -z "${WXQVO_SHOT_DISPLAY:-}" ]; then
    self="$(realpath "$0")"
    WXQVO_SHOT_DISPLAY=1 exec "$(dirname "$self")/../tests/support/own-display.sh" "$self" "$@"
fi

cd "$(dirname "$0")/.."
out="${1:-build/about-shots}"
mkdir -p -- "$out"
exe="$PWD/build/wxQVO"
[ -x "$exe" ] || { echo "build the program first (build/wxQVO)" >&2; exit 1; }

home="$(mktemp -d)"
app_pid=""
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
  rm -rf -- "$home"
}
trap cleanup EXIT

export HOME="$home" XDG_CONFIG_HOME="$home/.config" LANG=C.UTF-8

./scripts/install-data.sh
ini="$XDG_CONFIG_HOME/wxQVO/wxQVO.ini"
: >"$out/program.log"
pages=(Developers Artists Credits License System DB DB-connected)
db="$home/tags & co.db3"

# One start per page: the first is a new user's first start (the dialog
# opens at its first page); before each later start the stored page is
# set, which the dialog opens at.
for i in "${!pages[@]}"; do
  if [ "$i" -gt 0 ]; then
    sed -i "/^\[AboutDlg\]/,/^\[/ s/^CurPage=.*/CurPage=$((i < 5 ? i : 5))/" "$ini"
    # Later starts as by a user who has switched the tips off.
    sed -i "/^\[TipOfDay\]/,/^\[/ s/^Show=.*/Show=0/" "$ini"
  fi
  (cd "$home" && exec "$exe") >>"$out/program.log" 2>&1 &
  app_pid=$!
  main="$(xdotool search --all --sync --onlyvisible --pid "$app_pid" --name '^wxQVO' | head -1)"
  # The first start shows the tip of the day: close it as a user would
  # (Tab first: with no window manager no control of it has the focus).
  if [ "$i" -eq 0 ]; then
    for _ in $(seq 150); do
      tip="$(xdotool search --all --onlyvisible --pid "$app_pid" --name 'Tip of the Day' 2>/dev/null | head -1 || true)"
      if [ -n "$tip" ]; then
        xdotool windowfocus "$tip"
        xdotool key --delay 300 Tab Escape
        break
      fi
      sleep 0.1
    done
  fi
  sleep 2  # the web view and the deferred start-up paint late
  if [ "$i" -eq 6 ]; then
    # DB > New Db (the fourth menu, its second enabled entry), then the
    # new file's name typed into the save chooser.
    xdotool windowfocus "$main"
    xdotool key --delay 400 F10 Right Right Right Down Down Return
    sleep 2
    xdotool key ctrl+a
    xdotool type --delay 20 "$db"
    sleep 0.5
    xdotool key Return
    sleep 2
  fi
  # Help is the last menu: F10 opens the first, Left wraps to Help.
  xdotool windowfocus "$main"
  xdotool key --delay 400 F10 Left Down Down Return
  about=""
  for _ in $(seq 100); do
    for w in $(xdotool search --all --onlyvisible --pid "$app_pid" --name '^About wxQVO$' 2>/dev/null || true); do
      [ "$(xdotool getwindowname "$w")" = "About wxQVO" ] && about="$w"
    done
    [ -n "$about" ] && break
    sleep 0.1
  done
  if [ -z "$about" ]; then
    import -window root "$out/failed-open.png"
    echo "the About dialog did not open (see $out/failed-open.png)" >&2
    exit 1
  fi
  sleep 2
  import -window root "$out/about-$i-${pages[$i]}.png"
  # With no window manager nothing activates the dialog, so no control of
  # it has the keyboard focus yet: Tab gives one the focus, then Escape.
  xdotool windowfocus "$about"
  xdotool key --delay 300 Tab Escape
  sleep 1
  # File > Exit (above "Recent images", the last item of the first menu).
  xdotool windowfocus "$main"
  xdotool key --delay 400 F10 Up Up Return
  for _ in $(seq 100); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$app_pid" 2>/dev/null; then
    import -window root "$out/failed-exit.png"
    echo "the program did not end through File > Exit (see $out/failed-exit.png)" >&2
    exit 1
  fi
  app_pid=""
  echo "page $i: stored after closing:" $(grep -A3 '^\[AboutDlg\]' "$ini" | tail -3)
done
echo "pictures in $out"
