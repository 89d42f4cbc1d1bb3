#!/usr/bin/env bash
# What is no regular file cannot hold the real game: with the advice on and its cache a FIFO, the
# game still ends when closed (and leaves the FIFO alone); with the settings' lock a folder or a
# FIFO, the key C still switches the advice on at once and is remembered; a FIFO as the lock lets
# the game start.
source "$(dirname "$0")/lib.bash"
need_tools
start_xvfb

mkdir -p "$XDG_CONFIG_HOME/yams" "$XDG_CACHE_HOME/yams"
printf '[conseil]\nactif=true\n' > "$XDG_CONFIG_HOME/yams/yams.conf"
mkfifo "$XDG_CACHE_HOME/yams/conseil.bin"
start_game '000000\r\n'
sleep 1
xdotool windowfocus "$WIN" 2>/dev/null || true
xdotool key ctrl+q
for _ in $(seq 100); do kill -0 "$YAMS_PID" 2>/dev/null || break; sleep 0.1; done
kill -0 "$YAMS_PID" 2>/dev/null && fail "the game did not end after Ctrl+Q with a FIFO as its advice cache"
YAMS_PID=""
[ -p "$XDG_CACHE_HOME/yams/conseil.bin" ] || fail "the FIFO cache was replaced"

# Qt's settings lock, left odd: saving the switch must not wait for it on the window's thread.
CONF="$XDG_CONFIG_HOME/yams/yams.conf"
for kind in folder FIFO; do
    rm -f "$CONF"
    if [ "$kind" = folder ]; then mkdir "$CONF.lock"; else mkfifo "$CONF.lock"; fi
    start_game_in "$WORK" "$WORK/yams-lock-$kind.log"
    xdotool windowfocus "$WIN" 2>/dev/null || true
    xdotool key c
    sleep 0.5
    xdotool key ctrl+q
    for _ in $(seq 100); do kill -0 "$YAMS_PID" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$YAMS_PID" 2>/dev/null && fail "the window froze on a $kind as the settings' lock"
    YAMS_PID=""
    grep -q '^actif=true' "$CONF" 2>/dev/null || fail "the switch was not remembered beside a $kind lock: $(cat "$CONF" 2>/dev/null)"
    if [ "$kind" = folder ]; then [ -d "$CONF.lock" ]; else [ -p "$CONF.lock" ]; fi || fail "the $kind lock was touched"
    rm -rf "$CONF.lock"
done

# A FIFO as the lock: the start says so in a box, then the game plays.
rm -f "$WORK/yams.lock"
mkfifo "$WORK/yams.lock"
launch_past_box "$WORK" "$WORK/yams-2.log" "no word about the odd lock"
[ -p "$WORK/yams.lock" ] || fail "the odd lock was touched"
echo "1 passed, 0 failed"
