#!/usr/bin/env bash
# "Taille" in the real window under Xvfb. At 150 % and 200 %, as yams.conf remembers them, the
# window is that much larger, centred, its layout where it was; a screen reader finds it and
# throws its dice (AT-SPI); the key Z is remembered for the next start; the statistics window
# fits the screen too, and so does a table of six. A size the screen has no room for (the window
# at its widest, a table of six, included) opens the largest that fits, without a box, the size
# remembered kept; the next start on that screen knows its room and makes Qt's application once,
# and a start on a larger screen again takes the size remembered. Screenshots of the window in
# YAMS_E2E_SHOTS when set.
source "$(dirname "$0")/session.bash"
source "$(dirname "$0")/lib.bash"
need_tools
PY=/usr/bin/python3
LAUNCHER=/usr/libexec/at-spi-bus-launcher
if [ ! -x "$LAUNCHER" ] || ! "$PY" -c 'import pyatspi' 2>/dev/null; then
    [ -n "${CI:-}${YAMS_E2E_REQUIRED:-}" ] && fail "missing at-spi2-core or python3-pyatspi"
    echo "SKIP: missing at-spi2-core or python3-pyatspi"; exit 77
fi
SHOTS="${YAMS_E2E_SHOTS:-$SETTINGS/shots}"
mkdir -p "$SHOTS"
BUS_PID=""
trap 'cleanup; [ -z "$BUS_PID" ] || kill "$BUS_PID" 2>/dev/null || true' EXIT
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

remember() {
    mkdir -p "$XDG_CONFIG_HOME/yams"
    printf '[taille]\npourcent=%s\n%b' "$1" "${2:-}" >"$XDG_CONFIG_HOME/yams/yams.conf"
}
remembered() { sed -n 's/^pourcent=//p' "$XDG_CONFIG_HOME/yams/yams.conf"; }
room() { sed -n 's/^place=//p' "$XDG_CONFIG_HOME/yams/yams.conf"; }
# Waits until yams.conf remembers the room given, written once the window is drawn.
wait_room() {
    for _ in $(seq 300); do [ "$(room)" = "$1" ] && return 0; sleep 0.1; done
    fail "$2: the room remembered is '$(room)', not $1"
}
# The start's own marks say whether it made Qt's application twice.
made_again() { grep -q '^yams start: application_again ' "$WORK/yams.log"; }
said_more() { grep -v '^yams start: ' "$WORK/yams.log" | grep -q .; }

# A screen of WxH, the size P remembered (and other settings): the game started on it, its
# geometry read.
open_on() {
    SCREEN_W="$1" SCREEN_H="$2"
    remember "$3" "${4:-}"
    start_xvfb
    "$LAUNCHER" --launch-immediately >/dev/null 2>&1 &
    BUS_PID=$!
    start_game '000000\r\n'
    window_geometry
}
close_all() {
    kill "$YAMS_PID" 2>/dev/null || true; wait "$YAMS_PID" 2>/dev/null || true; YAMS_PID=""
    kill "$BUS_PID" 2>/dev/null || true; wait "$BUS_PID" 2>/dev/null || true; BUS_PID=""
    kill "$XVFB_PID" 2>/dev/null || true; wait "$XVFB_PID" 2>/dev/null || true; XVFB_PID=""
    rm -rf "$WORK"; WORK=""
}

# The window is WxH, centred on the screen (to a pixel of rounding), and no box came with it.
expect_window() {
    [ "$WW" = "$1" ] && [ "$WH" = "$2" ] || fail "$3: the window is ${WW}x${WH}, not ${1}x${2}"
    local dx=$((WX - (SCREEN_W - WW) / 2)) dy=$((WY - (SCREEN_H - WH) / 2))
    [ "${dx#-}" -le 1 ] && [ "${dy#-}" -le 1 ] || fail "$3: not centred: $WX,$WY"
    wait_box none 5 && fail "$3: a box came up: $(xdotool getwindowname "$BOX")"
    return 0
}

# The window's own picture, cut from the screen.
shoot() { import -window root -crop "${WW}x${WH}+${WX}+${WY}" +repage "$SHOTS/$1"; }

# A screen reader finds the game, presses "Lancer les Dés" through its action and reads the five
# dice with their faces once they lie, as at 100 %.
read_by_ear() {
    timeout 60 "$PY" - <<'PYTHON' || fail "$1: the screen reader's view is wrong"
import re
import sys
import time
import pyatspi

def find(node, test, depth=0):
    if node is None or depth > 12:
        return []
    found = [node] if test(node) else []
    for child in node:
        found += find(child, test, depth + 1)
    return found

apps = []
while not apps:
    apps = [a for a in pyatspi.Registry.getDesktop(0) if a is not None and a.name == "yams"]
    time.sleep(0.2)
app = apps[0]
if not find(app, lambda n: n.name == "Yams" and n.getRoleName() == "frame"):
    sys.exit("the window is not named Yams")
throw = find(app, lambda n: n.getRoleName() == "push button" and n.name == "Lancer les Dés")
if len(throw) != 1:
    sys.exit("no button named 'Lancer les Dés'")
throw[0].queryAction().doAction(0)
# Until the five dice lie: as long as a slow build takes (the timeout above ends a game that hangs).
dice = []
while len(dice) != 5:
    time.sleep(0.2)
    dice = sorted(n.name for n in find(app, lambda n: re.fullmatch(r"Dé [1-5] : [1-6]", n.name or "")))
print("dice:", dice)
PYTHON
}

# On 1920x1200 at P %: a window of WxH, the bare surface where it was at 100 % (620, 300), drawn
# that much larger, its dice thrown by a screen reader, its picture kept.
drawn_at() {
    open_on 1920 1200 "$1"
    expect_window "$2" "$3" "$1 %"
    local x=$((620 * $1 / 100)) y=$((300 * $1 / 100))
    [ "$(pixel "$x" "$y")" = "#526876" ] || fail "$1 %: the bare surface is $(pixel "$x" "$y") at ($x, $y)"
    read_by_ear "$1 %"
    shoot "size-$1.png"
}

# ---- 150 %.
drawn_at 150 1224 852
# Z: the next size that fits, remembered for the next start; this window stays as it is.
xdotool windowfocus "$WIN" 2>/dev/null || true
xdotool key z
for _ in $(seq 300); do [ "$(remembered)" = 200 ] && break; sleep 0.1; done
[ "$(remembered)" = 200 ] || fail "150 %: Z remembered $(remembered), not 200"
window_geometry
[ "${WW}x${WH}" = 1224x852 ] || fail "150 %: Z changed the window to ${WW}x${WH}"
shoot size-150-z.png
close_all

# ---- 200 %, the statistics window beside it.
drawn_at 200 1632 1136
xdotool windowfocus "$WIN" 2>/dev/null || true
xdotool key t
STATS="$(find_window --name '^Statistiques$')"
[ -n "$STATS" ] || fail "200 %: T opened no statistics window"
info="$(xwininfo -id "$STATS")"
sw="$(awk '/Width:/ {print $2}' <<<"$info")"; sh="$(awk '/Height:/ {print $2}' <<<"$info")"
[ "$sw" -le "$SCREEN_W" ] && [ "$sh" -le "$SCREEN_H" ] || fail "200 %: the statistics window is ${sw}x${sh}"
import -window root "$SHOTS/size-200-statistics.png"
close_all

# ---- A table of six at 150 %: the window at its widest, 1440 pixels, within the screen.
open_on 1920 1200 150 '[adversaire]\nchoix=table\n[table]\nsieges="MOI,ordinateur,Lea,ordinateur,Paul,ordinateur"\n'
expect_window 1440 852 "a table of six at 150 %"
shoot size-150-table.png
close_all

# ---- Sizes the screen has no room for: the largest at which even a table of six fits, nothing
# said, the choice kept. (The application is made twice there: a screen reader still finds it.)
export YAMS_START_MARKS=1
open_on 1280 1024 200
expect_window 1020 710 "200 % on 1280x1024"
[ "$(remembered)" = 200 ] || fail "200 % on 1280x1024: the size remembered became $(remembered)"
said_more && fail "200 % on 1280x1024: said in the terminal: $(cat "$WORK/yams.log")"
made_again || fail "200 % on 1280x1024: the application was not made again: $(cat "$WORK/yams.log")"
wait_room 1280x1024 "200 % on 1280x1024"
read_by_ear "200 % on 1280x1024"
shoot size-200-on-1280x1024.png
# The next start on this screen goes by the room it remembers: one application, the same window.
kill "$YAMS_PID"; wait "$YAMS_PID" 2>/dev/null || true; rm -rf "$WORK"
start_game '000000\r\n'
window_geometry
expect_window 1020 710 "200 % on 1280x1024, started again"
made_again && fail "200 % on 1280x1024, started again: the application was made twice again"
[ "$(room)" = 1280x1024 ] || fail "200 % on 1280x1024, started again: the room became $(room)"
close_all
# Back on a large screen, the room remembered is too small: the size remembered, made again.
open_on 1920 1200 200 'place=1280x1024\n'
expect_window 1632 1136 "200 % on 1920x1200 after 1280x1024"
made_again || fail "200 % on 1920x1200 after 1280x1024: the application was not made again"
wait_room 1920x1200 "200 % on 1920x1200 after 1280x1024"
close_all
unset YAMS_START_MARKS
open_on 1600 900 200
expect_window 1224 852 "200 % on 1600x900"
close_all
# No size fits a table of six: the window as it always was.
open_on 1024 768 125
expect_window 816 568 "125 % on 1024x768"
close_all

echo "1 passed, 0 failed"
