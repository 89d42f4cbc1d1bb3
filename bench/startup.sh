#!/usr/bin/env bash
# Start-up of the game against a bare Qt window holding as many widgets, on a private Xvfb with no
# window manager: time from the process start to the window mapped, to its drawing settled (the
# last damage within 5 s of the map), and peak memory (VmHWM 5 s after the map). Launches
# alternate, game then bare, so that the load of a shared machine falls on both alike; medians.
# The measuring tool is bench/xmeasure.c, built here with cc.
# Usage: bench/startup.sh [build dir] [pairs=15] [before build dir]
#   With a second build (an earlier version's build folder, built again here), each round launches
#   it too, in turn with the two others, and its figures come as before_*, with the ratios of this
#   build to it. Then a few launches more with YAMS_START_MARKS set give the split of a start: the
#   medians of the game's marks and of the bare window's, in ms from main() (split_* lines).
#   Then at least 20 more rounds beside a disk writer the bench starts itself (writer_* lines):
#   the 95th percentile and the median of the map time, against the bare window's.
#   STARTUP_SHOT=FILE.png  also keeps screenshots of the first windows, from the check (the bare
#   window's in FILE-bare.png).
#   STARTUP_CONF=FILE  starts the game with those settings remembered (yams.conf), and
#   STARTUP_SIZE=WxH  the size its window then has (816x568 by default): bench/table.sh starts it
#   at a table of six so. STARTUP_WRITER_ROUNDS=0 leaves the rounds beside a disk writer out.
#   STARTUP_SCREEN=WxH  the X server's screen (1024x768 by default), for a window larger than that;
#   STARTUP_BARE_SCALE=F  the bare window drawn at Qt's scale factor F, as large as the game drawn
#   at a size of "Taille": bench/sizes.sh measures each size against it so.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build-bench}"
pairs="${2:-15}"
before="${3:-}"
[[ "$pairs" =~ ^[1-9][0-9]*$ ]] || { echo "startup.sh: the number of pairs must be a positive integer" >&2; exit 2; }

# shellcheck source=SCRIPTDIR/../scripts/common.sh
source "$root/scripts/common.sh"
ensure_packages "${BUILD_PACKAGES[@]}" gcc libx11-dev libxdamage-dev xvfb x11-utils xdotool

work="$(mktemp -d)"
xvfb_pid=""
check_pids=()
cleanup() {
    for pid in "${check_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

die() { echo "startup.sh: $*" >&2; exit 1; }

# ---- Build: the game, the bare window, the widget counter, the measuring tool.
echo "== build in $build"
first=()
[ -f "$build/CMakeCache.txt" ] || first=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
cmake -S "$root" -B "$build" "${first[@]}" >"$work/build.log" 2>&1 || { cat "$work/build.log" >&2; die "cmake failed"; }
cmake --build "$build" -j2 --target yams bench_bare_window bench_widgetcount >>"$work/build.log" 2>&1 \
    || { tail -50 "$work/build.log" >&2; die "build failed"; }
build="$(cd "$build" && pwd)"     # the programs are started from another folder
if [ -n "$before" ]; then
    [ -f "$before/CMakeCache.txt" ] || die "no build in $before"
    cmake --build "$before" -j2 --target yams >>"$work/build.log" 2>&1 || { tail -50 "$work/build.log" >&2; die "build of $before failed"; }
    before="$(cd "$before" && pwd)"
    echo "before: $before ($(git -C "$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$before/CMakeCache.txt")" log -1 --format='%h %s' 2>/dev/null | cut -c1-60))"
fi
xmeasure_src="$root/bench/xmeasure.c"
xmeasure="$build/xmeasure"
if [ ! -x "$xmeasure" ] || [ "$xmeasure_src" -nt "$xmeasure" ]; then
    cc -std=c11 -O2 -Wall -Wextra -o "$xmeasure" "$xmeasure_src" -lX11 -lXdamage || die "could not build $xmeasure_src"
fi
echo "build type: $(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$build/CMakeCache.txt")"
for f in 1 2 3 4 5 6; do [ -f "$build/data/$f.BMP" ] || die "no die faces in $build/data (the yams-assets step writes them)"; done

# ---- Same clean environment for both programs: no user setting, no session, the X server below.
mkdir -p "$work/home" "$work/config" "$work/cache" "$work/share" "$work/runtime" "$work/cwd"
chmod 700 "$work/runtime"
game_size="${STARTUP_SIZE:-816x568}"
screen="${STARTUP_SCREEN:-1024x768}"
bare=("$build/bench_bare_window")
bare_size=816x568
if [ -n "${STARTUP_BARE_SCALE:-}" ]; then
    bare=(env QT_SCALE_FACTOR="$STARTUP_BARE_SCALE" "$build/bench_bare_window")
    bare_size="$(awk -v f="$STARTUP_BARE_SCALE" 'BEGIN { printf "%dx%d", 816 * f + 0.5, 568 * f + 0.5 }')"
fi
if [ -n "${STARTUP_CONF:-}" ]; then
    mkdir -p "$work/config/yams"
    cp "$STARTUP_CONF" "$work/config/yams/yams.conf" || die "no settings in $STARTUP_CONF"
    echo "settings remembered: $(tr '\n' ' ' <"$work/config/yams/yams.conf")"
fi
clean_env=(env -i PATH="$PATH" LANG="${LANG:-C.UTF-8}" HOME="$work/home" XDG_CONFIG_HOME="$work/config"
           XDG_CACHE_HOME="$work/cache" XDG_DATA_HOME="$work/share" XDG_RUNTIME_DIR="$work/runtime")

# The game's own widget count, so the bare window holds as many.
widgets="$( (cd "$work/cwd" && "${clean_env[@]}" QT_QPA_PLATFORM=offscreen "$build/bench_widgetcount" 2>"$work/count.err") \
    | sed -n 's/^widgets=//p')" || true
[[ "$widgets" =~ ^[0-9]+$ ]] || { cat "$work/count.err" >&2; die "could not count the game's widgets"; }
echo "game widgets: $widgets ($(cat "$work/count.err"))"

# ---- One Xvfb for the whole run, no window manager.
start_xvfb "$work" "${screen}x24" || die "could not start Xvfb"
export DISPLAY="$display"
clean_env+=(DISPLAY="$display")
echo "X server: Xvfb $display ${screen}x24 -noreset, no window manager"
[ -z "${STARTUP_BARE_SCALE:-}" ] || echo "bare window: QT_SCALE_FACTOR=$STARTUP_BARE_SCALE, $bare_size"
echo "environment of both programs: ${clean_env[*]:2}"

# A fresh data folder in $data, as a returning player has it: every file the build ships (the die
# faces among them), an empty history.
seq_no=0
data=""
new_data() {
    seq_no=$((seq_no + 1))
    data="$work/data.$seq_no"
    mkdir "$data"
    # Same dates as the build's copies, so the game copies nothing at start, as after its first one.
    find "$build/data" -maxdepth 1 -type f -exec cp -p {} "$data/" \;
    printf '000000\r\n' >"$data/Scores.txt"
}

# ---- Check, outside the measure, that each program maps one 816x568 window carrying its pid
# (what xmeasure matches) and that no box opens instead or besides.
check_windows() {
    local label="$1"; shift
    (cd "$work/cwd" && exec "${clean_env[@]}" "$@" >"$work/check.$label.log" 2>&1) &
    local pid=$!
    check_pids+=("$pid")
    local wins=""
    for _ in $(seq 100); do
        wins="$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null || true)"
        [ -n "$wins" ] && break
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    [ -n "$wins" ] || { cat "$work/check.$label.log" >&2; die "$label: no window with _NET_WM_PID $pid appeared"; }
    sleep 1.5     # a box opened by the first show or activation would be up by now
    wins="$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null || true)"
    local count
    count="$(wc -w <<<"$wins")"
    local desc=""
    for w in $wins; do
        local name geo
        name="$(xdotool getwindowname "$w" 2>/dev/null || echo '?')"
        geo="$(xwininfo -id "$w" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}')"
        desc+=" \"$name\" $geo;"
    done
    echo "check $label: $count visible window(s) with _NET_WM_PID $pid:$desc"
    if [ -n "${STARTUP_SHOT:-}" ] && command -v import >/dev/null 2>&1; then
        local shot="$STARTUP_SHOT"
        [ "$label" = game ] || shot="${STARTUP_SHOT%.png}-$label.png"
        import -display "$display" -window root "$shot" && echo "check $label: screenshot in $shot"
    fi
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    [ "$count" = 1 ] || die "$label: expected exactly one window, got $count (a message box?)"
    local size="$bare_size"
    [ "$label" = game ] && size="$game_size"
    [[ "$desc" == *" $size;" ]] || die "$label: the window is not $size:$desc"
    [ "$label" = bare ] || [[ "$desc" == *'"Form1"'* ]] || die "$label: the window is not Form1:$desc"
}
new_data
check_windows game "$build/yams" --data-dir "$data"
if [ -n "$before" ]; then
    new_data
    check_windows before "$before/yams" --data-dir "$data"
fi
check_windows bare "${bare[@]}" "$widgets"
grep -q "^bare widgets=$widgets " "$work/check.bare.log" \
    || die "the bare window does not hold $widgets widgets: $(cat "$work/check.bare.log")"
echo "check bare: $(grep '^bare widgets=' "$work/check.bare.log")"

# ---- The measured launches.
results="$work/results.tsv"     # run kind map dmg1 settled ndmg peak_kB rss_kB cpu_map ignored
: >"$results"
measure() {
    local run="$1" kind="$2"; shift 2
    local out="$work/xmeasure.$run.$kind.out" err="$work/xmeasure.$run.$kind.err"
    # xmeasure fails when no window is mapped or the program does not stay up: its own words say which.
    (cd "$work/cwd" && "${clean_env[@]}" "$xmeasure" "$kind" "$@" >"$out" 2>"$err") \
        || { cat "$out" "$err" >&2; die "$kind run $run: xmeasure failed"; }
    local line
    line="$(grep -P "^$kind\t" "$out" || true)"
    [ -n "$line" ] || { cat "$err" >&2; die "$kind run $run: no report from xmeasure"; }
    local ignored
    ignored="$(grep -c '^xmeasure: map of window .* ignored$' "$err" || true)"
    awk -v run="$run" -v kind="$kind" -v ign="$ignored" -F'\t' '{
        for (i = 2; i <= NF; i++) { split($i, kv, "="); v[kv[1]] = kv[2] }
        printf "%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\n", run, kind, v["map_ms"], v["dmg1_ms"], v["dmgLast_ms"],
               v["ndmg"], v["hwm_5s_kB"], v["rss_5s_kB"], v["cpu_at_map_ms"], ign }' <<<"$line" >>"$results"
    awk -F'\t' -v run="$run" -v kind="$kind" '$1 == run && $2 == kind && ($3 < 0 || $5 < 0 || $7 <= 0) { bad = 1 }
        END { exit bad }' "$results" || { cat "$out" "$err" >&2; die "$kind run $run: incomplete report"; }
    sleep 0.2
}
run_game() { new_data; measure "$1" game "$build/yams" --data-dir "$data"; rm -rf "$data"; }
run_bare() { measure "$1" bare "${bare[@]}" "$widgets"; }
run_before() { new_data; measure "$1" before "$before/yams" --data-dir "$data"; rm -rf "$data"; }

load_before="$(uptime | sed 's/.*load average: //')"
echo "load average before: $load_before ($(nproc) cores)"
echo "== warm-up: one launch of each, not counted"
run_game warmup
run_bare warmup
if [ -n "$before" ]; then
    run_before warmup
    # Each program in each place of the round in turn, so that none always follows the same one.
    echo "== $pairs interleaved rounds of three, ~$((pairs * 17)) s"
    for i in $(seq "$pairs"); do
        case $((i % 3)) in
            0) run_game "$i"; run_bare "$i"; run_before "$i" ;;
            1) run_bare "$i"; run_before "$i"; run_game "$i" ;;
            2) run_before "$i"; run_game "$i"; run_bare "$i" ;;
        esac
    done
else
    echo "== $pairs interleaved pairs, ~$((pairs * 11)) s"
    for i in $(seq "$pairs"); do
        run_game "$i"
        run_bare "$i"
    done
fi
load_after="$(uptime | sed 's/.*load average: //')"
echo "load average after: $load_after"

# ---- Per-run table, then medians and ratios.
echo
awk -F'\t' 'BEGIN { printf "%-6s %-4s %8s %8s %10s %5s %8s %8s %7s\n", "run", "prog", "map_ms", "dmg1_ms",
                    "settled_ms", "ndmg", "peak_MB", "rss_MB", "cpu_ms" }
    { printf "%-6s %-4s %8.1f %8.1f %10.1f %5d %8.1f %8.1f %7d%s\n", $1, $2, $3, $4, $5, $6, $7 / 1024, $8 / 1024,
             $9, ($10 > 0 ? "  (" $10 " other map(s) ignored)" : "") }' "$results"
echo "(map_ms: process start to MapNotify; dmg1_ms: first damage; settled_ms: last damage within 5 s of the map;"
echo " peak_MB: VmHWM 5 s after the map, MB = 1024 kB; cpu_ms: CPU time used by the map; warm-up rows not counted)"
echo

median() {  # column number, kind
    awk -F'\t' -v c="$1" -v k="$2" '$1 != "warmup" && $2 == k { print $c }' "$results" | sort -g \
        | awk '{ a[NR] = $1 } END { if (NR == 0) exit 1; print (NR % 2 ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2) }'
}
game_map="$(median 3 game)"; bare_map="$(median 3 bare)"
game_settled="$(median 5 game)"; bare_settled="$(median 5 bare)"
game_peak="$(median 7 game)"; bare_peak="$(median 7 bare)"
calc() { awk "BEGIN { printf \"$1\", $2 }"; }

echo "runs=$pairs"
echo "widgets=$widgets"
echo "game_map_ms=$(calc %.1f "$game_map")"
echo "bare_map_ms=$(calc %.1f "$bare_map")"
echo "map_ratio=$(calc %.2f "$game_map / $bare_map")"
echo "game_settled_ms=$(calc %.1f "$game_settled")"
echo "bare_settled_ms=$(calc %.1f "$bare_settled")"
echo "settled_ratio=$(calc %.2f "$game_settled / $bare_settled")"
echo "game_peak_mb=$(calc %.1f "$game_peak / 1024")"
echo "bare_peak_mb=$(calc %.1f "$bare_peak / 1024")"
echo "mem_delta_mb=$(calc %.1f "($game_peak - $bare_peak) / 1024")"
fastest() {  # column number, kind
    awk -F'\t' -v c="$1" -v k="$2" '$1 != "warmup" && $2 == k { print $c }' "$results" | sort -g | head -1
}
# The fastest runs are the least disturbed by other work on a shared machine.
echo "fastest runs: map game $(fastest 3 game) ms, bare $(fastest 3 bare) ms" \
     "(ratio $(calc %.2f "$(fastest 3 game) / $(fastest 3 bare)")); settled game $(fastest 5 game) ms," \
     "bare $(fastest 5 bare) ms (ratio $(calc %.2f "$(fastest 5 game) / $(fastest 5 bare)"))"
if [ -n "$before" ]; then
    before_map="$(median 3 before)"; before_settled="$(median 5 before)"; before_peak="$(median 7 before)"
    echo "before_map_ms=$(calc %.1f "$before_map")"
    echo "before_map_ratio=$(calc %.2f "$before_map / $bare_map")"
    echo "before_settled_ms=$(calc %.1f "$before_settled")"
    echo "before_settled_ratio=$(calc %.2f "$before_settled / $bare_settled")"
    echo "before_peak_mb=$(calc %.1f "$before_peak / 1024")"
    echo "before_mem_delta_mb=$(calc %.1f "($before_peak - $bare_peak) / 1024")"
    echo "map_vs_before=$(calc %.2f "$game_map / $before_map")"
    echo "settled_vs_before=$(calc %.2f "$game_settled / $before_settled")"
    echo "peak_vs_before_mb=$(calc %+.1f "($game_peak - $before_peak) / 1024")"
fi
echo "load_before=$load_before"
echo "load_after=$load_after"
verdict() { awk "BEGIN { print ($1) ? \"met\" : \"not met\" }"; }
echo "targets: map_ratio <= 1.2 $(verdict "$game_map / $bare_map <= 1.2"), settled_ratio <= 1.25" \
     "$(verdict "$game_settled / $bare_settled <= 1.25"), memory <= bare + 5 MB $(verdict "($game_peak - $bare_peak) / 1024 <= 5")"

# ---- A busy disk: another program writes to the disk the data folders are on while more rounds
# run (not counted above). What a start waits on the disk shows in the slowest launches: the 95th
# percentile (nearest rank), against the bare window's under the same writer, and the median.
writer_rounds="${STARTUP_WRITER_ROUNDS:-$(( pairs < 20 ? 20 : pairs ))}"
[ "$writer_rounds" != 0 ] || exit 0
p95() {  # column number, kind, run prefix
    awk -F'\t' -v c="$1" -v k="$2" -v p="$3" '$1 ~ ("^" p "[0-9]+$") && $2 == k { print $c }' \
        "$results" | sort -g | awk '{ a[NR] = $1 } END { if (NR == 0) exit 1; r = int(NR * 0.95); if (r < NR * 0.95) r++; print a[r] }'
}
echo
# The writer streams 256 MB at a time without syncing, as a copy or a download does: the disk's
# journal then commits only once the data it covers is written, and a sync of any other file on
# that disk waits for it.
echo "== $writer_rounds rounds beside a disk writer (dd of 256 MB again and again, in $work)"
( while :; do dd if=/dev/zero of="$work/writer.bin" bs=1M count=256 status=none 2>/dev/null || sleep 0.1; rm -f "$work/writer.bin"; done ) &
writer_pid=$!
check_pids+=("$writer_pid")
for i in $(seq "$writer_rounds"); do
    if [ $((i % 2)) = 0 ]; then run_game "w$i"; run_bare "w$i"; else run_bare "w$i"; run_game "w$i"; fi
    [ -z "$before" ] || run_before "w$i"
done
kill "$writer_pid" 2>/dev/null || true
wait "$writer_pid" 2>/dev/null || true
rm -f "$work/writer.bin"
wmedian() {  # column number, kind
    awk -F'\t' -v c="$1" -v k="$2" '$1 ~ /^w[0-9]+$/ && $2 == k { print $c }' "$results" | sort -g \
        | awk '{ a[NR] = $1 } END { if (NR == 0) exit 1; print (NR % 2 ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2) }'
}
echo "map_p95_ms game $(p95 3 game '') bare $(p95 3 bare ''): without the writer, the rounds above"
echo "writer_rounds=$writer_rounds"
echo "writer_game_map_ms=$(calc %.1f "$(wmedian 3 game)")"
echo "writer_bare_map_ms=$(calc %.1f "$(wmedian 3 bare)")"
echo "writer_map_ratio=$(calc %.2f "$(wmedian 3 game) / $(wmedian 3 bare)")"
echo "writer_game_map_p95_ms=$(calc %.1f "$(p95 3 game w)")"
echo "writer_bare_map_p95_ms=$(calc %.1f "$(p95 3 bare w)")"
echo "writer_map_p95_ratio=$(calc %.2f "$(p95 3 game w) / $(p95 3 bare w)")"
if [ -n "$before" ]; then
    echo "writer_before_map_ms=$(calc %.1f "$(wmedian 3 before)")"
    echo "writer_before_map_p95_ms=$(calc %.1f "$(p95 3 before w)")"
    echo "writer_before_map_p95_ratio=$(calc %.2f "$(p95 3 before w) / $(p95 3 bare w)")"
fi
echo "targets beside the writer: p95 ratio <= 1.5 $(verdict "$(p95 3 game w) / $(p95 3 bare w) <= 1.5")," \
     "median ratio <= 1.15 $(verdict "$(wmedian 3 game) / $(wmedian 3 bare) <= 1.15")"

# ---- The split: where the time of a start goes, from the marks of a few more launches (not
# counted above), medians in ms from main(); map_ms from the process's start, as above.
if [ -n "$before" ]; then
    splits=5
    echo
    echo "== the split, $splits launches of each with YAMS_START_MARKS"
    for i in $(seq "$splits"); do
        new_data
        measure "split$i" game env YAMS_START_MARKS=1 "$build/yams" --data-dir "$data"
        rm -rf "$data"
        measure "split$i" bare env YAMS_START_MARKS=1 "${bare[@]}" "$widgets"
    done
    for kind in game bare; do
        prefix="$kind"; [ "$kind" = game ] && prefix=yams
        cat "$work"/xmeasure.split*."$kind".err | sed -n "s/^$prefix start: \([a-z_]*\) \([0-9.]*\) ms\$/\1 \2/p" \
            | awk -v kind="$kind" '{ if (!($1 in seen)) { order[++n] = $1; seen[$1] = 1 } v[$1, ++c[$1]] = $2 }
                END { for (i = 1; i <= n; i++) { k = order[i]; m = c[k]
                          for (a = 1; a <= m; a++) s[a] = v[k, a]
                          for (a = 1; a <= m; a++) for (b = a + 1; b <= m; b++) if (s[b] < s[a]) { t = s[a]; s[a] = s[b]; s[b] = t }
                          printf "split_%s_%s_ms=%.1f\n", kind, k, (m % 2 ? s[(m + 1) / 2] : (s[m / 2] + s[m / 2 + 1]) / 2) } }'
        awk -F'\t' -v kind="$kind" '$1 ~ /^split/ && $2 == kind { print $3 }' "$results" | sort -g \
            | awk -v kind="$kind" '{ a[NR] = $1 } END { printf "split_%s_map_ms=%.1f\n", kind, (NR % 2 ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2) }'
    done
fi
