#!/usr/bin/env bash
# A whole game in the real window under Xvfb, played with the keyboard alone: Space to throw,
# the arrows and Return to place, Ctrl+Z to take a placement back once, Return to answer the verdict.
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
    if [ "$turn" = 1 ]; then
        # Taken back: the hand's five dice lie on the bare tray again, and it is placed anew.
        screenshot "$SHOTS/before-take-back.png"
        keys ctrl+z
        landed="$(count_landed_dice "$SHOTS/before-take-back.png" "$SHOTS/taken-back.png")"
        [ "$landed" = 5 ] || fail "Ctrl+Z put $landed dice back on the tray, not 5"
        keys Down Up Return
        sleep 1.6
    fi
done

wait_box || fail "no verdict box after fourteen turns played with the keyboard"
answer_box
check_saved_game
# The game's moves are kept, the take-back among them.
[ "$(tr -d '\r' < "$WORK/Parties.txt" | wc -l)" = 1 ] || fail "Parties.txt holds $(wc -l < "$WORK/Parties.txt") lines"
grep -qa ' u ' "$WORK/Parties.txt" || fail "the take-back is not in Parties.txt: $(head -c 300 "$WORK/Parties.txt")"

echo "1 passed, 0 failed"
