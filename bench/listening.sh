#!/usr/bin/env bash
# How long a whole game takes to listen to with Orca: the same games by keys (bench/listening-game.sh:
# "sheet", French against the computer, the sheet walked with the arrows; "expert", English against
# the Expert, the open cells heard by L) played beside Orca with two builds, in turn, in one run,
# then what Orca spoke of each: the keys, the words and characters, the seconds of speech at Orca's
# default rate (170 words a minute through speech-dispatcher's espeak-ng), the score sheet's share
# and Orca's own key echo; last the second build against the first.
# Usage: bench/listening.sh BEFORE_BUILD AFTER_BUILD [PAIRS] [GAMES]
#        (each build a folder with yams and data/; GAMES default "sheet expert")
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
before="$(cd "$1" && pwd)" after="$(cd "$2" && pwd)" pairs="${3:-1}" games="${4:-sheet expert}"
out="$(mktemp -d)"
args=()
for i in $(seq "$pairs"); do
    for game in $games; do
        for side in before after; do
            dir="${!side}"
            name="$side-$game-$i"
            bash "$here/listening-game.sh" "$dir/yams" "$dir/data" "$out/$name" "$game" >"$out/$name.txt" 2>&1 \
                || { tail -20 "$out/$name.txt" >&2; echo "the $name game failed" >&2; exit 1; }
            args+=("$name=$out/$name")
        done
    done
done
python3 "$here/listening.py" 170 "${args[@]}"
echo "logs in $out"
