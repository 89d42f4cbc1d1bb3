#!/usr/bin/env bash
# A table of six in the real window under Xvfb: given on the command line for this start, then
# remembered in yams.conf; the window as wide as its sheet of six columns, centred, within a
# 1024 x 768 screen, the close button against its right edge.
source "$(dirname "$0")/lib.bash"
need_tools
start_xvfb
WORK="$(mktemp -d)"
cp "$YAMS_DATA"/* "$WORK"/
printf '000000\r\n' > "$WORK/Scores.txt"

check_six() {
    window_geometry
    [ "$WW" = 960 ] && [ "$WH" = 568 ] || fail "$1: the window is ${WW}x${WH}, not 960x568"
    [ "$WW" -le 1024 ] && [ "$WH" -le 768 ] || fail "$1: a table of six does not fit 1024 x 768"
    [ "$WX" = $(((SCREEN_W - 960) / 2)) ] && [ "$WY" = $(((SCREEN_H - 568) / 2)) ] || fail "$1: not centred: $WX,$WY"
    # The close frame's red against the right edge, the sheet's white header over the sixth column.
    [ "$(pixel $((960 - 30)) 12)" != "#526876" ] || fail "$1: no close button at the right edge"
    [ "$(pixel 946 31 | tr A-F a-f)" = "#ffffff" ] || fail "$1: no header over the sixth column: $(pixel 946 31)"
}

launch_in "$WORK" "$WORK/yams.log" --data-dir "$WORK" --table "MOI,Léa,expert,Paul,ordinateur,expert"
check_six "--table"
# For this start alone: nothing remembered.
[ ! -e "$XDG_CONFIG_HOME/yams/yams.conf" ] || ! grep -q 'choix=table' "$XDG_CONFIG_HOME/yams/yams.conf" \
    || fail "--table was remembered"
kill "$YAMS_PID"; wait "$YAMS_PID" 2>/dev/null || true; YAMS_PID=""

# Remembered: the window opens as wide at the next start.
mkdir -p "$XDG_CONFIG_HOME/yams"
printf '[adversaire]\nchoix=table\n[table]\nsieges="MOI,L\\xe9a,expert,Paul,ordinateur,expert"\n' > "$XDG_CONFIG_HOME/yams/yams.conf"
launch_in "$WORK" "$WORK/yams2.log" --data-dir "$WORK"
check_six "remembered"
echo "1 passed, 0 failed"
