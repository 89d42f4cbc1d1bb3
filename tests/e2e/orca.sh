#!/usr/bin/env bash
# The game as a blind player hears it: Orca itself, the screen reader of the Linux desktop, runs
# beside the real window (a window manager, speech-dispatcher with its sound sent nowhere) and
# the game is played by keys. What Orca spoke, from its own log, is checked key by key: the
# window's name, the dice after each throw, a kept die, the hand, the sheet's cell under the
# cursor, the placement with the computer's move, the key R, the history panel, a flat review
# renewed after a throw, "where am I", Tab's round of the controls, A, the statistics' opening
# and a part of them. With "game" as
# third argument a whole game follows, to the verdict (its last placement heard before the box,
# with no role word), then its review (V): each decision one sentence; then two turns against the
# expert with Space pressed just after the placement, R too in the second: the expert's keeps by
# their throw, its dice and move, then the player's dice. Nothing is spoken while the game is idle.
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
    # Then the game is analysed and its first decision said: spoken in Orca's log (not only its
    # events, which name the sheet first), however long the busy processors take over it.
    for _ in $(seq 1200); do grep -qE "SPEECH OUTPUT: '[^']*Tour 1, 1er lancer" "$LOG" 2>/dev/null && break; sleep 0.1; done
    press Right 2.5
    press Down 2.5
    press Escape 2
fi
# A says the opponent chosen, and when it plays; past the friend and the three levels, the sixth
# opens the table window, which Escape leaves without a table: the round comes back to the computer.
for _ in 1 2 3 4 5; do press a 2; done
press a 3
press Escape 2
# The statistics open on a few words, then each part alone, by Tab.
press t 4
press Tab 2.5
press Escape 2
if [ "$MODE" = game ]; then
    # A blank sheet: the expert plays at once, once its table is solved (written to its cache first).
    press a 2
    for _ in $(seq 3000); do [ -s "$XDG_CACHE_HOME/yams/expert.bin" ] && break; sleep 0.1; done
    [ -s "$XDG_CACHE_HOME/yams/expert.bin" ] || fail "the expert's table was not solved in 300 s"
    sleep 2
    # "Conseil" judges these turns, for the statistics' chart of lost points.
    press c 3
    # One throw, the hand, placed at the cursor; Space at once throws once the expert has played.
    press space 2.5
    press Return 2.5
    press Return 0.3
    mark held
    press space 9
    # The throw held is the hand: placed, then Space and R while the expert plays.
    press Return 2.5
    press Return 0.3
    mark heldR
    press space 0.3
    press r 10
    # The statistics against the expert: its column named CPU as on the sheet; the chart of
    # lost points read by the turns judged alone.
    mark stats
    press t 4
    press Tab 2.5
    press Tab 2.5
    press Tab 2.5
    press Escape 2
    # Orca's log is written whole only as it ends, and its last few kilobytes may be lost when it
    # must be killed: a few keys the game leaves alone push what was heard into it.
    mark tail
    for _ in 1 2 3 4 5; do press x 1; done
fi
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
dice = r"Dés : %s( %s){4}\." % (die, die)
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
    # The die by its face: Orca has just said the key.
    ("1", r"^[1-6] gardé\.$"),
    ("space", r"^Dés : [1-6] gardé( %s){4}\.$" % die),
    ("space", r"^" + dice + r" Vous "),
    # The cell in a few words: no table read, no column, no other side's cell, no pause.
    ("Down", r"^[A-Za-zé ]+ \d+\.$"),
    # The placement, then the computer's move in one sentence with its dice.
    ("Return", r"^[A-Za-zé ]+ \d+, total \d+\. CPU [1-6]( [1-6]){4}, [A-Za-zé ]+ \d+(, bonus de \d+ gagné)?\.$"),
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
    end = [i for i, (t, k) in enumerate(marks) if k == "end"][0]
    last = [i for i, (t, k) in enumerate(marks) if k == "Return" and i < end][-1]
    verdict = " ".join(s for t, s in spoken if marks[last][0] <= t < marks[end + 1][0])
    if not re.search(r"gagne|match-nul", verdict):
        failures.append("no verdict spoken: %r" % verdict)
    # The last one as a notification, which Orca speaks as it shows (the verdict's box takes the
    # focus at once), with no role word, before the box's own.
    placed = [(t, s) for t, s in spoken if re.search(r"^[A-Za-zé ]+ \d+, total \d+", s)]
    if len(placed) < 14:
        failures.append("%d placements spoken, not 14: %r" % (len(placed), placed))
    box = [t for t, s in spoken if marks[last][0] <= t < marks[end + 1][0] and s.startswith("alert")]
    last_placed = [t for t, s in placed if t >= marks[last][0]]
    if not box or not last_placed or last_placed[0] > box[0]:
        failures.append("the last placement not heard before the box: %r" % verdict)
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
# The sixth press opens the table window, named as it opens; Escape closes it and names the computer.
escape = [i for i, (t, k) in enumerate(marks) if k == "Escape" and len(presses) >= 6 and i > presses[5]][:1]
for i, pattern in zip(presses[:6] + escape,
                      [r"(Nouvelle partie, adversaire|Adversaire) : %s" % name
                       for name in ("Expert", "Un ami", "Débutant, environ 200 points", "Moyen, environ 228 points",
                                    "Fort, environ 249 points")]
                      + [r"À plusieurs", r"(Nouvelle partie, adversaire|Adversaire) : Ordinateur"]):
    said = " | ".join(between(i))
    if not re.search(pattern, said):
        failures.append("after %s: nothing like %r in %r" % (marks[i][1], pattern, said))
roles = [s for t, s in spoken if "notification" in s]
if roles:
    failures.append("said with a role word: %r" % roles)
# The first statistics of the run, against the computer (a whole game ends on the expert's).
first_stats = ([i for i, (t, k) in enumerate(marks) if k == "stats"] + [len(marks)])[0]
def last(key):
    return " | ".join(between([i for i, (t, k) in enumerate(marks) if k == key and i < first_stats][-1]))
opening = r"Parties contre l'Ordinateur\. (Aucune partie enregistrée|Parties jouées : \d+, gagnées : \d+, moyenne : [\d,]+)\. \| Parties jouées : \d+\. Gagnées : "
for key, pattern in (("t", opening), ("Tab", r"Moyenne : MOI ")):
    if not re.search(pattern, last(key)):
        failures.append("in the statistics after %s: nothing like %r in %r" % (key, pattern, last(key)))
if mode == "game":
    # Against the expert, Space just after the placement: its keeps say after which throw; its
    # dice and move are heard, then the player's dice, apart. With R as well, R's sentence says
    # them all, in the order they came.
    def since(name):
        i = [i for i, (t, k) in enumerate(marks) if k == name][-1]
        end = [j for j, (t, k) in enumerate(marks) if j > i and k in ("heldR", "stats", "tail", "over")][0]
        return [s for t, s in spoken if marks[i][0] <= t < marks[end][0] and s.strip() not in echoes]
    move = r"CPU [1-6]( [1-6]){4}, [A-Za-zé ]+ \d+"
    throw = r"Dés : [1-6]"
    keeps = []
    for name in ("held", "heldR"):
        said = since(name)
        text = " | ".join(said)
        at_move = re.search(move, text)
        at_throw = re.search(throw, text)
        if not at_move or not at_throw or at_throw.start() < at_move.start():
            failures.append("after %s: not the expert's move, then the player's dice: %r" % (name, said))
        if name == "held" and any(re.search(move, s) and re.search(throw, s) for s in said):
            failures.append("after %s: the expert's move and the player's dice in one sentence: %r" % (name, said))
        keeps += [s for s in said if re.search(r"CPU (garde|relance)", s)]
    if not keeps:
        failures.append("the expert kept nothing in two turns: nothing to hear of its keeps")
    for s in keeps:
        if not re.search(r"Au (1er|2e) lancer, le CPU (garde [1-6]|relance tout)", s):
            failures.append("a keep without its throw: %r" % s)
    said = since("stats")
    for pattern in (r"^Moyenne : MOI [^,]+, CPU ",
                    r"^Points d'espérance perdus par tour : tour \d+ : \d+,\d(, tour \d+ : \d+,\d)* chart\.?$"):
        if not any(re.search(pattern, s) for s in said):
            failures.append("in the expert's statistics: nothing like %r in %r" % (pattern, said))
if failures:
    sys.exit("\n".join(failures))
PYTHON
echo "1 passed, 0 failed"
