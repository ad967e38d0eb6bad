#!/bin/bash
# Runs a test program on an X display of its own: a fresh Xvfb that only
# this program talks to, so the keys and clicks it sends cannot land in
# another test's window (and no other test's input lands in its windows).
# Listing the tests needs no display and starts none.
#   own-display.sh PROGRAM [ARGS...]
for arg in "$@"; do
    if [ "$arg" = "--gtest_list_tests" ]; then exec "$@"; fi
done

# Xvfb picks a free display number itself and writes it once it accepts
# connections; this avoids the race of several runs choosing the same one.
coproc XVFB { exec Xvfb -displayfd 1 -screen 0 1920x1080x24 -nolisten tcp 2>/dev/null; }
xvfb_pid=$XVFB_PID
if ! read -r -t 30 -u "${XVFB[0]}" number || [ -z "$number" ]; then
    echo "own-display.sh: Xvfb did not start" >&2
    kill "$xvfb_pid" 2>/dev/null
    exit 2
fi

DISPLAY=":$number" "$@"
rc=$?
# Xvfb can miss a signal that comes just as it goes to sleep, and then sleeps
# until its next time-out, minutes later: it is asked again for a few
# seconds, then killed.
for i in $(seq 250); do
    kill -0 "$xvfb_pid" 2>/dev/null || break
    [ $((i % 25)) -eq 1 ] && kill "$xvfb_pid" 2>/dev/null
    sleep 0.02
done
kill -KILL "$xvfb_pid" 2>/dev/null
wait "$xvfb_pid" 2>/dev/null
exit $rc
