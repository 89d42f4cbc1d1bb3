#!/usr/bin/env bash
# A full disk under the real window: erasing the history fails with the game's warning, and
# Scores.txt keeps every byte; no temporary file is left. Then the advice's cache on that disk, with
# less room than the cache takes: nothing of it is kept, the advice works all the same, and the
# room is there again for the history. Needs root, to mount a small tmpfs.
source "$(dirname "$0")/lib.bash"
need_tools
[ "$(id -u)" = 0 ] || { echo "SKIP: mounting a small tmpfs needs root"; exit 77; }
FULL="$(mktemp -d)"
LOG="$(mktemp)"
if ! mount -t tmpfs -o size=512k tmpfs "$FULL" 2>/dev/null; then
    rmdir "$FULL"
    echo "SKIP: this machine refuses to mount a tmpfs"
    exit 77
fi
trap 'cleanup; umount "$FULL"; rmdir "$FULL"; rm -f "$LOG"' EXIT
start_xvfb

cp "$YAMS_DATA"/* "$FULL"/
HISTORY='000000\r\n112087\r\n095140\r\n'
printf '%b' "$HISTORY" > "$FULL/Scores.txt"
# Fill what is left, to the last block.
dd if=/dev/zero of="$FULL/filler" bs=4k status=none 2>/dev/null || true
dd if=/dev/zero of="$FULL/filler2" bs=1 status=none 2>/dev/null || true
[ "$(df --output=avail "$FULL" | tail -1 | tr -d ' ')" = 0 ] || fail "the tmpfs is not full"

# The lock cannot be written: the game says so before its window, then plays without it; a second
# start finds it all the same, brings it to the front and leaves, and no second window opens.
launch_past_box "$FULL" "$LOG" "no word about a lock the full disk refused"
rc=0
(cd "$FULL" && timeout 20 "$YAMS_BIN" --data-dir "$FULL" >"$LOG.2" 2>&1) || rc=$?
[ "$rc" = 0 ] || { cat "$LOG.2" >&2; fail "a second start on the full disk exited $rc"; }
[ "$(xdotool search --onlyvisible --name '^Form1$' | wc -l)" = 1 ] || fail "two games on one folder of a full disk"
window_geometry
SHOTS="${YAMS_E2E_SHOTS:-$FULL}"

click_at 132 546                  # "Voir le tableau des Scores"
sleep 0.5
click_at 310 390                  # "Efface les scores"
wait_box || fail "the erase did not ask"
QUESTION="$BOX"
answer_box                        # Oui
wait_box "$QUESTION" || fail "no warning after a failed erase: $(od -c "$FULL/Scores.txt" | head -3)"
sleep 0.3
[ "$SHOTS" = "$FULL" ] || screenshot "$SHOTS/full-disk.png"
answer_box

[ "$(od -An -c "$FULL/Scores.txt")" = "$(printf '%b' "$HISTORY" | od -An -c)" ] \
    || fail "Scores.txt changed: $(od -c "$FULL/Scores.txt")"
leftovers="$(find "$FULL" -name 'Scores.txt.*')"
[ -z "$leftovers" ] || fail "left behind: $leftovers"
kill -0 "$YAMS_PID" || fail "the game ended"
kill "$YAMS_PID"
wait "$YAMS_PID" 2>/dev/null || true
YAMS_PID=""

# Some room again, far less than the 2.9 MB of a whole game's cache.
rm -f "$FULL/filler" "$FULL/filler2"
export XDG_CACHE_HOME="$FULL/cache"
mkdir -p "$XDG_CONFIG_HOME/yams"
printf '[conseil]\nactif=true\n' > "$XDG_CONFIG_HOME/yams/yams.conf"
room="$(df --output=avail "$FULL" | tail -1 | tr -d ' ')"
[ "$room" -gt 64 ] && [ "$room" -lt 2048 ] || fail "the tmpfs has $room KB free"
start_game_in "$FULL" "$LOG"
window_geometry
# A hand validated: the best cell is marked once the table is there (a sanitizer build solves for
# about a minute and a half).
xdotool key space
sleep 1.5
xdotool key Return
gold=0
for _ in $(seq 480); do
    gold="$(import -window root -crop "40x460+$((WX + 735))+$((WY + 29))" -depth 8 txt:- 2>/dev/null | grep -ci '#FFD65A' || true)"
    [ "$gold" -gt 0 ] && break
    sleep 0.5
done
[ "$gold" -gt 0 ] || fail "no advice after 240 s with a disk too small for its cache"
kill -0 "$YAMS_PID" || fail "the game ended"
leftovers="$(find "$FULL" -name 'conseil.bin*')"
[ -z "$leftovers" ] || fail "a cache that could not be written whole was kept: $(ls -l $leftovers)"
after="$(df --output=avail "$FULL" | tail -1 | tr -d ' ')"
[ "$after" -ge $((room - 8)) ] || fail "the disk stays full: $after KB free of $room"

# The history can still be saved: erasing it works, without a warning.
click_at 132 546                  # "Voir le tableau des Scores"
sleep 0.5
click_at 310 390                  # "Efface les scores"
wait_box || fail "the erase did not ask"
QUESTION="$BOX"
answer_box                        # Oui
! wait_box "$QUESTION" 25 || fail "the erase failed beside the advice's cache"
[ "$(od -An -c "$FULL/Scores.txt")" = "$(printf '000000\r\n' | od -An -c)" ] \
    || fail "Scores.txt was not erased: $(od -c "$FULL/Scores.txt")"
echo "1 passed, 0 failed"
