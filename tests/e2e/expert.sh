#!/usr/bin/env bash
# A whole game against the expert in the real window, by the keyboard: the key A chooses it
# (remembered in yams.conf, its table cached beside the advice's), the key N starts the game
# against it, each turn's throw is pressed during the expert's turn and held until it closes, and
# the verdict's game goes to ScoresExpert.txt alone.
source "$(dirname "$0")/lib.bash"
open_game
CONF="$XDG_CONFIG_HOME/yams/yams.conf"
CACHE="$XDG_CACHE_HOME/yams/expert.bin"
xdotool windowfocus "$WIN" 2>/dev/null || true
sleep 0.3
keys() { xdotool key --delay 60 "$@"; }

# Category rows of the sheet whose "CPU" cell holds a number: its navy digits on the window colour.
# One picture of the column's rows 1..16 (the grid's lines are lighter than the digits in red),
# each row averaged to one pixel: not black where digits are.
cpu_cells_filled() {
    import -window root png:- 2>/dev/null | convert png:- -crop "28x416+$((WX + 774))+$((WY + 29 + 26))" +repage \
        -channel R -separate +channel -threshold 5% -negate -scale '1x16!' -depth 8 txt:- \
        | awk -F'[,:]' 'NR > 1 { row = $2 + 1; if (row != 7 && row != 8 && $0 !~ /#000000/) n++ } END { print n + 0 }'
}

# The switch on the blank sheet: the key A lights it, is remembered, and the expert plays at once.
screenshot "$SHOTS/switch-before.png"
keys a
sleep 0.5
grep -q '^choix=expert' "$CONF" || fail "the choice was not remembered: $(cat "$CONF" 2>/dev/null)"
screenshot "$SHOTS/switch-chosen.png"
changed="$(compare -metric AE -region "266x42+$((WX + 124))+$((WY + 486))" "$SHOTS/switch-before.png" \
    "$SHOTS/switch-chosen.png" /dev/null 2>&1 || true)"
[ "${changed%% *}" != 0 ] || fail "the switch looks the same after the key A"
# Its history is made with its header.
[ "$(od -An -c "$WORK/ScoresExpert.txt" | tr -d ' \n')" = '000000\r\n' ] || fail "ScoresExpert.txt: $(od -c "$WORK/ScoresExpert.txt")"
# A sanitizer build takes longer over the table.
for _ in $(seq 600); do [ -s "$CACHE" ] && break; sleep 0.1; done
[ -s "$CACHE" ] || fail "no expert table cached after 60 s"

keys space
sleep 1
for turn in $(seq 0 13); do
    keys Return; sleep 0.4
    keys Down Up Return
    # Pressed during the expert's turn, the next throw waits for it to close.
    [ "$turn" -lt 13 ] && keys space
    [ "$turn" = 2 ] && { sleep 0.3; screenshot "$SHOTS/expert-turn.png"; }
    for _ in $(seq 100); do
        [ "$(cpu_cells_filled)" -gt "$turn" ] && break
        sleep 0.2
    done
    [ "$(cpu_cells_filled)" -gt "$turn" ] || { screenshot "$SHOTS/stuck.png"; fail "the expert made no move at turn $turn"; }
    # Its two closing pauses, then the held throw lands.
    sleep 1.3
done

wait_box || fail "no verdict box after fourteen turns against the expert"
sleep 0.3
screenshot "$SHOTS/verdict.png"
answer_box
lines="$(tr -d '\r' < "$WORK/ScoresExpert.txt" | wc -l)"
[ "$lines" = 2 ] || fail "ScoresExpert.txt has $lines lines: $(od -c "$WORK/ScoresExpert.txt" | head -5)"
grep -qaP '^[0-9]{6}\r$' <(sed -n 2p "$WORK/ScoresExpert.txt") || fail "saved line is $(sed -n 2p "$WORK/ScoresExpert.txt" | od -c)"
[ "$(od -An -c "$WORK/Scores.txt" | tr -d ' \n')" = '000000\r\n' ] || fail "the computer's Scores.txt changed"
kill -0 "$YAMS_PID" || fail "the game ended after Oui"
echo "1 passed, 0 failed"
