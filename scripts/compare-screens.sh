#!/usr/bin/env bash
# Plays the same whole game in two builds' real windows (one Xvfb, fixed seeds, the keyboard) and
# compares every picture pixel by pixel: whether a change left what the player sees as it was.
# The game folder holds the three games of tests/e2e/data/Parties.txt first, for the review's
# pictures; a build whose yams-screens takes none makes fewer pictures (build both from the
# same scripts/screens.cpp to compare them). OPPONENT, the settings' word for it (ordinateur,
# expert, ami...), plays the game; by default the original computer.
# Usage: scripts/compare-screens.sh OLD_BUILD_DIR NEW_BUILD_DIR [OPPONENT]
set -euo pipefail
[ $# -eq 2 ] || [ $# -eq 3 ] || { echo "usage: $0 OLD_BUILD_DIR NEW_BUILD_DIR [OPPONENT]" >&2; exit 2; }
root="$(cd "$(dirname "$0")/.." && pwd)"
opponent="${3:-}"
work="$(mktemp -d)"
xvfb_pid=""
cleanup() { [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT
display=:$((90 + RANDOM % 400))
Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
sleep 1
for side in old new; do
    build="$1"; [ "$side" = new ] && build="$2"
    cmake --build "$build" --target yams-screens >/dev/null
    mkdir -p "$work/$side-home" "$work/$side-game"
    cp "$root/tests/e2e/data/Parties.txt" "$work/$side-game/Parties.txt"
    if [ -n "$opponent" ]; then
        # The settings of the program by its name: yams-screens, not yams.
        mkdir -p "$work/$side-home/config/yams-screens"
        printf '[adversaire]\nchoix=%s\n' "$opponent" >"$work/$side-home/config/yams-screens/yams.conf"
    fi
    env DISPLAY="$display" HOME="$work/$side-home" XDG_CONFIG_HOME="$work/$side-home/config" \
        XDG_CACHE_HOME="$work/$side-home/cache" LANG=fr_FR.UTF-8 \
        "$build/yams-screens" "$work/$side-game" "$work/$side"
done
count=0 differ=0
for picture in "$work"/old/*.png; do
    name="$(basename "$picture")"
    count=$((count + 1))
    pixels="$(compare -metric AE "$picture" "$work/new/$name" /dev/null 2>&1 || true)"
    [ "$pixels" = 0 ] || { differ=$((differ + 1)); echo "differs: $name ($pixels pixels)"; }
done
[ "$(ls "$work/new" | wc -l)" -eq "$count" ] || { echo "the two games did not make as many pictures"; differ=$((differ + 1)); }
echo "pictures=$count differing=$differ"
[ "$differ" -eq 0 ]
