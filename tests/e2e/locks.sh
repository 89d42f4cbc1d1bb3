#!/usr/bin/env bash
# A lock left behind never locks the player out of the real game: an empty one (a game killed
# while making it), one of a game that has ended, one of another computer once the player says so.
source "$(dirname "$0")/lib.bash"
need_tools
start_xvfb

# Starts the game on a folder holding the given lock, aged a day; sets WORK.
with_lock() {
    WORK="$(mktemp -d)"
    cp "$YAMS_DATA"/* "$WORK"/
    printf '000000\r\n' > "$WORK/Scores.txt"
    printf '%b' "$1" > "$WORK/yams.lock"
    touch -d '1 day ago' "$WORK/yams.lock"
}
stop_game() {
    kill "$YAMS_PID" 2>/dev/null || true
    wait "$YAMS_PID" 2>/dev/null || true
    YAMS_PID=""
    rm -rf "$WORK"
    WORK=""
}

with_lock ''
launch_in "$WORK" "$WORK/yams.log" --data-dir "$WORK"
wait_box none 5 && fail "a box came up for an empty lock"
grep -q "^$YAMS_PID\$" <(head -1 "$WORK/yams.lock") || fail "the empty lock was not taken over"
stop_game

with_lock "2147483646\nyams\n$(hostname)\n"
launch_in "$WORK" "$WORK/yams.log" --data-dir "$WORK"
wait_box none 5 && fail "a box came up for the lock of a game that has ended"
stop_game

# Another computer's: the player is asked (its name in the box), and Oui takes it over.
with_lock "4242\nyams\nune-autre-machine\n"
launch_past_box "$WORK" "$WORK/yams.log" "no question about another computer's lock"
grep -q "^$YAMS_PID\$" <(head -1 "$WORK/yams.lock") || fail "another computer's lock was not taken over"

# Started again on the same folder: the open game comes to the front, the second start leaves
# at once (exit 0) without a box.
xmessage -name autre "une autre fenêtre" >/dev/null 2>&1 &
OTHER_PID=$!
trap 'kill $OTHER_PID 2>/dev/null || true; cleanup' EXIT
OTHER="$(find_window --classname '^autre$')"
[ -n "$OTHER" ] || fail "no other window to take the focus"
xdotool windowfocus "$OTHER"
sleep 0.3
[ "$(xdotool getwindowfocus getwindowname)" != Form1 ] || fail "the game kept the focus"
rc=0
(cd "$WORK" && timeout 20 "$YAMS_BIN" --data-dir "$WORK" >"$WORK/yams-2.log" 2>&1) || rc=$?
[ "$rc" = 0 ] || { cat "$WORK/yams-2.log" >&2; fail "the second start exited $rc"; }
wait_box none 3 && fail "a box came up for the second start"
for _ in $(seq 40); do
    [ "$(xdotool getwindowfocus getwindowname)" = Form1 ] && break
    sleep 0.1
done
[ "$(xdotool getwindowfocus getwindowname)" = Form1 ] || fail "the open game did not come to the front"
kill -0 "$YAMS_PID" || fail "the open game ended"

# Callers that go away before the answer, as a second start that gave up on a stalled game does:
# the knock, then the line closed at once or half-closed. The open game lives on and still
# answers the next second start.
python3 - "$WORK" <<'PY' || fail "no caller could knock on the game's door"
import glob, hashlib, os, pwd, socket, sys, time
folder = os.path.realpath(sys.argv[1])
name = 'yams-%s.socket' % hashlib.sha1(folder.encode()).hexdigest()[:20]
runtime = [os.environ.get('XDG_RUNTIME_DIR', ''), '/tmp/runtime-' + pwd.getpwuid(os.getuid()).pw_name]
door = next((os.path.join(d, name) for d in runtime if d and os.path.exists(os.path.join(d, name))), None)
if not door:
    sys.exit('no door among ' + repr(runtime))
for half in (False, False, True, False):
    s = socket.socket(socket.AF_UNIX)
    s.connect(door)
    s.sendall(b'yams:devant\n')
    if half:
        s.shutdown(socket.SHUT_WR)
        time.sleep(0.2)
    s.close()
    time.sleep(0.3)
PY
sleep 1
kill -0 "$YAMS_PID" || { cat "$WORK/yams.log" >&2; fail "a caller gone before the answer ended the open game"; }
rc=0
(cd "$WORK" && timeout 20 "$YAMS_BIN" --data-dir "$WORK" >"$WORK/yams-3.log" 2>&1) || rc=$?
[ "$rc" = 0 ] || { cat "$WORK/yams-3.log" >&2; fail "after the callers gone, a second start exited $rc"; }
wait_box none 3 && fail "a box came up for a second start after the callers gone"
kill -0 "$YAMS_PID" || fail "the open game ended"

# The computer renamed while the game is open: its lock names the old name. A second start knocks
# first, and the open game answers; nobody is asked about another computer.
sed -i '3s/.*/ancien-nom/' "$WORK/yams.lock"
rc=0
(cd "$WORK" && timeout 20 "$YAMS_BIN" --data-dir "$WORK" >"$WORK/yams-4.log" 2>&1) &
SECOND=$!
wait_box none 15 && { kill "$SECOND" 2>/dev/null; fail "a box came up for a second start after a rename: $BOX"; }
wait "$SECOND" || rc=$?
[ "$rc" = 0 ] || { cat "$WORK/yams-4.log" >&2; fail "after a rename, a second start exited $rc"; }
kill -0 "$YAMS_PID" || fail "the open game ended"

# The open game stalled (stopped) under a second start: that start gives up and says so; the game,
# continued, finds a caller gone before the answer and plays on. (The lock names this computer
# again: a stalled game under another's name is a question for the player.)
sed -i "3s/.*/$(hostname)/" "$WORK/yams.lock"
kill -STOP "$YAMS_PID"
(cd "$WORK" && timeout 30 "$YAMS_BIN" --data-dir "$WORK" >"$WORK/yams-5.log" 2>&1) &
SECOND=$!
wait_box none 50 || { kill -CONT "$YAMS_PID"; fail "no word from a second start on a stalled game"; }
answer_box
wait "$SECOND" || true
kill -CONT "$YAMS_PID"
sleep 1.5
kill -0 "$YAMS_PID" || { cat "$WORK/yams.log" >&2; fail "the stalled game ended once continued"; }
rc=0
(cd "$WORK" && timeout 20 "$YAMS_BIN" --data-dir "$WORK" >"$WORK/yams-6.log" 2>&1) || rc=$?
[ "$rc" = 0 ] || { cat "$WORK/yams-6.log" >&2; fail "after the stall, a second start exited $rc"; }
echo "1 passed, 0 failed"
