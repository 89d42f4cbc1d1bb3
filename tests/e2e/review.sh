#!/usr/bin/env bash
# "Revoir la partie" in the real window: V opens it on the last game of a prepared Parties.txt,
# solving the player's table in the background the first time; the arrows move the highlighted
# decision; Escape closes it and leaves the game's window standing.
source "$(dirname "$0")/lib.bash"
need_tools
start_xvfb
WORK="$(mktemp -d)"
cp "$YAMS_DATA"/* "$WORK"/
printf '000000\r\n' > "$WORK/Scores.txt"
cp "$(dirname "$0")/data/Parties.txt" "$WORK/Parties.txt"
start_game_in "$WORK" "$WORK/yams.log"
SHOTS="${YAMS_E2E_SHOTS:-$WORK/shots}"
mkdir -p "$SHOTS"
xdotool windowfocus "$WIN" 2>/dev/null || true
sleep 0.3

xdotool key v
REVIEW="$(find_window --name '^Revoir la partie$')"
[ -n "$REVIEW" ] || { cat "$WORK/yams.log" >&2; fail "V opened no review window"; }
# No "Conseil" was on: the window solves the table itself and caches it where the advice reads it.
for _ in $(seq 600); do
    [ -s "$XDG_CACHE_HOME/yams/conseil.bin" ] && break
    sleep 0.1
done
[ -s "$XDG_CACHE_HOME/yams/conseil.bin" ] || fail "the review's table was never solved"
sleep 0.8
xdotool windowfocus "$REVIEW" 2>/dev/null || true
sleep 0.3
screenshot "$SHOTS/review-first.png"

# Right twice, then the next turn: the highlight moves down the sheet.
xdotool key --delay 120 Right Right Down
sleep 0.5
screenshot "$SHOTS/review-stepped.png"
changed="$(convert "$SHOTS/review-first.png" "$SHOTS/review-stepped.png" -compose difference -composite \
           -colorspace gray -format '%[fx:mean > 0 ? 1 : 0]' info:)"
[ "$changed" = 1 ] || fail "the arrows changed nothing in the review window"
xwininfo -id "$REVIEW" | grep -q 'Map State: IsViewable' || fail "the review window is not on the screen"

xdotool key Escape
for _ in $(seq 50); do
    xwininfo -id "$REVIEW" 2>/dev/null | grep -q 'Map State: IsViewable' || break
    sleep 0.1
done
if xwininfo -id "$REVIEW" 2>/dev/null | grep -q 'Map State: IsViewable'; then
    fail "Escape left the review window open"
fi
kill -0 "$YAMS_PID" || fail "the game ended with its review window"
xwininfo -id "$WIN" | grep -q 'Map State: IsViewable' || fail "the game's window went with the review"
echo "1 passed, 0 failed"
