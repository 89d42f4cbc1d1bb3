#!/usr/bin/env bash
# A whole game against a friend at the same table in the real window: two clicks on the switch
# choose "Un ami" (remembered in yams.conf), the key N starts that game, and the two sides take
# turns, each filling its own column, one by the mouse and the other by the keys (and the other
# way round the next round). The verdict's game goes to ScoresAmi.txt alone; the history panel
# and the statistics show it.
source "$(dirname "$0")/lib.bash"
open_game
CONF="$XDG_CONFIG_HOME/yams/yams.conf"
xdotool windowfocus "$WIN" 2>/dev/null || true
sleep 0.3
keys() { xdotool key --delay 60 "$@"; }

# Category rows of a column (1 "MOI", 2 "AMI") whose cell holds a number: its navy digits on the
# window colour, each row of the picture averaged to one pixel.
cells_filled() {
    local left=$((673 + ($1 == 1 ? 65 : 101)))
    import -window root png:- 2>/dev/null | convert png:- -crop "28x416+$((WX + left))+$((WY + 29 + 26))" +repage \
        -channel R -separate +channel -threshold 5% -negate -scale '1x16!' -depth 8 txt:- \
        | awk -F'[,:]' 'NR > 1 { row = $2 + 1; if (row != 7 && row != 8 && $0 !~ /#000000/) n++ } END { print n + 0 }'
}

# Waits until the column holds `want` placed cells; fails with a screenshot otherwise.
wait_cells() {
    local col="$1" want="$2" what="$3"
    for _ in $(seq 50); do
        [ "$(cells_filled "$col")" = "$want" ] && return 0
        sleep 0.1
    done
    screenshot "$SHOTS/stuck.png"
    fail "$what: column $col holds $(cells_filled "$col") cells, not $want"
}

# A turn by the mouse: three throws, then the cell of the column's turn-th category.
rows=(1 2 3 4 5 6 9 10 11 12 13 14 15 16)
by_mouse() {
    local col="$1" turn="$2"
    for _ in 1 2 3; do click_at 596 523; sleep 0.5; done
    click_at $((673 + (col == 1 ? 79 : 115))) $((29 + rows[turn] * 26 + 12))
}
# A turn by the keys: a throw, "Valider", and the frame's first open cell.
by_keys() {
    keys space; sleep 0.6
    keys Return; sleep 0.3
    keys Down Up Return
}

# Two clicks on the switch of a blank sheet: the third choice, remembered and played at once.
click_at 257 507; sleep 0.3
click_at 257 507; sleep 0.5
grep -q '^choix=ami' "$CONF" || fail "the choice was not remembered: $(cat "$CONF" 2>/dev/null)"
screenshot "$SHOTS/switch-friend.png"
# Its history is made with its header.
[ "$(od -An -c "$WORK/ScoresAmi.txt" | tr -d ' \n')" = '000000\r\n' ] || fail "ScoresAmi.txt: $(od -c "$WORK/ScoresAmi.txt")"
screenshot "$SHOTS/players-turn.png"

for turn in $(seq 0 13); do
    if [ $((turn % 2)) = 0 ]; then by_mouse 1 "$turn"; else by_keys; fi
    wait_cells 1 $((turn + 1)) "the player's turn $turn"
    [ "$(cells_filled 2)" = "$turn" ] || fail "the player's turn $turn wrote in the friend's column"
    [ "$turn" = 0 ] && { sleep 0.3; screenshot "$SHOTS/friends-turn.png"; }
    if [ $((turn % 2)) = 0 ]; then by_keys; else by_mouse 2 "$turn"; fi
    [ "$turn" = 13 ] && break
    wait_cells 2 $((turn + 1)) "the friend's turn $turn"
    [ "$(cells_filled 1)" = $((turn + 1)) ] || fail "the friend's turn $turn wrote in the player's column"
    [ "$turn" = 0 ] && { sleep 0.3; screenshot "$SHOTS/friend-placed.png"; }
done

wait_box || fail "no verdict box after fourteen rounds"
sleep 0.3
screenshot "$SHOTS/verdict.png"
answer_box
sleep 0.5
screenshot "$SHOTS/history-panel.png"
lines="$(tr -d '\r' < "$WORK/ScoresAmi.txt" | wc -l)"
[ "$lines" = 2 ] || fail "ScoresAmi.txt has $lines lines: $(od -c "$WORK/ScoresAmi.txt" | head -5)"
grep -qaP '^[0-9]{6}\r$' <(sed -n 2p "$WORK/ScoresAmi.txt") || fail "saved line is $(sed -n 2p "$WORK/ScoresAmi.txt" | od -c)"
[ "$(od -An -c "$WORK/Scores.txt" | tr -d ' \n')" = '000000\r\n' ] || fail "the computer's Scores.txt changed"
# The switch passed over the expert on the blank sheet: its history begun, with its header alone.
[ "$(od -An -c "$WORK/ScoresExpert.txt" | tr -d ' \n')" = '000000\r\n' ] || fail "a friend's game touched ScoresExpert.txt"
[ "$(pixel 300 200)" = "#000000" ] || fail "history panel not shown: $(pixel 300 200)"
kill -0 "$YAMS_PID" || fail "the game ended after Oui"

# The statistics of the games against a friend.
xdotool windowfocus "$WIN" 2>/dev/null || true
keys t
STATS="$(find_window --name '^Statistiques contre un ami$')"
[ -n "$STATS" ] || fail "no statistics window for the games against a friend"
sleep 0.5
screenshot "$SHOTS/statistics.png"
echo "1 passed, 0 failed"
