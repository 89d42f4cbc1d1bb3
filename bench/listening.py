#!/usr/bin/env python3
"""What Orca spoke in the games of bench/listening.sh: keys pressed, characters spoken and seconds
of speech at the default rate (each utterance synthesized by espeak-ng, as speech-dispatcher's
module does, and its length taken), the score sheet's share among them; then the same as key=value
lines, with the second build's means against the first's.
Usage: listening.py RATE NAME=OUT [NAME=OUT ...]   (OUT as given to listening-game.sh)"""
import io
import re
import subprocess
import sys
import wave

rate = sys.argv[1]
_durations = {}


def seconds(text):
    if text not in _durations:
        wav = subprocess.run(["espeak-ng", "-v", "fr", "-s", rate, "--stdout", "--", text],
                             check=True, capture_output=True).stdout
        # Written to a pipe, the header cannot know the length: the samples after it tell.
        with wave.open(io.BytesIO(wav)) as w:
            rate_hz, width, channels = w.getframerate(), w.getsampwidth(), w.getnchannels()
        _durations[text] = (len(wav) - 44) / (rate_hz * width * channels)
    return _durations[text]


def measure(out):
    text = open(out + ".log", encoding="utf-8", errors="replace").read()
    spoken = [(m.group(1), m.group(2).replace("\n", " "))
              for m in re.finditer(r"^(\d\d:\d\d:\d\d\.\d+) - SPEECH OUTPUT: '(.*?)' ?[\[{]", text, re.S | re.M)]
    marks = [tuple(l.rstrip("\n").split("\t")) for l in open(out + ".keys", encoding="utf-8")]
    keys = [k for t, k in marks if k not in ("start", "end", "answer", "over")]
    total = sheet = 0.0
    chars = sheet_chars = 0
    for t, s in spoken:
        s = s.strip()
        if not s:
            continue
        before = [k for mt, k in marks if mt <= t]
        key = before[-1] if before else "start"
        on_sheet = key in ("Down", "Up") or "Feuille de marque" in s
        d = seconds(s)
        total += d
        chars += len(s)
        if on_sheet:
            sheet += d
            sheet_chars += len(s)
    return len(keys), chars, total, sheet, sheet_chars


rows = []
for arg in sys.argv[2:]:
    name, out = arg.split("=", 1)
    rows.append((name,) + measure(out))
print("%-10s %5s %9s %9s %9s %7s" % ("build", "keys", "chars", "seconds", "sheet s", "sheet %"))
for name, keys, chars, total, sheet, sheet_chars in rows:
    print("%-10s %5d %9d %9.1f %9.1f %6.0f%%" % (name, keys, chars, total, sheet, 100 * sheet / total if total else 0))
# The same as key=value lines, and the second build against the first.
for name, keys, chars, total, sheet, sheet_chars in rows:
    key = name.replace("-", "_")
    print("%s_keys=%d\n%s_chars=%d\n%s_seconds=%.1f\n%s_sheet_seconds=%.1f" % (key, keys, key, chars, key, total, key, sheet))
sides = {}
for row in rows:
    sides.setdefault(row[0].split("-")[0], []).append(row)
if len(sides) == 2:
    (_, a), (_, b) = sides.items()
    mean = lambda side, i: sum(r[i] for r in side) / len(side)
    if all(mean(a, i) for i in (2, 3, 4)):
        print("chars_ratio=%.2f\nseconds_ratio=%.2f\nsheet_ratio=%.2f"
              % tuple(mean(b, i) / mean(a, i) for i in (2, 3, 4)))
