#!/usr/bin/env bash
# How long a whole game takes to listen to with Orca: the same French game by keys (the keys of
# bench/listening-game.sh) played beside Orca with two builds, in turn, in one run, then what Orca
# spoke of each: the keys, the characters, the seconds of speech at Orca's default rate (170 words
# a minute through speech-dispatcher's espeak-ng) and the score sheet's share of them.
# Usage: bench/listening.sh BEFORE_BUILD AFTER_BUILD [PAIRS]   (each a build folder: yams, data/)
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
before="$(cd "$1" && pwd)" after="$(cd "$2" && pwd)" pairs="${3:-1}"
out="$(mktemp -d)"
args=()
for i in $(seq "$pairs"); do
    for side in before after; do
        dir="${!side}"
        bash "$here/listening-game.sh" "$dir/yams" "$dir/data" "$out/$side-$i" >"$out/$side-$i.txt" 2>&1 \
            || { tail -20 "$out/$side-$i.txt" >&2; echo "the $side game failed" >&2; exit 1; }
        args+=("$side-$i=$out/$side-$i")
    done
done
python3 "$here/listening.py" 170 "${args[@]}"
echo "logs in $out"
