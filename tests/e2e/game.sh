#!/usr/bin/env bash
# A whole game in the real window under Xvfb, played with the mouse: throws, the dice on the tray,
# fourteen placements, the computer's fourteen turns, the verdict, and the saved history line.
source "$(dirname "$0")/lib.bash"
open_game
throw() { click_at 596 523; }
screenshot "$SHOTS/before.png"
throw
n="$(count_landed_dice "$SHOTS/before.png" "$SHOTS/first-throw.png")"
[ "$n" = 5 ] || fail "after the first throw $n dice lie on the tray"

rows=(1 2 3 4 5 6 9 10 11 12 13 14 15 16)
for turn in $(seq 0 13); do
    [ "$turn" -gt 0 ] && { throw; sleep 0.4; }
    throw; sleep 0.4
    throw; sleep 0.4
    # The "MOI" cell of the turn's category.
    click_at 752 $((29 + rows[turn] * 26 + 12))
    sleep 0.3
    [ "$turn" = 0 ] && screenshot "$SHOTS/computer-turn.png"
    # The computer's turn: its dice, two pauses, then its move.
    sleep 1.2
done

# The verdict asks whether to play again.
wait_box || fail "no verdict box after fourteen turns"
sleep 0.3
screenshot "$SHOTS/verdict.png"
# The box holds the keyboard focus: Return answers its default button, Oui.
answer_box
sleep 0.5
screenshot "$SHOTS/new-game.png"

check_saved_game
# The history panel is open over the tray: its black face shows.
[ "$(pixel 300 200)" = "#000000" ] || fail "history panel not shown: $(pixel 300 200)"

echo "1 passed, 0 failed"
