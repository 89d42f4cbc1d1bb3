#!/usr/bin/env bash
# A long history against the usual one, in the real window on a private Xvfb: time from the start to
# the window mapped, and peak memory (VmHWM 5 s after the map), with Scores.txt holding its header
# alone (the baseline), a million games (about 8 MB), and a sparse gigabyte (far beyond any
# history). Launches alternate so the load of a shared machine falls on all alike; medians.
# Usage: bench/history.sh [build dir] [rounds=5] [older build dir to measure beside it]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build-bench}"
rounds="${2:-5}"
older="${3:-}"
[[ "$rounds" =~ ^[1-9][0-9]*$ ]] || { echo "history.sh: rounds must be a positive integer" >&2; exit 2; }
# shellcheck source=SCRIPTDIR/../scripts/common.sh
source "$root/scripts/common.sh"
ensure_packages "${BUILD_PACKAGES[@]}" gcc libx11-dev libxdamage-dev xvfb

work="$(mktemp -d)"
xvfb_pid=""
cleanup() {
    [ -z "$xvfb_pid" ] || { kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true; }
    rm -rf "$work"
}
trap cleanup EXIT
die() { echo "history.sh: $*" >&2; exit 1; }

echo "== build in $build"
YAMS_TARGET=yams build_in "$build" >"$work/build.log" 2>&1 || { tail -40 "$work/build.log" >&2; die "build failed"; }
build="$(cd "$build" && pwd)"
xmeasure="$work/xmeasure"
cc -std=c11 -O2 -Wall -Wextra -o "$xmeasure" "$root/bench/xmeasure.c" -lX11 -lXdamage || die "could not build xmeasure"
echo "build type: $(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$build/CMakeCache.txt")"

# The three histories, made once; each launch gets a fresh folder holding a copy (the sparse one
# stays sparse).
printf '000000\r\n' >"$work/header.txt"
awk 'BEGIN { printf "000000\r\n"; for (i = 0; i < 1000000; i++) printf "%03d%03d\r\n", 150 + i % 150, 120 + i % 170 }' \
    >"$work/million.txt"
printf '000000\r\n112087\r\n' >"$work/gigabyte.txt"
truncate -s 1G "$work/gigabyte.txt"

numfile="$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$numfile" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$numfile" ] && break; sleep 0.1; done
[ -s "$numfile" ] || die "could not start Xvfb"
mkdir -p "$work/home" "$work/runtime" && chmod 700 "$work/runtime"
clean_env=(env -i PATH="$PATH" LANG="${LANG:-C.UTF-8}" HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime"
           XDG_CONFIG_HOME="$work/home/config" XDG_CACHE_HOME="$work/home/cache" DISPLAY=":$(tr -d '[:space:]' <"$numfile")")

results="$work/results.tsv"     # build history map_ms hwm_kB
: >"$results"
measure() {   # label binary history
    local data="$work/data" out="$work/out"
    rm -rf "$data" && mkdir "$data"
    find "$build/data" -maxdepth 1 -type f -exec cp -p {} "$data/" \;
    cp --sparse=always "$3" "$data/Scores.txt"
    (cd "$data" && "${clean_env[@]}" "$xmeasure" "$1" "$2" --data-dir "$data" >"$out" 2>/dev/null) \
        || die "$1 on $(basename "$3"): xmeasure failed: $(cat "$out")"
    awk -F'\t' -v label="$1" -v h="$(basename "$3" .txt)" '{ for (i = 2; i <= NF; i++) { split($i, kv, "="); v[kv[1]] = kv[2] }
        print label "\t" h "\t" v["map_ms"] "\t" v["hwm_5s_kB"] }' "$out" >>"$results"
}
builds=("game:$build/yams")
[ -z "$older" ] || builds+=("older:$(cd "$older" && pwd)/yams")
echo "load average before: $(uptime | sed 's/.*load average: //')"
for round in $(seq "$rounds"); do
    for b in "${builds[@]}"; do
        for h in header million gigabyte; do measure "${b%%:*}" "${b#*:}" "$work/$h.txt"; done
    done
done
echo "load average after: $(uptime | sed 's/.*load average: //')"

median() {  # label history column
    awk -F'\t' -v l="$1" -v h="$2" -v c="$3" '$1 == l && $2 == h { print $c }' "$results" | sort -g \
        | awk '{ a[NR] = $1 } END { print (NR % 2 ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2) }'
}
echo "rounds=$rounds"
for b in "${builds[@]}"; do
    label="${b%%:*}"
    base_map="$(median "$label" header 3)"; base_hwm="$(median "$label" header 4)"
    echo "${label}_header_map_ms=$base_map"
    echo "${label}_header_peak_mb=$(awk "BEGIN { printf \"%.1f\", $base_hwm / 1024 }")"
    for h in million gigabyte; do
        map="$(median "$label" "$h" 3)"; hwm="$(median "$label" "$h" 4)"
        echo "${label}_${h}_map_ms=$map"
        echo "${label}_${h}_peak_mb=$(awk "BEGIN { printf \"%.1f\", $hwm / 1024 }")"
        echo "${label}_${h}_map_ratio=$(awk "BEGIN { printf \"%.2f\", $map / $base_map }")"
        echo "${label}_${h}_peak_ratio=$(awk "BEGIN { printf \"%.2f\", $hwm / $base_hwm }")"
    done
done
