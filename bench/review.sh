#!/usr/bin/env bash
# The review of finished games, in two parts.
# 1. bench_review (the rules library alone): review_ms_median (a whole game's decisions weighed
#    once the table is loaded, the median over games of each opponent and runs),
#    journal_bytes_per_game (a game's line in the file of games with its CRLF, for each opponent
#    and over all), and parties_open_ms (a Parties.txt of 10,000 games read back whole) with
#    parties_open_ratio against an empty file in the same run.
# 2. The review window's opening in the real game, on a private Xvfb with no window manager:
#    bench/xfirstuse.c starts the game, waits for its window to be drawn and to rest, presses V
#    (XTest), and times the review window from the key to its map and to the last damage before
#    the program's windows rest for 1.2 s (the window drawn); memory is VmHWM (the peak) once they
#    rest. Parties.txt holds no game, 1 game, 10,000 or 100,000 (some 97 MB), written by
#    bench_review --write-parties from games played on the model (three of each opponent, each
#    line dated a minute after the one before); the player's table is in the advice's cache, as
#    after a first review, so that no launch solves it.
#    review_open_ms_N is the median time to the window drawn, review_open_mb_N the median peak
#    over the empty file's, in the same run. With a second build (an earlier version's build
#    folder, built again here), every round launches it too, in turn: its figures come as
#    before_*.
# Usage: bench/review.sh [build dir] [before build dir] [rounds=5]
#   REVIEW_ANALYSIS=0 leaves the first part out; REVIEW_RUNS, REVIEW_GAMES and REVIEW_FILE_GAMES
#   are its runs (7), games per opponent (3) and games in the file (10000).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build}"
before="${2:-}"
rounds="${3:-5}"
[[ "$rounds" =~ ^[1-9][0-9]*$ ]] || { echo "review.sh: the number of rounds must be a positive integer" >&2; exit 2; }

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
die() { echo "review.sh: $*" >&2; exit 1; }

# ---- Build: the game, the bench driver, the measuring tool; the earlier build's game.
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

# ---- 1. The review's rules and the file read whole.
if [ "${REVIEW_ANALYSIS:-1}" != 0 ]; then
    echo "== bench_review ${REVIEW_RUNS:-7} ${REVIEW_GAMES:-3} ${REVIEW_FILE_GAMES:-10000}"
    "$build/bench_review" "${REVIEW_RUNS:-7}" "${REVIEW_GAMES:-3}" "${REVIEW_FILE_GAMES:-10000}"
fi

# ---- 2. The window's opening.
sizes=(0 1 10000 100000)
echo "== the files of games and the player's table"
"$build/bench_review" --write-parties "$work/parties.100000" 100000 "$work/conseil.bin"
"$build/bench_review" --write-parties "$work/parties.10000" 10000
head -n 1 "$work/parties.10000" >"$work/parties.1"
: >"$work/parties.0"
for n in "${sizes[@]}"; do sha256sum "$work/parties.$n" >>"$work/parties.sums"; done
sha256sum "$work/conseil.bin" >>"$work/parties.sums"

start_xvfb "$work" || die "could not start Xvfb"
export DISPLAY="$display"
mkdir -p "$work/home" "$work/config" "$work/cache/yams" "$work/share" "$work/runtime" "$work/cwd"
chmod 700 "$work/runtime"
clean_env=(env -i PATH="$PATH" LANG="${LANG:-C.UTF-8}" HOME="$work/home" XDG_CONFIG_HOME="$work/config"
           XDG_CACHE_HOME="$work/cache" XDG_DATA_HOME="$work/share" XDG_RUNTIME_DIR="$work/runtime" DISPLAY="$display")
echo "X server: Xvfb $display 1024x768x24 -noreset, no window manager"

# A fresh data folder for each launch: the build's shipped files, an empty history, the file of
# games linked (it is only read: the sums at the end tell), the table in the cache.
results="$work/results.tsv"   # round kind games map drawn hwm rss
: >"$results"
launch() {
    local round="$1" kind="$2" games="$3" program="$4"
    local data="$work/data.$kind.$games"
    rm -rf "$data"
    mkdir "$data"
    find "$(dirname "$program")/data" -maxdepth 1 -type f -exec cp -p {} "$data/" \;
    printf '000000\r\n' >"$data/Scores.txt"
    ln "$work/parties.$games" "$data/Parties.txt"
    cp -p "$work/conseil.bin" "$work/cache/yams/conseil.bin"
    local out="$work/xfirstuse.out" err="$work/xfirstuse.err"
    (cd "$work/cwd" && "${clean_env[@]}" "$xfirstuse" "$kind" window:v,mem "$program" --data-dir "$data" >"$out" 2>"$err") \
        || { cat "$out" "$err" >&2; die "$kind, $games games, round $round: xfirstuse failed"; }
    local line
    line="$(grep -P "^$kind\t" "$out" || true)"
    [ -n "$line" ] || { cat "$err" >&2; die "$kind, $games games, round $round: no report"; }
    awk -v r="$round" -v k="$kind" -v n="$games" -F'\t' '{
        for (i = 2; i <= NF; i++) { split($i, kv, "="); v[kv[1]] = kv[2] }
        printf "%s\t%s\t%s\t%s\t%s\t%s\t%s\n", r, k, n, v["v_window_ms"], v["v_settled_ms"], v["mem_hwm_kB"],
               v["mem_rss_kB"] }' <<<"$line" >>"$results"
    awk -F'\t' 'END { exit !($4 >= 0 && $5 >= 0 && $6 > 0) }' "$results" \
        || { cat "$out" "$err" >&2; die "$kind, $games games, round $round: incomplete report"; }
    cmp -s "$work/conseil.bin" "$work/cache/yams/conseil.bin" || die "$kind, $games games: the table was solved again, not read"
    rm -rf "$data"
}
kinds=(after)
[ -z "$before" ] || kinds+=(before)
program_of() { if [ "$1" = after ]; then echo "$build/yams"; else echo "$before/yams"; fi; }

echo "load average before: $(uptime | sed 's/.*load average: //') ($(nproc) cores)"
echo "== warm-up: one launch of each, not counted"
for kind in "${kinds[@]}"; do for n in "${sizes[@]}"; do launch warmup "$kind" "$n" "$(program_of "$kind")"; done; done
echo "== $rounds rounds of $(( ${#kinds[@]} * ${#sizes[@]} )) launches, in an order that turns each round"
for round in $(seq "$rounds"); do
    order=()
    for kind in "${kinds[@]}"; do for n in "${sizes[@]}"; do order+=("$kind $n"); done; done
    shift_by=$(( round % ${#order[@]} ))
    for i in $(seq 0 $(( ${#order[@]} - 1 ))); do
        read -r kind n <<<"${order[$(( (i + shift_by) % ${#order[@]} ))]}"
        launch "$round" "$kind" "$n" "$(program_of "$kind")"
    done
done
echo "load average after: $(uptime | sed 's/.*load average: //')"
sha256sum --quiet -c "$work/parties.sums" || die "a file of games changed"

echo
awk -F'\t' 'BEGIN { printf "%-6s %-6s %6s %7s %8s %8s %8s\n", "round", "build", "games", "map_ms", "drawn_ms",
                    "peak_MB", "rss_MB" }
    { printf "%-6s %-6s %6s %7.1f %8.1f %8.1f %8.1f\n", $1, $2, $3, $4, $5, $6 / 1024, $7 / 1024 }' "$results"
echo "(map_ms, drawn_ms: from the key V to the review window's map and to the last damage before the"
echo " windows rest; peak_MB: VmHWM then, MB = 1024 kB)"
echo

median() {  # column, kind, games
    awk -F'\t' -v c="$1" -v k="$2" -v n="$3" '$1 != "warmup" && $2 == k && $3 == n { print $c }' "$results" | sort -g \
        | awk '{ a[NR] = $1 } END { if (NR == 0) exit 1; print (NR % 2 ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2) }'
}
calc() { awk "BEGIN { printf \"$1\", $2 }"; }
echo "rounds=$rounds"
for n in "${sizes[@]}"; do echo "parties_bytes_$n=$(stat -c %s "$work/parties.$n")"; done
report() {  # kind, prefix
    local kind="$1" prefix="$2"
    local empty_peak empty_rss
    empty_peak="$(median 6 "$kind" 0)"; empty_rss="$(median 7 "$kind" 0)"
    echo "${prefix}review_open_ms_0=$(calc %.1f "$(median 5 "$kind" 0)")"
    echo "${prefix}review_peak_mb_0=$(calc %.1f "$empty_peak / 1024")"
    for n in 1 10000 100000; do
        echo "${prefix}review_map_ms_$n=$(calc %.1f "$(median 4 "$kind" "$n")")"
        echo "${prefix}review_open_ms_$n=$(calc %.1f "$(median 5 "$kind" "$n")")"
        echo "${prefix}review_open_mb_$n=$(calc %.1f "($(median 6 "$kind" "$n") - $empty_peak) / 1024")"
        echo "${prefix}review_open_rss_mb_$n=$(calc %.1f "($(median 7 "$kind" "$n") - $empty_rss) / 1024")"
    done
}
report after ""
if [ -n "$before" ]; then
    report before before_
    echo "# before: a file over 16 MB (100,000 games) is refused: its figures there are those of the refusal's message"
fi
verdict() { awk "BEGIN { print ($1) ? \"met\" : \"not met\" }"; }
for n in 10000 100000; do
    echo "target at $n games: drawn <= 50 ms $(verdict "$(median 5 after "$n") <= 50"), peak <= empty file + 10 MB" \
         "$(verdict "($(median 6 after "$n") - $(median 6 after 0)) / 1024 <= 10")"
done
