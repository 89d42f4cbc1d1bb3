#!/usr/bin/env bash
# What a returning player waits for the first time they use a feature after a start, in two builds
# launched in turn on a private Xvfb with no window manager (bench/xfirstuse.c presses the keys):
#   conseil_drawn_ms, conseil_ms
#                   "Conseil" (C) turned on, to its first drawing and to the advice drawn whole
#                   (its table read from the cache);
#   statistics_window_ms, statistics_ms
#                   the statistics (T) on a history of 200 games, to their window mapped, drawn;
#   expert_switch_drawn_ms, expert_switch_ms
#                   the expert chosen (A), to its new game's first drawing and to the last one (the
#                   switch drawn again once the table is read, unless it was read first: two
#                   values, by the race of the reading thread with the window's);
#   expert_move_ms  the player's first hand placed (three throws, Down, Return), to the expert's
#                   first move drawn: its 300 ms pause, and its table if it had to wait for it;
#   second_start_ms a second start on the same folder, to its end (the first game brought to the
#                   front).
# Each launch has a fresh data folder and settings, and the caches of a returning player (the
# advice's and the expert's tables, solved once here). Medians, and the second build's against the
# first's as ratios.
# Usage: bench/firstuse.sh BEFORE_BUILD AFTER_BUILD [rounds=9]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
[ $# -ge 2 ] || { echo "usage: bench/firstuse.sh BEFORE_BUILD AFTER_BUILD [rounds]" >&2; exit 2; }
rounds="${3:-9}"
[[ "$rounds" =~ ^[1-9][0-9]*$ ]] || { echo "firstuse.sh: the number of rounds must be a positive integer" >&2; exit 2; }

# shellcheck source=SCRIPTDIR/../scripts/common.sh
source "$root/scripts/common.sh"
ensure_packages "${BUILD_PACKAGES[@]}" gcc libx11-dev libxdamage-dev libxtst-dev xvfb

work="$(mktemp -d)"
xvfb_pid=""
cleanup() {
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM
die() { echo "firstuse.sh: $*" >&2; exit 1; }

builds=()
for dir in "$1" "$2"; do
    [ -f "$dir/CMakeCache.txt" ] || die "no build in $dir"
    cmake --build "$dir" -j2 --target yams >"$work/build.log" 2>&1 || { tail -50 "$work/build.log" >&2; die "build of $dir failed"; }
    builds+=("$(cd "$dir" && pwd)")
    src="$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$dir/CMakeCache.txt")"
    echo "build $dir: $(git -C "$src" log -1 --format='%h %s' 2>/dev/null | cut -c1-70)"
done
tool="$work/xfirstuse"
cc -std=c11 -O2 -Wall -Wextra -o "$tool" "$root/bench/xfirstuse.c" -lX11 -lXdamage -lXtst || die "could not build xfirstuse"

start_xvfb "$work" || die "could not start Xvfb"

# A returning player's history: 200 games against the computer.
history="$work/Scores.txt"
awk 'BEGIN { srand(7); printf "000000\r\n"; for (i = 0; i < 200; i++) printf "%03d%03d\r\n", 120 + int(rand() * 180), 120 + int(rand() * 180) }' >"$history"

seq_no=0
home=""
# A fresh home (data folder, settings, runtime folder) with the caches given.
new_home() {
    seq_no=$((seq_no + 1))
    home="$work/home.$seq_no"
    mkdir -p "$home/data" "$home/config" "$home/cache/yams" "$home/share" "$home/runtime"
    chmod 700 "$home/runtime"
    cp "$history" "$home/data/Scores.txt"
    if [ -d "$work/caches" ]; then cp "$work/caches/"* "$home/cache/yams/"; fi
}
play() {  # build, label, steps: prints the report line
    local build="$1" label="$2" steps="$3"
    new_home
    find "$build/data" -maxdepth 1 -type f -exec cp -p {} "$home/data/" \;
    cp "$history" "$home/data/Scores.txt"
    (cd "$home" && env -i PATH="$PATH" LANG="${LANG:-C.UTF-8}" HOME="$home" XDG_CONFIG_HOME="$home/config" \
        XDG_CACHE_HOME="$home/cache" XDG_DATA_HOME="$home/share" XDG_RUNTIME_DIR="$home/runtime" DISPLAY="$display" \
        "$tool" "$label" "$steps" "$build/yams" --data-dir "$home/data" 2>"$work/last.err") \
        || { cat "$work/last.err" >&2; die "$label with $build failed"; }
}

# ---- The caches of a returning player: the tables solved once, by the second build.
echo "== solving the advice's and the expert's tables once"
play "${builds[1]}" caches "key:c,key:a,wait:30000" >/dev/null
mkdir -p "$work/caches"
cp "$work/home.$seq_no/cache/yams/"* "$work/caches/" 2>/dev/null || true
for f in conseil.bin expert.bin; do [ -s "$work/caches/$f" ] || die "no $f was written"; done
echo "caches: $(cd "$work/caches" && ls -l | awk 'NR > 1 { printf "%s %d bytes; ", $NF, $5 }')"

results="$work/results.tsv"   # round build key value
: >"$results"
record() {  # round, build index, report line
    tr '\t' '\n' <<<"$3" | tail -n +2 | sed "s/^/$1\t$2\t/; s/=/\t/" >>"$results"
}
one_round() {  # round, build index
    local b="${builds[$2]}"
    record "$1" "$2" "$(play "$b" conseil "key:c")"
    record "$1" "$2" "$(play "$b" statistics "window:t")"
    record "$1" "$2" "$(play "$b" expert "key:a,press:space,press:space,press:space,press:Down,turn:Return")"
    record "$1" "$2" "$(play "$b" second "again")"
}
echo "load average before: $(uptime | sed 's/.*load average: //') ($(nproc) cores)"
echo "== warm-up, then $rounds rounds, the two builds in turn"
one_round warmup 0
one_round warmup 1
for i in $(seq "$rounds"); do
    if [ $((i % 2)) = 1 ]; then one_round "$i" 0; one_round "$i" 1; else one_round "$i" 1; one_round "$i" 0; fi
done
echo "load average after: $(uptime | sed 's/.*load average: //')"

median() {  # build index, key; a step that saw nothing (-1) is left out (the runs below show it)
    awk -F'\t' -v b="$1" -v k="$2" '$1 != "warmup" && $2 == b && $3 == k && $4 >= 0 { print $4 }' "$results" | sort -g \
        | awk '{ a[NR] = $1 } END { if (NR == 0) { print "nan"; exit } print (NR % 2 ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2) }'
}
echo "rounds=$rounds"
figures="conseil_drawn:c_drawn_ms conseil:c_settled_ms statistics_window:t_window_ms statistics:t_settled_ms
         expert_switch_drawn:a_drawn_ms expert_switch:a_settled_ms expert_move:Return_turn_ms second_start:again_ms"
for pair in $figures; do
    name="${pair%%:*}" key="${pair#*:}"
    b="$(median 0 "$key")" a="$(median 1 "$key")"
    echo "before_${name}_ms=$b"
    echo "after_${name}_ms=$a"
    echo "${name}_ratio=$(awk -v a="$a" -v b="$b" 'BEGIN { printf "%.2f", (b > 0 ? a / b : 0) }')"
done
# Every run, in the order of the rounds, to see through a median.
for pair in $figures; do
    name="${pair%%:*}" key="${pair#*:}"
    for b in 0 1; do
        echo "runs_$([ "$b" = 0 ] && echo before || echo after)_${name}_ms=$(awk -F'\t' -v b="$b" -v k="$key" \
            '$1 != "warmup" && $2 == b && $3 == k { printf "%s%s", (n++ ? " " : ""), $4 }' "$results")"
    done
done
