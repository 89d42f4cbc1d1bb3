#!/usr/bin/env bash
# A file-size limit on the real game (prlimit --fsize, as a session or a shell may set one): the
# expert's table is larger than the limit, so its cache cannot be written; the game plays on with
# the table in memory instead of being killed at its first write.
source "$(dirname "$0")/lib.bash"
need_tools
command -v prlimit >/dev/null || { echo "SKIP: prlimit is missing"; [ -n "${YAMS_E2E_REQUIRED:-}" ] && exit 1; exit 77; }
start_xvfb
WORK="$(mktemp -d)"
cp "$YAMS_DATA"/* "$WORK"/
printf '000000\r\n' > "$WORK/Scores.txt"
export XDG_CACHE_HOME="$WORK/cache"
mkdir -p "$XDG_CONFIG_HOME/yams"
printf '[adversaire]\nchoix=expert\n' > "$XDG_CONFIG_HOME/yams/yams.conf"
(cd "$WORK" && exec prlimit --fsize=1000000 "$YAMS_BIN" --data-dir "$WORK" >"$WORK/yams.log" 2>&1) &
YAMS_PID=$!
WIN="$(find_window --name '^Form1$')"
[ -n "$WIN" ] || { cat "$WORK/yams.log" >&2; fail "the window did not appear"; }
# The table is solved in the background on every core from the start, then its cache written and
# refused: once the game's processor time stops growing for a second, the write is behind it (a
# sanitizer build solves slower; a quick machine may be done before the window shows).
cpu() { awk '{print $14 + $15}' "/proc/$GAME/stat" 2>/dev/null || echo gone; }
GAME="$(pgrep -P "$YAMS_PID" -x yams || echo "$YAMS_PID")"
last="$(cpu)"
for _ in $(seq 120); do
    sleep 1
    now="$(cpu)"
    [ "$now" = gone ] && break
    [ $((now - last)) -lt 10 ] && break
    last="$now"
done
sleep 1
if ! kill -0 "$YAMS_PID" 2>/dev/null; then
    status=0; wait "$YAMS_PID" || status=$?
    YAMS_PID=""
    fail "the game ended (exit $status) under a file-size limit: $(tail -3 "$WORK/yams.log")"
fi
[ ! -s "$XDG_CACHE_HOME/yams/expert.bin" ] || fail "a cut cache was kept: $(stat -c %s "$XDG_CACHE_HOME/yams/expert.bin") bytes"
echo "1 passed, 0 failed"
