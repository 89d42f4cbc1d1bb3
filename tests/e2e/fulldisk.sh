#!/usr/bin/env bash
# A full disk under the real window: erasing the history fails with the game's warning, and
# Scores.txt keeps every byte; no temporary file is left. Needs root, to mount a small tmpfs.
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

start_game_in "$FULL" "$LOG"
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
echo "1 passed, 0 failed"
