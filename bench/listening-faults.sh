#!/usr/bin/env bash
# What a blind player hears, key by key, where the game once said nothing or the wrong thing: the
# same keys (bench/listening-game.sh's "faults") beside Orca with two builds in one run, then what
# Orca spoke after each key, the first build's line above the second's.
# Usage: bench/listening-faults.sh BEFORE_BUILD AFTER_BUILD   (each a folder with yams and data/)
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
before="$(cd "$1" && pwd)" after="$(cd "$2" && pwd)"
out="$(mktemp -d)"
for side in before after; do
    dir="${!side}"
    bash "$here/listening-game.sh" "$dir/yams" "$dir/data" "$out/$side" faults >"$out/$side.txt" 2>&1 \
        || { tail -20 "$out/$side.txt" >&2; echo "the $side game failed" >&2; exit 1; }
done
python3 - "$out/before" "$out/after" <<'PYTHON'
import re
import sys

def heard(prefix):
    text = open(prefix + ".log", encoding="utf-8", errors="replace").read()
    spoken = [(m.group(1), m.group(2).replace("\n", " "))
              for m in re.finditer(r"^(\d\d:\d\d:\d\d\.\d+) - SPEECH OUTPUT: '(.*?)' ?[\[{]", text, re.S | re.M)]
    marks = [tuple(l.rstrip("\n").split("\t")) for l in open(prefix + ".keys", encoding="utf-8")]
    said = []
    for i, (t, key) in enumerate(marks):
        end = marks[i + 1][0] if i + 1 < len(marks) else "99"
        # Orca's own echo of the key is left out: the game does not choose it.
        words = [s for u, s in spoken if t <= u < end and s.strip().lower() not in (key.lower(), "space", "return", "control z")]
        said.append((key, " | ".join(words) or "(nothing)"))
    return said

before, after = heard(sys.argv[1]), heard(sys.argv[2])
for (key, b), (_, a) in zip(before, after):
    if key in ("start", "over", "x"):
        continue
    print("%s\n  before: %s\n  after:  %s" % (key, b, a))
PYTHON
echo "logs in $out"
