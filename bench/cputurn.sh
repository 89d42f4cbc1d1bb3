#!/usr/bin/env bash
# The computer's turn on a real event loop, offscreen: its 15 ticks against the nominal 150 ms, and
# the CPU the game burns while it waits between turns.
# Usage: bench/cputurn.sh [build dir] [games]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build-bench}"
games="${2:-2}"

cmake -S "$root" -B "$build" >/dev/null
cmake --build "$build" -j2 --target bench_cputurn >/dev/null

export QT_QPA_PLATFORM=offscreen
echo "== pauses at 0: the 15 ticks alone"
"$build/bench_cputurn" "$games" 500 0
echo "== default pauses: the turn a player sees"
"$build/bench_cputurn" 1 500 default
