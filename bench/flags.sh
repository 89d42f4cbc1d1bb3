#!/usr/bin/env bash
# The optimisation level of the build players get (./play and the .deb: RelWithDebInfo), chosen by
# measurement: the advisor's whole solve and its questions (bench_advisor), built at -O2 and at
# -O3 with every other flag the same, run in turn round after round so that the load of a shared
# machine falls on both alike; medians, and the ratio of -O3 to -O2 measured in the same run.
# Usage: bench/flags.sh [runs=7] [work folder=build-flags]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
runs="${1:-7}"
work="${2:-$root/build-flags}"
[[ "$runs" =~ ^[1-9][0-9]*$ ]] || { echo "flags.sh: runs must be a positive integer" >&2; exit 2; }

for level in O2 O3; do
    mkdir -p "$work/$level"
    { cmake -S "$root" -B "$work/$level" -DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-$level -g -DNDEBUG" \
        && cmake --build "$work/$level" -j"$(nproc)" --target bench_advisor; } >"$work/$level/bench-build.log" 2>&1 \
        || { tail -30 "$work/$level/bench-build.log" >&2; echo "flags.sh: the -$level build failed" >&2; exit 1; }
done

out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
for i in $(seq "$runs"); do
    # Each level first in turn.
    if [ $((i % 2)) = 1 ]; then order="O2 O3"; else order="O3 O2"; fi
    for level in $order; do
        "$work/$level/bench_advisor" yams 1 200 >"$out/$level.$i"
    done
done

median() {  # key, level
    sed -n "s/^$1=\([0-9.]*\).*/\1/p" "$out/$2".* | sort -g \
        | awk '{ a[NR] = $1 } END { print (NR % 2 ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2) }'
}
echo "runs=$runs $(sed -n 's/^\(processors=[0-9]* threads=[0-9]*\).*/\1/p' "$out/O2.1") load=$(uptime | sed 's/.*load average: //')"
for key in solve_seconds query_ms_median query_ms_p99; do
    o2="$(median "$key" O2)"; o3="$(median "$key" O3)"
    echo "O2_$key=$o2"
    echo "O3_$key=$o3"
    echo "O3_over_O2_$key=$(awk -v a="$o3" -v b="$o2" 'BEGIN { printf "%.2f", a / b }')"
done
