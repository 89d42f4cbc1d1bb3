#!/usr/bin/env bash
# Starts on one data folder that come together: one game opens, the others bring it to the front
# and leave (exit 0) without a box, even while it shows a box of its own first (no Scores.txt).
# Then a player without a runtime folder of their own (another user's in the shared temporary
# folder): the game opens no door there.
source "$(dirname "$0")/lib.bash"
need_tools
start_xvfb

# Five at once on a fresh folder.
WORK="$(mktemp -d)"
cp "$YAMS_DATA"/* "$WORK"/
printf '000000\r\n' > "$WORK/Scores.txt"
pids=()
for n in 1 2 3 4 5; do
    (cd "$WORK" && exec timeout 30 "$YAMS_BIN" --data-dir "$WORK" >"$WORK/yams-$n.log" 2>&1) &
    pids+=($!)
done
WIN="$(find_window --name '^Form1$')"
[ -n "$WIN" ] || fail "no game window for five starts at once"
sleep 4
left=0
for pid in "${pids[@]}"; do
    if kill -0 "$pid" 2>/dev/null; then
        [ -z "${YAMS_PID:-}" ] || fail "more than one of the five starts is still running"
        YAMS_PID="$pid"
    else
        rc=0; wait "$pid" || rc=$?
        [ "$rc" = 0 ] || { cat "$WORK"/yams-*.log >&2; fail "a start that found the game open exited $rc"; }
        left=$((left + 1))
    fi
done
[ "$left" = 4 ] || fail "$left of five starts left, not 4"
wait_box none 3 && fail "a box came up for starts at once"
[ "$(xdotool search --onlyvisible --name '^Form1$' | wc -l)" = 1 ] || fail "more than one game window"
cleanup_game() { kill "$YAMS_PID" 2>/dev/null || true; wait "$YAMS_PID" 2>/dev/null || true; YAMS_PID=""; }
cleanup_game

# The first game says first that there is no Scores.txt: a second start meanwhile brings that box
# to the front, and leaves.
rm -f "$WORK/Scores.txt"
(cd "$WORK" && exec "$YAMS_BIN" --data-dir "$WORK" >"$WORK/yams.log" 2>&1) &
YAMS_PID=$!
wait_box || fail "no box for a missing Scores.txt"
FIRST_BOX="$BOX"
rc=0
(cd "$WORK" && timeout 20 "$YAMS_BIN" --data-dir "$WORK" >"$WORK/yams-2.log" 2>&1) || rc=$?
[ "$rc" = 0 ] || { cat "$WORK/yams-2.log" >&2; fail "a second start during the first one's box exited $rc"; }
wait_box "$FIRST_BOX" 5 && fail "a second box came up during the first game's box"
cleanup_game

# A folder where the game's door would be: it opens beside it, and a second start finds it.
printf '000000\r\n' > "$WORK/Scores.txt"
DOOR="$(python3 -c 'import hashlib,os,sys; print("yams-%s.socket" % hashlib.sha1(os.path.realpath(sys.argv[1]).encode()).hexdigest()[:20])' "$WORK")"
RUNTIME="${XDG_RUNTIME_DIR:-/tmp/runtime-$(id -un)}"
rm -f "$RUNTIME/$DOOR"   # a killed game's socket
mkdir -p "$RUNTIME/$DOOR"
(cd "$WORK" && exec "$YAMS_BIN" --data-dir "$WORK" >"$WORK/yams.log" 2>&1) &
YAMS_PID=$!
WIN="$(find_window --name '^Form1$')"
[ -n "$WIN" ] || fail "no game window beside a folder at its door's place"
rc=0
(cd "$WORK" && timeout 20 "$YAMS_BIN" --data-dir "$WORK" >"$WORK/yams-2.log" 2>&1) || rc=$?
rmdir "$RUNTIME/$DOOR"
[ "$rc" = 0 ] || { cat "$WORK/yams-2.log" >&2; fail "with a folder at the door's place, a second start exited $rc"; }
wait_box none 3 && fail "a box came up with a folder at the door's place"
cleanup_game

# No runtime folder of the player's: the one Qt would use belongs to another user. No door opens
# in the shared temporary folder, where another user could take its name first.
SHARED="$(mktemp -d)"
chmod 1777 "$SHARED"
mkdir "$SHARED/runtime-$(id -un)"
chmod 777 "$SHARED/runtime-$(id -un)"
chown nobody "$SHARED/runtime-$(id -un)" 2>/dev/null || { echo "SKIP the shared folder's case: chown needs root"; echo "1 passed, 0 failed"; exit 0; }
printf '000000\r\n' > "$WORK/Scores.txt"
(cd "$WORK" && exec env -u XDG_RUNTIME_DIR TMPDIR="$SHARED" "$YAMS_BIN" --data-dir "$WORK" >"$WORK/yams.log" 2>&1) &
YAMS_PID=$!
WIN="$(find_window --name '^Form1$')"
[ -n "$WIN" ] || fail "no game window without a runtime folder"
sleep 1
doors="$(find "$SHARED" -name 'yams-*.socket*' 2>/dev/null)"
[ -z "$doors" ] || fail "a door opened in the shared folder: $doors"
kill -0 "$YAMS_PID" || fail "the game ended without a runtime folder"
cleanup_game
rm -rf "$SHARED"
echo "1 passed, 0 failed"
