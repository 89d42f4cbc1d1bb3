#!/usr/bin/env bash
# Start-up at each size of "Taille" (100, 125, 150 and 200 %, remembered in yams.conf), each in a
# run of bench/startup.sh of its own against a bare window of as many widgets drawn at the same
# scale, on a 1920x1200 screen: map, settled and memory ratios, the targets met or not. Then 200 %
# on a 1280x1024 screen, where the window would not fit: the first start makes Qt's application
# again at the largest size that fits (125 %, a table of six being 1200 pixels wide there) and
# remembers the screen's room; the starts measured, which follow it, make it once. Against a bare
# window at 125 %.
# Usage: bench/sizes.sh [build dir] [pairs=15]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build-bench}"
pairs="${2:-15}"

conf="$(mktemp)"
trap 'rm -f "$conf"' EXIT
startup() {  # prefix, size remembered, screen, window expected, bare window's factor
    printf '[taille]\npourcent=%s\n' "$2" >"$conf"
    STARTUP_CONF="$conf" STARTUP_SCREEN="$3" STARTUP_SIZE="$4" STARTUP_BARE_SCALE="$5" STARTUP_WRITER_ROUNDS=0 \
        "$root/bench/startup.sh" "$build" "$pairs" \
        | grep -E '^(runs|build type|settings remembered|X server|bare window|check |game_|bare_|map_ratio|settled_ratio|mem_delta|fastest|targets|load_)' \
        | sed "s/^/$1_/"
}
echo "== 100 %: the window as it always was"
startup size100 100 1920x1200 816x568 ""
echo "== 125 %"
startup size125 125 1920x1200 1020x710 1.25
echo "== 150 %"
startup size150 150 1920x1200 1224x852 1.5
echo "== 200 %"
startup size200 200 1920x1200 1632x1136 2
echo "== 200 % remembered on 1280x1024: 125 %, the screen's room remembered by the first start"
startup refit 200 1280x1024 1020x710 1.25
