#!/usr/bin/env bash
# The review of finished games: review_ms_median (a whole game's decisions weighed once the table
# is loaded, the median over games of each opponent and runs), journal_bytes_per_game (a game's
# line in the file of games with its CRLF, for each opponent and over all), and parties_open_ms
# (a Parties.txt of 10,000 games read back) with parties_open_ratio against an empty file in the
# same run.
# Usage: bench/review.sh [build dir] [runs] [games per opponent] [games in the file]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build}"
runs="${2:-7}"
games="${3:-3}"
file_games="${4:-10000}"

# The build in place is used as it is; a fresh one is optimised.
if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
if ! cmake --build "$build" -j2 --target bench_review >/dev/null 2>&1; then
    echo "bench/review.sh: bench_review does not build in $build: it needs match/Record.cpp and history/GamesFile.h" >&2
    exit 1
fi

"$build/bench_review" "$runs" "$games" "$file_games"
