#!/usr/bin/env bash
# The statistics window opened on 100,000 saved games, offscreen, against the same window on an
# empty history in the same run. Prints open_ms_100000=T among its output.
# Usage: bench/statistics.sh [build dir] [games]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build-bench}"
games="${2:-100000}"

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j2 --target bench_statistics >/dev/null

QT_QPA_PLATFORM=offscreen "$build/bench_statistics" "$games" 7
