#!/usr/bin/env bash
# The statistics window's opening when its chart of the points lost is the review of the file's
# last finished game, in the real game on an X server with no window manager: bench/xfirstuse.c
# starts the game, waits for its window to rest, presses T (XTest), and times the statistics
# window from the key to its map and to the last damage before the program's windows rest for
# 1.2 s (the chart drawn once its figures come); memory is VmHWM (the peak) once they rest.
# Parties.txt holds no game (no chart: the baseline), 1 game or 10,000, written by
# bench_review --write-parties; the player's table is in the advice's cache, as for a returning
# player, but the chart's figures are not: the table is read, the last game weighed. In
# "10000kept" the figures of the file's last game are in the cache too, as the start before left
# them (the table is then not read); in "nocache" (1 game) there is no cache at all: the table is
# solved in the background, the window opening all the same. Scores.txt holds 200 games in every
# launch.
# stats_open_ms_N is the median time to the window drawn, stats_map_ms_N to its map,
# stats_peak_mb_N the median peak; *_ratio_N are against the empty file's, in the same run. With
# a second build (an earlier version's build folder, built again here), every round launches it
# too, in turn: its figures come as before_*, and after_vs_before_N compares the two at N games.
# Usage: bench/lostchart.sh [build dir] [before build dir] [rounds=7]
#   LOSTCHART_DISPLAY=:N measures on that X server (it must have no window manager) instead of a
#   private Xvfb.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build}"
before="${2:-}"
rounds="${3:-7}"
[[ "$rounds" =~ ^[1-9][0-9]*$ ]] || { echo "lostchart.sh: the number of rounds must be a positive integer" >&2; exit 2; }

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
die() { echo "lostchart.sh: $*" >&2; exit 1; }

# ---- Build: the game, the file writer, the measuring tool; the earlier build's game.
first=()
[ -f "$build/CMakeCache.txt" ] || first=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
cmake -S "$root" -B "$build" "${first[@]}" >"$work/build.log" 2>&1 || { cat "$work/build.log" >&2; die "cmake failed"; }
cmake --build "$build" -j2 --target yams bench_review >>"$work/build.log" 2>&1 \
    || { tail -50 "$work/build.log" >&2; die "build failed"; }
build="$(cd "$build" && pwd)"
echo "build: $build ($(git -C "$root" log -1 --format='%h %s' | cut -c1-60)), $(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$build/CMakeCache.txt")"
if [ -n "$before" ]; then
    [ -f "$before/CMakeCache.txt" ] || die "no build in $before"
    cmake --build "$before" -j2 --target yams >>"$work/build.log" 2>&1 || { tail -50 "$work/build.log" >&2; die "build of $before failed"; }
    before="$(cd "$before" && pwd)"
    echo "before: $before ($(git -C "$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$before/CMakeCache.txt")" log -1 --format='%h %s' 2>/dev/null | cut -c1-60)), $(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$before/CMakeCache.txt")"
fi
xfirstuse="$build/xfirstuse"
if [ ! -x "$xfirstuse" ] || [ "$root/bench/xfirstuse.c" -nt "$xfirstuse" ]; then
    cc -std=c11 -O2 -Wall -Wextra -o "$xfirstuse" "$root/bench/xfirstuse.c" -lX11 -lXdamage -lXtst || die "could not build bench/xfirstuse.c"
fi

# ---- The files: games played on the model, the player's table, a history of 200 games.
echo "== the files of games and the player's table"
"$build/bench_review" --write-parties "$work/parties.10000" 10000 "$work/conseil.bin"
head -n 1 "$work/parties.10000" >"$work/parties.1"
: >"$work/parties.0"
{
    printf '000000\r\n'
    for i in $(seq 200); do printf '%03d%03d\r\n' $(( 150 + i % 120 )) $(( 170 + i % 90 )); done
} >"$work/scores"
for n in 0 1 10000; do sha256sum "$work/parties.$n" >>"$work/parties.sums"; done

if [ -n "${LOSTCHART_DISPLAY:-}" ]; then
    display="$LOSTCHART_DISPLAY"
    echo "X server: $display, given"
else
    start_xvfb "$work" || die "could not start Xvfb"
    echo "X server: Xvfb $display 1024x768x24 -noreset, no window manager"
fi
export DISPLAY="$display"
mkdir -p "$work/home" "$work/config" "$work/cache/yams" "$work/share" "$work/runtime" "$work/cwd"
chmod 700 "$work/runtime"
clean_env=(env -i PATH="$PATH" LANG="${LANG:-C.UTF-8}" HOME="$work/home" XDG_CONFIG_HOME="$work/config"
           XDG_CACHE_HOME="$work/cache" XDG_DATA_HOME="$work/share" XDG_RUNTIME_DIR="$work/runtime" DISPLAY="$display")

# A fresh data folder for each launch: the build's shipped files, the history, the file of games
# linked (it is only read: the sums at the end tell), the table in the cache but for "nocache".
results="$work/results.tsv"   # round kind case map drawn hwm
: >"$results"
launch() {
    local round="$1" kind="$2" case="$3" program="$4"
    local games="${case%kept}"
    [ "$case" = nocache ] && games=1
    local data="$work/data.$kind.$case"
    rm -rf "$data"
    mkdir "$data"
    find "$(dirname "$program")/data" -maxdepth 1 -type f -exec cp -p {} "$data/" \;
    cp "$work/scores" "$data/Scores.txt"
    ln "$work/parties.$games" "$data/Parties.txt"
    rm -rf "$work/cache"
    mkdir -p "$work/cache/yams"
    [ "$case" = nocache ] || cp -p "$work/conseil.bin" "$work/cache/yams/conseil.bin"
    if [ "$case" = "${games}kept" ] && [ -f "$work/pertes.$games" ]; then cp -p "$work/pertes.$games" "$work/cache/yams/pertes.txt"; fi
    local out="$work/xfirstuse.out" err="$work/xfirstuse.err"
    (cd "$work/cwd" && "${clean_env[@]}" "$xfirstuse" "$kind" window:t,mem "$program" --data-dir "$data" >"$out" 2>"$err") \
        || { cat "$out" "$err" >&2; die "$kind, $case, round $round: xfirstuse failed"; }
    local line
    line="$(grep -P "^$kind\t" "$out" || true)"
    [ -n "$line" ] || { cat "$err" >&2; die "$kind, $case, round $round: no report"; }
    awk -v r="$round" -v k="$kind" -v n="$case" -F'\t' '{
        for (i = 2; i <= NF; i++) { split($i, kv, "="); v[kv[1]] = kv[2] }
        printf "%s\t%s\t%s\t%s\t%s\t%s\n", r, k, n, v["t_window_ms"], v["t_settled_ms"], v["mem_hwm_kB"] }' <<<"$line" >>"$results"
    awk -F'\t' 'END { exit !($4 >= 0 && $5 >= 0 && $6 > 0) }' "$results" \
        || { cat "$out" "$err" >&2; die "$kind, $case, round $round: incomplete report"; }
    if [ "$case" != nocache ]; then
        cmp -s "$work/conseil.bin" "$work/cache/yams/conseil.bin" || die "$kind, $case: the table was solved again, not read"
    fi
    # The figures a start keeps, for the launches that find them kept.
    if [ -f "$work/cache/yams/pertes.txt" ] && [ "$case" = "$games" ]; then cp -p "$work/cache/yams/pertes.txt" "$work/pertes.$games"; fi
    rm -rf "$data"
}
kinds=(after)
[ -z "$before" ] || kinds+=(before)
cases=(0 1 10000 10000kept nocache)
program_of() { if [ "$1" = after ]; then echo "$build/yams"; else echo "$before/yams"; fi; }

echo "load average before: $(uptime | sed 's/.*load average: //') ($(nproc) cores)"
echo "== warm-up: one launch of each, not counted"
for kind in "${kinds[@]}"; do for c in "${cases[@]}"; do launch warmup "$kind" "$c" "$(program_of "$kind")"; done; done
echo "== $rounds rounds of $(( ${#kinds[@]} * ${#cases[@]} )) launches, in an order that turns each round"
for round in $(seq "$rounds"); do
    order=()
    for kind in "${kinds[@]}"; do for c in "${cases[@]}"; do order+=("$kind $c"); done; done
    shift_by=$(( round % ${#order[@]} ))
    for i in $(seq 0 $(( ${#order[@]} - 1 ))); do
        read -r kind c <<<"${order[$(( (i + shift_by) % ${#order[@]} ))]}"
        launch "$round" "$kind" "$c" "$(program_of "$kind")"
    done
done
echo "load average after: $(uptime | sed 's/.*load average: //')"
sha256sum --quiet -c "$work/parties.sums" || die "a file of games changed"

echo
awk -F'\t' 'BEGIN { printf "%-7s %-6s %8s %7s %8s %8s\n", "round", "build", "games", "map_ms", "drawn_ms", "peak_MB" }
    { printf "%-7s %-6s %8s %7.1f %8.1f %8.1f\n", $1, $2, $3, $4, $5, $6 / 1024 }' "$results"
echo "(map_ms, drawn_ms: from the key T to the statistics window's map and to the last damage before the"
echo " windows rest; peak_MB: VmHWM then, MB = 1024 kB)"
echo

median() {  # column, kind, case
    awk -F'\t' -v c="$1" -v k="$2" -v n="$3" '$1 != "warmup" && $2 == k && $3 == n { print $c }' "$results" | sort -g \
        | awk '{ a[NR] = $1 } END { if (NR == 0) exit 1; print (NR % 2 ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2) }'
}
calc() { awk "BEGIN { printf \"$1\", $2 }"; }
echo "rounds=$rounds"
report() {  # kind, prefix
    local kind="$1" prefix="$2" empty empty_peak
    empty="$(median 5 "$kind" 0)"; empty_peak="$(median 6 "$kind" 0)"
    for c in "${cases[@]}"; do
        echo "${prefix}stats_map_ms_$c=$(calc %.1f "$(median 4 "$kind" "$c")")"
        echo "${prefix}stats_open_ms_$c=$(calc %.1f "$(median 5 "$kind" "$c")")"
        echo "${prefix}stats_peak_mb_$c=$(calc %.1f "$(median 6 "$kind" "$c") / 1024")"
        [ "$c" = 0 ] && continue
        echo "${prefix}stats_open_ratio_$c=$(calc %.2f "$(median 5 "$kind" "$c") / $empty")"
        echo "${prefix}stats_peak_over_empty_mb_$c=$(calc %.1f "($(median 6 "$kind" "$c") - $empty_peak) / 1024")"
    done
}
report after ""
if [ -n "$before" ]; then
    report before before_
    for c in "${cases[@]}"; do
        echo "after_vs_before_open_$c=$(calc %.2f "$(median 5 after "$c") / $(median 5 before "$c")")"
        echo "after_vs_before_map_$c=$(calc %.2f "$(median 4 after "$c") / $(median 4 before "$c")")"
    done
fi
