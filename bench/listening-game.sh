#!/usr/bin/env bash
# One whole French game against the computer, played by keys beside Orca, for bench/listening.sh:
# the same keys whatever the build. Writes Orca's log and the keys' times to OUT.log and OUT.keys.
# Usage: bench/listening-game.sh YAMS DATA_DIR OUT
source "$(dirname "$0")/../tests/e2e/session.bash"
source "$(dirname "$0")/../tests/e2e/lib.bash"
need_tools
OUT="$3"
source "$(dirname "$0")/../tests/e2e/orca.bash"
mark start
start_game '000000\r\n'
xdotool windowactivate --sync "$WIN" 2>/dev/null || xdotool windowfocus "$WIN"
sleep 6
# A player who listens, about as many keys as a blind player's whole game: R once, then each turn
# a throw, two dice kept, a throw, one more, the last throw, a walk down the sheet and back up,
# the placement; R again every fifth turn.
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
mark end
wait_box 40 || fail "no verdict box after fourteen turns"
sleep 4
mark answer
answer_box
sleep 3
mark over
stop_orca
cp "$LOG" "$OUT.log"
cp "$KEYS" "$OUT.keys"
