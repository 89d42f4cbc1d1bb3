#!/usr/bin/env bash
# The open game's door against callers that never knock: a thousand idle connections (more than the
# game may have files open, as a desktop's usual limit of 1024 sets it) and one that streams
# without ever ending its line; and callers that knock and are gone before the answer, which then
# meets a closed line (no signal may end the game for it). The game neither runs out of files nor
# swells, and a second start still brings it to the front.
source "$(dirname "$0")/lib.bash"
need_tools
command -v prlimit >/dev/null || { echo "SKIP: prlimit is missing"; [ -n "${YAMS_E2E_REQUIRED:-}" ] && exit 1; exit 77; }
start_xvfb
WORK="$(mktemp -d)"
cp "$YAMS_DATA"/* "$WORK"/
printf '000000\r\n' > "$WORK/Scores.txt"
(cd "$WORK" && exec prlimit --nofile=1024:20000 "$YAMS_BIN" --data-dir "$WORK" >"$WORK/yams.log" 2>&1) &
YAMS_PID=$!
WIN="$(find_window --name '^Form1$')"
[ -n "$WIN" ] || { cat "$WORK/yams.log" >&2; fail "the window did not appear"; }
sleep 0.5
GAME="$(pgrep -P "$YAMS_PID" -x yams || echo "$YAMS_PID")"
rss() { awk '/^VmRSS/ {print $2}' "/proc/$GAME/status"; }
before="$(rss)"

python3 - "$WORK" "$GAME" <<'PY' || fail "the callers could not reach the door"
import glob, hashlib, os, pwd, resource, socket, sys, time
folder = os.path.realpath(sys.argv[1])
name = 'yams-%s.socket' % hashlib.sha1(folder.encode()).hexdigest()[:20]
runtime = [os.environ.get('XDG_RUNTIME_DIR', ''), '/tmp/runtime-' + pwd.getpwuid(os.getuid()).pw_name]
door = next((os.path.join(d, name) for d in runtime if d and os.path.exists(os.path.join(d, name))), None)
if not door:
    sys.exit('no door among ' + repr(runtime))
soft, hard = resource.getrlimit(resource.RLIMIT_NOFILE)
resource.setrlimit(resource.RLIMIT_NOFILE, (min(hard, 4096), hard))
idle = []
for _ in range(1100):
    s = socket.socket(socket.AF_UNIX)
    s.settimeout(2)
    try:
        s.connect(door)
    except OSError:
        s.close()
        continue
    idle.append(s)
# One that streams without a line end, 200 MB at most, for as long as the game takes it.
s = socket.socket(socket.AF_UNIX)
s.connect(door)
s.settimeout(3)
chunk = b'x' * 65536
sent = 0
try:
    while sent < 200 * 1024 * 1024:
        sent += s.send(chunk)
except OSError:
    pass
print('streamed %d bytes before the game let go' % sent)
for c in idle:
    c.close()
# While the game still lets the idle ones go (a second each, longer on a loaded machine), a newcomer
# beyond the few it hears at a time is hung up on at once: one that knocks until it is answered
# shows it has room again.
def alive():
    try:
        os.kill(int(sys.argv[2]), 0)
        return True
    except ProcessLookupError:
        sys.exit('the game ended under the callers')
def knock(wait):
    k = socket.socket(socket.AF_UNIX)
    try:
        k.connect(door)
        k.sendall(b'yams:devant\n')
        return not wait or k.recv(16) == b'yams:ok\n'
    except OSError:
        return False
    finally:
        k.close()
while alive() and not knock(True):
    time.sleep(0.05)
# Then callers that knock and are gone before the answer, which meets a closed line.
gone = 0
while alive() and gone < 20:
    if knock(False):
        gone += 1
    else:
        time.sleep(0.05)
# Answered after them, the game has met every closed line.
while alive() and not knock(True):
    time.sleep(0.05)
PY
kill -0 "$YAMS_PID" || { cat "$WORK/yams.log" >&2; fail "the callers ended the open game"; }
after="$(rss)"
[ $((after - before)) -lt 20000 ] || fail "the game grew from $before to $after KB under the callers"
rc=0
(cd "$WORK" && timeout 20 "$YAMS_BIN" --data-dir "$WORK" >"$WORK/yams-2.log" 2>&1) || rc=$?
[ "$rc" = 0 ] || { cat "$WORK/yams-2.log" >&2; fail "after the idle callers, a second start exited $rc"; }
wait_box none 3 && fail "a box came up for a second start after the idle callers"
kill -0 "$YAMS_PID" || fail "the open game ended"
echo "1 passed, 0 failed"
