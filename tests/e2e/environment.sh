#!/usr/bin/env bash
# Odd environments that once locked the player out. A scale factor Qt cannot show a window at
# (0, 1e9, nan: no window, every later start silent; -1 or 0.01: a window of 65376 or 8 pixels) is
# ignored and said in the terminal: the window comes up at its usual size. A relative
# XDG_RUNTIME_DIR is ignored as the XDG rules say: the door is where a second start looks, which
# brings the game to the front without a box, and nothing is made under the data folder.
source "$(dirname "$0")/lib.bash"
need_tools
start_xvfb
WORK="$(mktemp -d)"
cp "$YAMS_DATA"/* "$WORK"/
printf '000000\r\n' > "$WORK/Scores.txt"

stop_game() { kill "$YAMS_PID" 2>/dev/null || true; wait "$YAMS_PID" 2>/dev/null || true; YAMS_PID=""; }

# The usual window's size, to compare with.
launch_in "$WORK" "$WORK/yams.log" --data-dir "$WORK"
window_geometry
usual="${WW}x${WH}"
stop_game

for factor in 0 1e9 nan -1 0.01 -inf; do
    QT_SCALE_FACTOR="$factor" launch_in "$WORK" "$WORK/yams-$factor.log" --data-dir "$WORK"
    window_geometry
    [ "${WW}x${WH}" = "$usual" ] || fail "QT_SCALE_FACTOR=$factor gave a window of ${WW}x${WH}, not $usual"
    grep -q "QT_SCALE_FACTOR=$factor .*ignoré" "$WORK/yams-$factor.log" \
        || { cat "$WORK/yams-$factor.log" >&2; fail "QT_SCALE_FACTOR=$factor was not said to be ignored"; }
    stop_game
done
# A usable one is Qt's, as before.
QT_SCALE_FACTOR=2 launch_in "$WORK" "$WORK/yams-2x.log" --data-dir "$WORK"
window_geometry
[ "$WW" -gt "${usual%x*}" ] || fail "QT_SCALE_FACTOR=2 gave a window of ${WW}x${WH}"
grep -q "QT_SCALE_FACTOR" "$WORK/yams-2x.log" && fail "QT_SCALE_FACTOR=2 was said to be odd"
stop_game

export XDG_RUNTIME_DIR=relrun
launch_in "$WORK" "$WORK/yams.log" --data-dir "$WORK"
rc=0
# The second start from elsewhere: relrun there is another folder.
(cd "$SETTINGS" && timeout 20 "$YAMS_BIN" --data-dir "$WORK" >"$WORK/yams-second.log" 2>&1) || rc=$?
[ "$rc" = 0 ] || { cat "$WORK/yams-second.log" >&2; fail "with XDG_RUNTIME_DIR=relrun, a second start exited $rc"; }
wait_box none 3 && fail "with XDG_RUNTIME_DIR=relrun, a box came up for a second start"
[ -e "$WORK/relrun" ] && fail "XDG_RUNTIME_DIR=relrun made a folder under the data folder"
kill -0 "$YAMS_PID" || fail "the open game ended"
echo "1 passed, 0 failed"
