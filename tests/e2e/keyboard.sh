#!/usr/bin/env bash
# A whole game in the real window under Xvfb, played with the keyboard alone: Space to throw,
# the arrows and Return to place, Return to answer the verdict.
source "$(dirname "$0")/lib.bash"
open_game
# The window takes the keyboard as a window manager would hand it over.
xdotool windowfocus "$WIN" 2>/dev/null || true
sleep 0.3
keys() { xdotool key --delay 60 "$@"; }

for turn in $(seq 0 13); do
    keys space; sleep 0.4
    keys space; sleep 0.4
    keys space; sleep 0.8
    [ "$turn" = 0 ] && { keys Down; sleep 0.2; screenshot "$SHOTS/sheet-cursor.png"; keys Up; }
    [ "$turn" != 0 ] && keys Down Up
    keys Return
    # The computer's turn: its dice, two pauses, then its move.
    sleep 1.6
done

wait_box || fail "no verdict box after fourteen turns played with the keyboard"
answer_box
check_saved_game
echo "1 passed, 0 failed"
