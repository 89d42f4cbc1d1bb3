#!/usr/bin/env bash
# The exact strategy: the whole solve of our rules (solve_seconds, states_per_second, peak_mb,
# yams_rules_optimum), the advice's questions during games it plays (query_ms), then the
# standard rules in a process of their own (standard_rules_optimum), so that peak_mb is the
# solve of our rules alone.
# Usage: bench/advisor.sh [build dir] [runs]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build-bench}"
runs="${2:-5}"

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j2 --target bench_advisor >/dev/null

"$build/bench_advisor" yams "$runs"
"$build/bench_advisor" standard
