#!/usr/bin/env bash
# A table of six: the computers' decisions played headless on the game model (five computers and
# one scripted person), each decision's p50 and p99 against the same decisions at a table of two in
# the same run; the bytes a six-seat game adds to Parties.txt; the review of each six-seat game read
# back from its line once the player's table is loaded (review_six_ms; review_six_people_ms for
# tables of six people, every decision judged), against the review of the games of two in the same
# run (review_two_ms, the ratios); then the start-up with a six-seat table remembered in yams.conf,
# against a bare window in the same run (bench/startup.sh: map, settled, memory).
# Usage: bench/table.sh [build dir] [games=20] [start-up pairs=10]
#   TABLE_STARTUPS=0 leaves the start-ups out.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build-bench}"
games="${2:-20}"
pairs="${3:-10}"

first=()
[ -f "$build/CMakeCache.txt" ] || first=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
cmake -S "$root" -B "$build" "${first[@]}" >/dev/null
cmake --build "$build" -j2 --target bench_table >/dev/null
echo "build type: $(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$build/CMakeCache.txt")"

echo "== $games games at a table of six (MOI, ordinateur, expert, ordinateur, expert, expert), as many at two and at six people; their reviews"
"$build/bench_table" "$games"
[ "${TABLE_STARTUPS:-1}" != 0 ] || exit 0

# Start-ups, each against a bare window in its own round of launches: the table of six remembered,
# then, to tell what the table costs from what its experts' solved table costs, a table of six
# without an expert and today's game against the expert alone.
conf="$(mktemp)"
trap 'rm -f "$conf"' EXIT
startup() {  # prefix, size, settings
    printf '%b' "$3" >"$conf"
    STARTUP_CONF="$conf" STARTUP_SIZE="$2" STARTUP_WRITER_ROUNDS=0 "$root/bench/startup.sh" "$build" "$pairs" \
        | grep -E '^(runs|settings remembered|check game|game_|bare_|map_ratio|settled_ratio|mem_delta|fastest|targets|load_)' \
        | sed "s/^/$1_/"
}
echo "== start-up with the table of six remembered, against a bare window"
startup table_start 960x568 '[adversaire]\nchoix=table\n[table]\nsieges="MOI,ordinateur,expert,ordinateur,expert,expert"\n'
echo "== start-up with a table of six without an expert (people and the original computer), against a bare window"
startup classic_table_start 960x568 '[adversaire]\nchoix=table\n[table]\nsieges="MOI,ordinateur,L\\xe9a,ordinateur,Paul,ordinateur"\n'
echo "== start-up against the expert alone, a game of two as today, against a bare window"
startup expert_start 816x568 '[adversaire]\nchoix=expert\n'
