#!/usr/bin/env bash
# The computers' strength: the original computer ("ordinateur"), the three levels ("debutant",
# "moyen", "fort") and the expert. For each, its exact expected total (<name>_exact: its fixed
# play evaluated over the advisor's sheets, its bonus as its column counts it: 62 for the original
# computer and the expert, 63 for the levels; the two at 63 as well, _exact_bonus63), its average
# and spread over games played alone through its brain (<name>_average, within 1.5 points of the
# exact figure over 10,000 games), the time of its decisions (<name>_p50_ms, <name>_p99_ms, and
# the p99 as a ratio of the expert's in the same run), then every pair's games against each other
# (<a>_vs_<b>_wins, _ties, _losses, from the first one's side).
# Usage: bench/levels.sh [build dir] [games] [head-to-head games] [threads]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build-bench}"
games="${2:-10000}"
duels="${3:-10000}"
threads="${4:-}"

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j2 --target bench_levels >/dev/null

"$build/bench_levels" "$games" "$duels" $threads
