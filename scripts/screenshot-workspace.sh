#!/usr/bin/env bash
# Screenshots of the Workspace Manager and its two entry editors, taken from
# the real program started as a new user would (own Xvfb display, fresh
# HOME), driven with xdotool. Not a test: run it by hand and look at the PNGs.
#   scripts/screenshot-workspace.sh [output folder]   (default: build/shots)
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/shot-common.sh
cp resources/data/wxQvoCategories.txt "$data/"

# A small workspace, and preferences that name it and keep start-up quiet.
# entry <n> <DisplayName> <EtTagName> <group> <hint> <type> <ListOrTree> <HasDefault> <default>
entry() {
    printf '[Workspace/%s]\nDisplayName=%s\nEtTagName=%s\nEtParentGroup=%s\nHint=%s\n' "$1" "$2" "$3" "$4" "$5"
    printf 'EntryTypeString=%s\nListOrTree=%s\nHasDefault=%s\nDefaultValue=%s\n' "$6" "$7" "$8" "$9"
    printf 'Editable=1\nCarryForward=0\nCFValue=\nMaxLen=-1\n'
}
{
    entry 0 Title Title XMP-dc "The title of the picture" LangAlt L 0 ""
    entry 1 People GUI_SEP "" "" Separator L 0 ""
    entry 2 Keywords Subject XMP-dc "Keywords of the picture" Bag T 1 family
    entry 3 Artist Artist IFD0 "Who made it" String L 0 ""
} > "$data/shots.ini"
quiet_prefs "[LastWorkspaceFile]" "Path=$data/shots.ini"

run_shots '
    # No window manager: the frame sits at 0,0. Workspace > Workspace Manager ...
    xdotool mousemove 82 12 click 1; sleep 1; xdotool mousemove 140 37 click 1; sleep 1.5
    import -window root "$out/manager.png"
    mgr=$(xdotool search --name "Workspace Manager" | head -1)
    eval "$(xdotool getwindowgeometry --shell "$mgr")"
    # Double click the third row (Keywords): the Edit editor.
    xdotool mousemove $((X + 40)) $((Y + 108)) click 1 sleep 0.2 click --repeat 2 --delay 60 1; sleep 1.5
    import -window root "$out/edit.png"
    xdotool key Escape; sleep 1
    # The Add button, second of the six cells under the list.
    xdotool mousemove $((X + WIDTH / 2 - 69)) $((Y + HEIGHT - 72)) click 1; sleep 1.5
    import -window root "$out/add.png"
    xdotool key Escape; sleep 0.5; xdotool key Escape; sleep 0.5
'
ls -1 "$out"/manager.png "$out"/edit.png "$out"/add.png
