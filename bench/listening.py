#!/usr/bin/env python3
"""What Orca spoke in the games of bench/listening.sh: keys pressed, words and characters spoken,
seconds of speech at the default rate (each utterance synthesized by espeak-ng in the game's
language, as speech-dispatcher's module does, and its length taken), the score sheet's share among
them and Orca's own key echo; then the same as key=value lines, with the second build's means
against the first's, game by game and over all the games.
Usage: listening.py RATE NAME=OUT [NAME=OUT ...]   (OUT as given to listening-game.sh; NAME is
BUILD-GAME-N, such as before-sheet-1)"""
import io
import os
import re
import subprocess
import sys
import wave

rate = sys.argv[1]
_durations = {}


def seconds(text, voice):
    if (text, voice) not in _durations:
        wav = subprocess.run(["espeak-ng", "-v", voice, "-s", rate, "--stdout", "--", text],
                             check=True, capture_output=True).stdout
        # Written to a pipe, the header cannot know the length: the samples after it tell.
        with wave.open(io.BytesIO(wav)) as w:
            rate_hz, width, channels = w.getframerate(), w.getsampwidth(), w.getnchannels()
        _durations[(text, voice)] = (len(wav) - 44) / (rate_hz * width * channels)
    return _durations[(text, voice)]


SHEET_KEYS = ("Down", "Up", "l")
MARKS = ("start", "end", "answer", "over")


def measure(out):
    voice = "fr"
    if os.path.exists(out + ".lang"):
        voice = open(out + ".lang", encoding="utf-8").read().strip() or voice
    text = open(out + ".log", encoding="utf-8", errors="replace").read()
    spoken = [(m.group(1), m.group(2).replace("\n", " "))
              for m in re.finditer(r"^(\d\d:\d\d:\d\d\.\d+) - SPEECH OUTPUT: '(.*?)' ?[\[{]", text, re.S | re.M)]
    marks = [tuple(l.rstrip("\n").split("\t")) for l in open(out + ".keys", encoding="utf-8")]
    # The keys of the game; those after "over" only push Orca's last words into its log.
    over = [t for t, k in marks if k == "over"]
    keys = [k for t, k in marks if k not in MARKS and (not over or t < over[0])]
    row = dict(keys=len(keys), words=0, chars=0, seconds=0.0, sheet=0.0, echo=0.0)
    for t, s in spoken:
        s = s.strip()
        if not s:
            continue
        before = [k for mt, k in marks if mt <= t]
        key = before[-1] if before else "start"
        d = seconds(s, voice)
        row["seconds"] += d
        row["chars"] += len(s)
        row["words"] += len(s.split())
        # Orca says the key pressed ("space", "down"): its own, which the game does not choose.
        if key not in MARKS and s.lower() == key.lower():
            row["echo"] += d
        elif key in SHEET_KEYS or "Feuille de marque" in s or "Score sheet" in s:
            row["sheet"] += d
    return row


rows = []
for arg in sys.argv[2:]:
    name, out = arg.split("=", 1)
    rows.append((name, measure(out)))
print("%-18s %5s %6s %7s %8s %8s %7s %8s" % ("build-game", "keys", "words", "chars", "seconds", "sheet s", "sheet %",
                                           "echo s"))
for name, r in rows:
    print("%-18s %5d %6d %7d %8.1f %8.1f %6.0f%% %8.1f" % (name, r["keys"], r["words"], r["chars"], r["seconds"], r["sheet"],
                                                       100 * r["sheet"] / r["seconds"] if r["seconds"] else 0, r["echo"]))
# The same as key=value lines, then the second build against the first, each game and all.
for name, r in rows:
    key = name.replace("-", "_")
    for field in ("keys", "words", "chars"):
        print("%s_%s=%d" % (key, field, r[field]))
    for field in ("seconds", "sheet", "echo"):
        print("%s_%s_seconds=%.1f" % (key, field, r[field]) if field != "seconds" else "%s_seconds=%.1f" % (key, r[field]))
builds = []
for name, _ in rows:
    if name.split("-")[0] not in builds:
        builds.append(name.split("-")[0])
if len(builds) == 2:
    first, second = builds
    games = sorted({name.split("-")[1] for name, _ in rows if len(name.split("-")) > 2})

    def mean(build, game, field):
        picked = [r[field] for name, r in rows
                  if name.split("-")[0] == build and (game is None or name.split("-")[1] == game)]
        return sum(picked) / len(picked) if picked else 0

    for game in games + [None]:
        label = game or "all"
        for field in ("words", "seconds", "sheet"):
            a, b = mean(first, game, field), mean(second, game, field)
            if a:
                print("%s_%s_ratio=%.2f" % (label, field, b / a))
        # What the game itself says, Orca's echo of the keys aside.
        a = mean(first, game, "seconds") - mean(first, game, "echo")
        b = mean(second, game, "seconds") - mean(second, game, "echo")
        if a:
            print("%s_game_seconds_ratio=%.2f" % (label, b / a))
