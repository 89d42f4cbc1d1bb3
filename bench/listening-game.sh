#!/usr/bin/env bash
# One whole game played by keys beside Orca, for bench/listening.sh: the same keys whatever the
# build. Writes Orca's log, the keys' times and the game's language to OUT.log, OUT.keys, OUT.lang.
# GAME: "sheet" (the default), French against the computer, the sheet walked down and up with the
# arrows before each placement; "expert", English against the Expert, the open cells heard by L
# before each placement; "faults", French against the computer, a few keys where a blind player
# once heard nothing or the wrong thing (Ctrl+Z with nothing to take back, a throw with all five
# dice kept and the keys after it, Return on the cell the sheet opens on, F1 where nothing can
# show the page), no whole game: bench/listening-faults.sh prints what each build said.
# Usage: bench/listening-game.sh YAMS DATA_DIR OUT [GAME]
source "$(dirname "$0")/../tests/e2e/session.bash"
source "$(dirname "$0")/../tests/e2e/lib.bash"
need_tools
OUT="$3"
GAME="${4:-sheet}"
source "$(dirname "$0")/../tests/e2e/orca.bash"
mark start
WORK="$(mktemp -d)"
cp "$YAMS_DATA"/* "$WORK"/
printf '000000\r\n' > "$WORK/Scores.txt"
case "$GAME" in
    sheet | faults) lang=fr ;;
    expert) lang=en ;;
    *) fail "no such game: $GAME" ;;
esac
if [ "$GAME" = faults ]; then
    # An opener that finds nothing to show the page, as xdg-open says it: exit code 3.
    mkdir -p "$WORK/bin"
    printf '#!/bin/sh\nexit 3\n' > "$WORK/bin/xdg-open"
    chmod +x "$WORK/bin/xdg-open"
    export PATH="$WORK/bin:$PATH"
fi
launch_in "$WORK" "$WORK/yams.log" --data-dir "$WORK" --lang "$lang"
xdotool windowactivate --sync "$WIN" 2>/dev/null || xdotool windowfocus "$WIN"
sleep 6
if [ "$GAME" = sheet ]; then
    # A player who listens, about as many keys as a blind player's whole game: R once, then each
    # turn a throw, two dice kept, a throw, one more, the last throw, a walk down the sheet and back
    # up, the placement; R again every fifth turn.
    press r 3
    for turn in $(seq 1 14); do
        press space 2.2
        press 1 1.2
        press 2 1.2
        press space 2.2
        press 3 1.2
        press space 2.5
        for _ in 1 2 3 4 5 6; do press Down 1.3; done
        for _ in 1 2 3 4; do press Up 1.3; done
        press Return 4
        if [ $((turn % 5)) = 0 ]; then press r 4; fi
    done
elif [ "$GAME" = faults ]; then
    press r 3
    press ctrl+z 2.5
    press space 2.5
    for die in 1 2 3 4 5; do press "$die" 1.2; done
    press space 2.5
    press l 3
    press space 2.5
    press Return 3
    press Return 4
    press F1 4
    press Return 2
    mark over
    for _ in 1 2 3 4 5; do press x 1; done
    stop_orca
    cp "$LOG" "$OUT.log"
    cp "$KEYS" "$OUT.keys"
    echo "$lang" > "$OUT.lang"
    exit 0
else
    # The Expert at once on the blank sheet, once its table is solved (written to its cache first).
    press a 3
    for _ in $(seq 3000); do [ -s "$XDG_CACHE_HOME/yams/expert.bin" ] && break; sleep 0.1; done
    [ -s "$XDG_CACHE_HOME/yams/expert.bin" ] || fail "the expert's table was not solved in 300 s"
    sleep 2
    # Each turn a throw, a die kept, a throw, another kept, the last throw, the open cells by L,
    # two arrows and the placement, then the Expert's turn heard; R every fifth turn.
    press r 4
    for turn in $(seq 1 14); do
        press space 2.5
        press 1 1.2
        press space 2.5
        press 2 1.2
        press space 3
        press l 5
        press Down 1.3
        press Down 1.3
        press Return 7
        if [ $((turn % 5)) = 0 ]; then press r 5; fi
    done
fi
mark end
wait_box 40 || fail "no verdict box after fourteen turns"
sleep 4
mark answer
answer_box
sleep 3
mark over
# Orca's log is written whole only as it ends, and its last few kilobytes may be lost when it must
# be killed: a few keys the game leaves alone push what was heard into it.
for _ in 1 2 3 4 5; do press x 1; done
stop_orca
cp "$LOG" "$OUT.log"
cp "$KEYS" "$OUT.keys"
echo "$lang" > "$OUT.lang"
