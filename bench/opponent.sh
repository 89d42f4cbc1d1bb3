#!/usr/bin/env bash
# The two computers' rules cores, without a window or animation: the original computer's average
# over many games (classic_average, to agree with an independent simulation of it: about 179.6),
# then the expert's table (expert_solve_seconds, expert_expected from an empty sheet), its games
# (expert_average and the spread of its totals) and the time of one keep or move read from the
# solved table (expert_move_ms_median, expert_move_ms_p99).
# Usage: bench/opponent.sh [build dir] [classic games] [expert games]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build-bench}"
classic="${2:-100000}"
expert="${3:-20000}"

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j2 --target bench_opponent >/dev/null

"$build/bench_opponent" "$classic" "$expert"
