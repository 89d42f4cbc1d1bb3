#!/usr/bin/env bash
# A table of three as a blind player hears it, with Orca beside the real window (see orca.sh):
# the player places, the turn goes to Léa and is said by her name; Léa places by the keys, then
# the original computer plays, its move said by its name with its dice, and the turn comes back
# to the player, said too. Nothing but the keys: Space throws, Down and Return place.
source "$(dirname "$0")/session.bash"
source "$(dirname "$0")/lib.bash"
need_tools
source "$(dirname "$0")/orca.bash"
mark start
WORK="$(mktemp -d)"
cp "$YAMS_DATA"/* "$WORK"/
printf '000000\r\n' > "$WORK/Scores.txt"
launch_in "$WORK" "$WORK/yams.log" --data-dir "$WORK" --table "MOI,Léa,ordinateur"
xdotool windowactivate --sync "$WIN" 2>/dev/null || xdotool windowfocus "$WIN"
# Orca reads the new window's whole tree first; on a busy machine that takes a while.
sleep 6
press x 2
# The player's turn: three throws, a cell, placed.
press space 2.5
press space 2.5
press space 2.5
press Down 1.5
mark placed
xdotool key Return; sleep 4
# Léa's turn, by the same keys; after it the computer plays on the tray.
press space 2.5
press space 2.5
press space 2.5
press Down 1.5
turns_said() { local n; n="$(grep -c "SPEECH OUTPUT: '[^']*À vous de jouer" "$LOG" 2>/dev/null || true)"; echo "${n:-0}"; }
before="$(turns_said)"
mark leaPlaced
xdotool key Return
# The computer plays, its move in view a moment, then the turn comes back: waited for as Orca
# says it, however long a busy machine takes (Orca's log may lag: the keys at the end push it).
for _ in $(seq 600); do [ "$(turns_said)" -gt "$before" ] && break; sleep 0.1; done
sleep 1
mark tail
for _ in 1 2 3 4 5; do press x 1; done
mark over
stop_orca

"$PY" - "$LOG" "$KEYS" <<'PYTHON' || fail "Orca did not say what a table's player needs"
import re
import sys

log, keys = sys.argv[1:3]
text = open(log, encoding="utf-8", errors="replace").read()
spoken = [(m.group(1), m.group(2).replace("\n", " "))
          for m in re.finditer(r"^(\d\d:\d\d:\d\d\.\d+) - SPEECH OUTPUT: '(.*?)' ?[\[{]", text, re.S | re.M)]
marks = [tuple(l.rstrip("\n").split("\t")) for l in open(keys, encoding="utf-8")]

def since(name, until):
    start = [t for t, k in marks if k == name][0]
    end = [t for t, k in marks if k == until][0]
    return " | ".join(s for t, s in spoken if start <= t < end)

print("Key -> what Orca spoke")
for i, (t, key) in enumerate(marks):
    end = marks[i + 1][0] if i + 1 < len(marks) else "99"
    print("%-10s -> %s" % (key, " | ".join(s for u, s in spoken if t <= u < end)))

failures = []
# The player's placement, then the turn by Léa's name.
after_player = since("placed", "leaPlaced")
if not re.search(r"[A-Za-zé ]+ \d+, total \d+", after_player):
    failures.append("the player's placement not heard: %r" % after_player)
if not re.search(r"À Léa de jouer", after_player):
    failures.append("the turn's change to Léa not heard: %r" % after_player)
# Léa's placement by her name, the computer's move by its name with its dice, the turn back.
after_lea = since("leaPlaced", "over")
for pattern, what in ((r"Léa, [A-Za-zé ]+ \d+, total \d+", "Léa's placement"),
                      (r"L'Ordinateur [1-6]( [1-6]){4}, [A-Za-zé ]+ \d+", "the computer's move by its name"),
                      (r"À vous de jouer", "the turn back to the player")):
    if not re.search(pattern, after_lea):
        failures.append("%s not heard: %r" % (what, after_lea))
order = [m.start() for m in (re.search(r"L'Ordinateur [1-6]", after_lea), re.search(r"À vous de jouer", after_lea)) if m]
if len(order) == 2 and order[0] > order[1]:
    failures.append("the turn back heard before the computer's move: %r" % after_lea)
if re.search(r"\bCPU\b", after_player + after_lea):
    failures.append("a computer called CPU at a table: %r" % (after_player + after_lea))
if failures:
    sys.exit("\n".join(failures))
PYTHON
echo "1 passed, 0 failed"
