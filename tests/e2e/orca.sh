#!/usr/bin/env bash
# The game as a blind player hears it: Orca itself, the screen reader of the Linux desktop, runs
# beside the real window (a window manager, speech-dispatcher with its sound sent nowhere) and
# the game is played by keys. What Orca spoke, from its own log, is checked key by key: the
# window's name, the dice after each throw, a kept die, the hand, the sheet's cell under the
# cursor, the placement with the computer's move, the key R, the history panel, a flat review
# renewed after a throw, "where am I", Tab's round of the controls, A, the statistics' opening
# and a part of them. With "game" as
# third argument a whole game follows, to the verdict, then its review (V): each decision one
# sentence. Nothing is spoken while the game is idle.
source "$(dirname "$0")/session.bash"
source "$(dirname "$0")/lib.bash"
need_tools
MODE="${3:-turn}"
source "$(dirname "$0")/orca.bash"
mark start
start_game '000000\r\n'
# Orca follows the window the window manager activates.
xdotool windowactivate --sync "$WIN" 2>/dev/null || xdotool windowfocus "$WIN"
# Orca reads the new window's whole tree first; on a busy machine that takes a while.
sleep 6
# A first key that the game leaves alone: Orca's first key of a session can take it longer than
# Qt waits for its verdict (seen 236 ms in the sanitizer build), and the game's answer then comes
# while Orca still handles the key; Orca takes the new focus for its own and says nothing of it.
press x 2
# R works from the first moment of the game.
press r 2.5
# "Where am I", once the sentence has been heard, names the window and the part it is on; Tab
# goes round the controls in words.
sleep 4
press KP_Enter 2
press Tab 2
press Tab 2
# A key that cannot act yet says why.
press Return 2
press space 2.5
press 1 2
press space 2.5
press space 2.5
press Down 2
press Return 4
press r 2.5
press s 2
press s 2
# Flat review goes stale as the game goes on, unless Orca renews it: after a throw, the flat
# review key enters a fresh review instead of leaving the old one.
press KP_Subtract 2
press space 2.5
press KP_Subtract 2
mark idle
sleep 4
if [ "$MODE" = game ]; then
    for turn in $(seq 2 14); do
        press space 1.5
        press space 1.5
        press space 2
        press Down 1.2
        press Return 3
    done
    mark end
    wait_box 40 || fail "no verdict box after fourteen turns"
    sleep 3
    mark answer
    answer_box
    sleep 1
    # The game just finished, reviewed: its table is solved when the window opens, and written to
    # the advice's cache before the review takes it; then the first decision is said. The solve
    # takes as long as it takes (two busy processors beside other tests: more than 8 s).
    press v 0
    for _ in $(seq 3000); do [ -s "$XDG_CACHE_HOME/yams/conseil.bin" ] && break; sleep 0.1; done
    [ -s "$XDG_CACHE_HOME/yams/conseil.bin" ] || fail "the review's table was not solved in 300 s"
    sleep 3
    press Right 2.5
    press Down 2.5
    press Escape 2
fi
# A says the opponent chosen, and when it plays; the third opens the table window, which Escape
# leaves without a table: the round comes back to the computer.
press a 2
press a 2
press a 3
press Escape 2
# The statistics open on a few words, then each part alone, by Tab.
press t 4
press Tab 2.5
press Escape 2
mark over
stop_orca

"$PY" - "$LOG" "$KEYS" "$MODE" <<'PYTHON' || fail "Orca did not say what the player needs"
import re
import sys

log, keys, mode = sys.argv[1:4]
# A spoken text may hold line breaks (a box's text): the log is read whole.
text = open(log, encoding="utf-8", errors="replace").read()
spoken = [(m.group(1), m.group(2).replace("\n", " "))
          for m in re.finditer(r"^(\d\d:\d\d:\d\d\.\d+) - SPEECH OUTPUT: '(.*?)' ?[\[{]", text, re.S | re.M)]
marks = [tuple(l.rstrip("\n").split("\t")) for l in open(keys, encoding="utf-8")]

def between(i):
    start = marks[i][0]
    end = marks[i + 1][0] if i + 1 < len(marks) else "99"
    return [text for t, text in spoken if start <= t < end]

failures = []
print("Key -> what Orca spoke")
for i, (t, key) in enumerate(marks):
    said = between(i)
    print("%-8s -> %s" % (key, " | ".join(said)))

die = r"[1-6]( gardé)?"
dice = r"Dés : %s(, %s){4}\." % (die, die)
# Each sentence alone, with no role word before it.
expected = [
    ("start", r"Yams"),
    ("x", None),
    ("r", r"^Dés pas encore lancés\. Totaux : MOI 0, CPU 0\. Adversaire : Ordinateur\.$"),
    ("KP_Enter", r"^Yams, Table de jeu\.?$"),
    ("Tab", r"^Table de jeu : Espace lance les dés, "),
    ("Tab", r"^Lancer les Dés, touche Espace\.$"),
    ("Return", r"^Lancez d'abord les dés\.$"),
    ("space", r"^" + dice + "$"),
    ("1", r"^Dé 1 : [1-6], gardé\.$"),
    ("space", r"^Dés : [1-6] gardé(, %s){4}\.$" % die),
    ("space", r"^" + dice + r" Vous "),
    # The cell in a few words: no table read, no column, no other side's cell.
    ("Down", r"^[A-Za-zé ]+ : \d+\.$"),
    ("Return", r"^MOI, [A-Za-zé ]+ : \d+, total \d+\. Dés du CPU : [1-6](, [1-6]){4}\. Le CPU marque"),
    ("r", r"^.*Totaux : MOI \d+, CPU \d+\. Adversaire : Ordinateur\.$"),
    # A history of its header alone holds no game.
    ("s", r"^Tableau des scores, aucune partie enregistrée\.$"),
    ("s", r"^Tableau des scores fermé\.$"),
    ("KP_Subtract", r"^Entering flat review"),
    ("space", r"^" + dice + "$"),
    ("KP_Subtract", r"^Entering flat review"),
]
echoes = ("space", "return", "dash", "minus", "tab", "1", "r", "s", "a")
for i, (key, pattern) in enumerate(expected):
    if marks[i][1] != key:
        sys.exit("steps out of order at %s" % key)
    said = [s for s in between(i) if s.strip() not in (key,) + echoes]
    if pattern is None:
        if said:
            failures.append("after %s, a key the game leaves alone: %r" % (key, said))
        continue
    if not any(re.search(pattern, s) for s in said):
        failures.append("after %s: nothing like %r in %r" % (key, pattern, said))
    if len(said) != len(set(said)):
        failures.append("after %s: said twice: %r" % (key, said))
    if any(s.startswith("notification") for s in said):
        failures.append("after %s: a role word: %r" % (key, said))
idle = [i for i, (t, k) in enumerate(marks) if k == "idle"][0]
if between(idle):
    failures.append("spoken while idle: %r" % between(idle))
if mode == "game":
    # The verdict's box comes up right after the last placement.
    last = [i for i, (t, k) in enumerate(marks) if k == "Return"][-1]
    verdict = " ".join(s for t, s in spoken if t >= marks[last][0])
    if not re.search(r"gagne|match-nul", verdict):
        failures.append("no verdict spoken: %r" % verdict)
    # The last one as a notification, which Orca speaks as it shows: the verdict's box takes the
    # focus at once.
    placed = sum(1 for t, s in spoken if re.search(r"^(notification )?MOI, .* : \d+, total \d+", s))
    if placed != 14:
        failures.append("%d placements spoken, not 14" % placed)
    # The review: the decision under the cursor, one sentence, as the arrows move it.
    def after(key):
        i = [i for i, (t, k) in enumerate(marks) if k == key][-1]
        return " | ".join(between(i))
    review = [("v", r"Revoir la partie.*Tour 1, 1er lancer : vous "),
              ("Right", r"Tour 1(, 2e lancer : vous | : vous placez \d+ en )"),
              ("Down", r"Tour 2, 1er lancer : vous ")]
    for key, pattern in review:
        if not re.search(pattern, after(key)):
            failures.append("after %s in the review: nothing like %r in %r" % (key, pattern, after(key)))
presses = [i for i, (t, k) in enumerate(marks) if k == "a"]
# The third press opens the table window, named as it opens; Escape closes it and names the computer.
escape = [i for i, (t, k) in enumerate(marks) if k == "Escape" and i > presses[-1]][:1]
for i, pattern in zip(presses[:2] + presses[2:] + escape,
                      (r"(Nouvelle partie, adversaire|Adversaire) : Expert", r"(Nouvelle partie, adversaire|Adversaire) : Un ami",
                       r"À plusieurs", r"(Nouvelle partie, adversaire|Adversaire) : Ordinateur")):
    said = " | ".join(between(i))
    if not re.search(pattern, said):
        failures.append("after %s: nothing like %r in %r" % (marks[i][1], pattern, said))
roles = [s for t, s in spoken if s.startswith("notification") and not re.search(r"^notification MOI, .* : \d+, total \d+", s)]
if roles:
    failures.append("said with a role word: %r" % roles)
def last(key):
    return " | ".join(between([i for i, (t, k) in enumerate(marks) if k == key][-1]))
opening = r"Parties contre l'Ordinateur\. (Aucune partie enregistrée|Parties jouées : \d+, gagnées : \d+, moyenne : [\d,]+)\. \| Parties jouées : \d+\. Gagnées : "
for key, pattern in (("t", opening), ("Tab", r"Moyenne : MOI ")):
    if not re.search(pattern, last(key)):
        failures.append("in the statistics after %s: nothing like %r in %r" % (key, pattern, last(key)))
if failures:
    sys.exit("\n".join(failures))
PYTHON
echo "1 passed, 0 failed"
