#!/usr/bin/env bash
# The statistics window opened offscreen without Tables.txt, with 100 games at tables and with
# 100,000, interleaved in one run: the ratios of the opening times to the window without it, and
# how long the long history takes to be read in the background until its figures show.
# Usage: bench/tablestats.sh [build dir] [games] [runs]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build-bench}"
games="${2:-100000}"
runs="${3:-7}"

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j2 --target bench_tablestats >/dev/null

QT_QPA_PLATFORM=offscreen "$build/bench_tablestats" "$games" "$runs"
