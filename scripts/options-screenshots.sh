#!/usr/bin/env bash
# Screenshots of every page of the Options dialog, taken as a new user sees
# them: the built program starts under its own Xvfb display with a fresh
# HOME, Preferences > Setup is opened with Ctrl+O and each next page is
# selected with the notebook's scroll arrow. Writes options-page-1.png .. options-page-8.png into
# the folder given (default: the current folder). Run by hand after a build.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="$(realpath -m -- "${1:-.}")"
mkdir -p -- "$out"
exe="$root/build/wxQVO"
[ -x "$exe" ] || { echo "build the program first: $exe" >&2; exit 1; }

if [ -z "${OPTIONS_SHOTS_INNER:-}" ]; then
  export OPTIONS_SHOTS_INNER=1
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$out"
fi

home="$(mktemp -d)"
trap 'kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; rm -rf -- "$home"' EXIT
export HOME="$home" XDG_CONFIG_HOME="$home/.config" TMPDIR="$home"
(cd "$root" && ./scripts/install-data.sh >/dev/null)
"$exe" >"$home/out.txt" 2>&1 &
pid=$!

# Waits until a window named $1 is shown (bounded).
wait_window() {
  for _ in $(seq 1 100); do
    xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  echo "no window named '$1'" >&2
  return 1
}
wait_window "wxQVO"
# A first start shows the tip of the day a moment later: close it.
if wait_window "Tip of the Day" 2>/dev/null; then
  xdotool search --onlyvisible --name "Tip of the Day" windowfocus --sync || true
  xdotool key --clearmodifiers Escape
fi
sleep 2  # the web view and the start-up idle steps paint late
xdotool search --onlyvisible --name "^wxQVO" windowfocus --sync || true
xdotool key --clearmodifiers ctrl+o
wait_window "^Options$"
sleep 1
xdotool search --onlyvisible --name "^Options$" windowfocus --sync || true
# GTK's notebook scroll arrow (right end of the tab row) selects the next page.
eval "$(xdotool search --onlyvisible --name "^Options$" getwindowgeometry --shell | head -n 6)"
arrow_x=$((X + WIDTH - 18))
arrow_y=$((Y + 22))
for page in 1 2 3 4 5 6 7 8; do
  import -window root "$out/options-page-$page.png"
  xdotool mousemove "$arrow_x" "$arrow_y" click 1
  sleep 0.7
done
xdotool key --clearmodifiers Escape
sleep 0.5
echo "screenshots in $out"
