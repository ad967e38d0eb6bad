# Sourced by the screenshot scripts that start the real program as a new
# user would. Sets `out` (from the first argument, default build/shots),
# `exe`, a fresh `home` removed at exit and its data folder `data`.
#   quiet_prefs [INI LINES...]  writes the preferences file: no tip, no update
#                               check, the frame at 0,0 in 1500x950, plus the lines given
#   run_shots SCRIPT            runs the program on its own Xvfb (1600x1000)
#                               and, once its window is there and settled, the
#                               bash SCRIPT with exe, home, out and pid set
out=$(realpath -m "${1:-build/shots}")
mkdir -p "$out"
exe=$(realpath build/wxQVO)
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
data="$home/.config/wxQVO"
mkdir -p "$data"

quiet_prefs() {
    {
        echo "PrefVersion=3"
        for line in "$@"; do echo "$line"; done
        printf '[TipOfDay]\nShow=0\n[Check4Update]\nWanted=0\n[MainFrame]\nx=0\ny=0\nw=1500\nh=950\n'
    } > "$data/wxQVO.ini"
}

run_shots() {
    xvfb-run -a -s "-screen 0 1600x1000x24" bash -c '
        set -e
        exe=$1; home=$2; out=$3
        HOME=$home XDG_CONFIG_HOME=$home/.config "$exe" >/dev/null 2>&1 &
        pid=$!
        for i in $(seq 100); do xdotool search --name "wxQVO" >/dev/null 2>&1 && break; sleep 0.1; done
        sleep 3
        eval "$4"
        kill $pid; wait $pid 2>/dev/null || true
    ' _ "$exe" "$home" "$out" "$1"
}
