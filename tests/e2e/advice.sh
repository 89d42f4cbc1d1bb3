#!/usr/bin/env bash
# "Conseil" in the real binary: the key C switches it on, the table is solved in the background
# and cached, the best cell is marked once a hand is announced, and the next start has it on and
# reads the cache instead of solving again.
source "$(dirname "$0")/lib.bash"
need_tools
start_xvfb
start_game '000000\r\n'

CACHE="$XDG_CACHE_HOME/yams/conseil.bin"
CONF="$XDG_CONFIG_HOME/yams/yams.conf"
[ ! -e "$CACHE" ] || fail "a cache before the advice was ever switched on"

# Pixels of the advice's gold in the "MOI" column of the sheet.
gold_on_sheet() {
    import -window root -crop "40x460+$((WX + 735))+$((WY + 29))" -depth 8 txt:- 2>/dev/null | grep -ci '#FFD65A' || true
}

# One throw, validated: the hand is announced and the sheet takes a choice.
throw_and_validate() {
    xdotool key space
    sleep 1.5
    xdotool key Return
    sleep 1
}

window_geometry
xdotool key c
# A sanitizer build solves for about a minute and a half; an optimised one in half a second.
for _ in $(seq 2400); do [ -s "$CACHE" ] && break; sleep 0.1; done
[ -s "$CACHE" ] || fail "no cache after 240 s"
grep -q '^actif=true' "$CONF" || fail "the switch was not remembered: $(cat "$CONF" 2>/dev/null)"
sleep 0.5
throw_and_validate
[ "$(gold_on_sheet)" -gt 0 ] || { screenshot "${TMPDIR:-/tmp}/advice-fail.png"; fail "no best cell marked"; }
solved_at="$(stat -c %i.%Y "$CACHE")"

# Ctrl+Q, then a new start: on at once, from the cache.
xdotool key ctrl+q
wait "$YAMS_PID" 2>/dev/null || true
YAMS_PID=""
sleep 1
start_game_in "$WORK" "$WORK/yams2.log"
window_geometry
sleep 1
throw_and_validate
[ "$(gold_on_sheet)" -gt 0 ] || fail "no best cell marked after a restart"
[ "$(stat -c %i.%Y "$CACHE")" = "$solved_at" ] || fail "the cache was written again instead of read"

# Off again: the sheet shows no mark on the next hand.
xdotool key c
sleep 0.5
grep -q '^actif=false' "$CONF" || fail "switching off was not remembered"
[ "$(gold_on_sheet)" -eq 0 ] || fail "a mark stayed with the advice off"

echo "1 passed, 0 failed"
