# Shared by the end-to-end tests: a private Xvfb, the real yams binary in a temporary data folder,
# and a few probes of what is on the screen.
set -euo pipefail
# The real window: whatever platform the caller forced, this runs on the X server below.
unset QT_QPA_PLATFORM
# The game in its own French whatever language the desktop running the tests speaks: the C
# locale, no language list. english.sh sets a desktop's language where it means to.
export LC_ALL=C.UTF-8 LANGUAGE=

YAMS_BIN="$1"
YAMS_DATA="$2"
SCREEN_W=1280
SCREEN_H=1024

fail() { echo "FAIL: $*" >&2; exit 1; }

need_tools() {
    local missing=()
    for tool in Xvfb xdotool xwininfo xprop import convert; do
        command -v "$tool" >/dev/null 2>&1 || missing+=("$tool")
    done
    if [ ${#missing[@]} -gt 0 ]; then
        # In CI the real window must be tried; elsewhere a machine without X tools skips.
        if [ -n "${CI:-}" ] || [ -n "${YAMS_E2E_REQUIRED:-}" ]; then
            fail "missing ${missing[*]}"
        fi
        echo "SKIP: missing ${missing[*]}"
        exit 77
    fi
}

WORK=""
XVFB_PID=""
YAMS_PID=""
# The game's settings, cache, home and runtime folder (its door, the accessibility bus) are the
# test's own, never the player's nor another test's: two tests can run at once.
SETTINGS="$(mktemp -d)"
export XDG_CONFIG_HOME="$SETTINGS/config" XDG_CACHE_HOME="$SETTINGS/cache"
export HOME="$SETTINGS/home" XDG_DATA_HOME="$SETTINGS/home/.local/share" XDG_RUNTIME_DIR="$SETTINGS/run"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
cleanup() {
    if [ -n "$YAMS_PID" ]; then
        kill "$YAMS_PID" 2>/dev/null || true
        wait "$YAMS_PID" 2>/dev/null || true
    fi
    if [ -n "$XVFB_PID" ]; then
        kill "$XVFB_PID" 2>/dev/null || true
        wait "$XVFB_PID" 2>/dev/null || true
    fi
    if [ -n "$WORK" ]; then rm -rf "$WORK"; fi
    rm -rf "$SETTINGS"
}
trap cleanup EXIT

# Xvfb picks a free display itself and writes its number once it accepts clients.
start_xvfb() {
    local numfile
    numfile="$(mktemp)"
    # -noreset: a game that quits must not reset the server under the next one starting.
    Xvfb -displayfd 3 -screen 0 "${SCREEN_W}x${SCREEN_H}x24" -nolisten tcp -noreset 3>"$numfile" >/dev/null 2>&1 &
    XVFB_PID=$!
    for _ in $(seq 100); do
        if [ -s "$numfile" ]; then
            export DISPLAY=":$(tr -d '[:space:]' < "$numfile")"
            rm -f "$numfile"
            return 0
        fi
        kill -0 "$XVFB_PID" 2>/dev/null || break
        sleep 0.1
    done
    rm -f "$numfile"
    fail "could not start Xvfb"
}

# Starts the game in a fresh data folder; Scores.txt holds the given bytes (none: no file).
start_game() {
    WORK="$(mktemp -d)"
    cp "$YAMS_DATA"/* "$WORK"/
    if [ $# -gt 0 ]; then printf '%b' "$1" > "$WORK/Scores.txt"; fi
    start_game_in "$WORK" "$WORK/yams.log"
}

# The real window on a fresh history: Xvfb, the game, its geometry (WX WY WW WH) and a folder
# for screenshots (SHOTS).
open_game() {
    need_tools
    start_xvfb
    start_game '000000\r\n'
    window_geometry
    SHOTS="${YAMS_E2E_SHOTS:-$WORK/shots}"
    mkdir -p "$SHOTS"
}

# After Oui to the verdict: the game saved under the header, every line ended by CR LF, and the
# window still open.
check_saved_game() {
    local lines
    lines="$(tr -d '\r' < "$WORK/Scores.txt" | wc -l)"
    [ "$lines" = 2 ] || fail "Scores.txt has $lines lines: $(od -c "$WORK/Scores.txt" | head -5)"
    grep -qaP '^000000\r$' <(head -1 "$WORK/Scores.txt") || fail "header line changed"
    grep -qaP '^[0-9]{6}\r$' <(sed -n 2p "$WORK/Scores.txt") || fail "saved line is $(sed -n 2p "$WORK/Scores.txt" | od -c)"
    kill -0 "$YAMS_PID" || fail "the game ended after Oui"
}

# Starts the game in a data folder made ready by the caller, logging to the given file.
start_game_in() {
    launch_in "$1" "$2" --data-dir "$1"
}

# Waits for a visible window matched by the xdotool search arguments given, for as long as a
# sanitizer build on two busy processors may take (up to 30 s); prints its id, or nothing.
find_window() {
    local found=""
    for _ in $(seq 300); do
        found="$(xdotool search --onlyvisible "$@" 2>/dev/null | head -1 || true)"
        [ -n "$found" ] && break
        sleep 0.1
    done
    echo "$found"
}

# Starts the game on FOLDER, logging to LOG, where a box must come first (it says WHY when it does
# not): answers it with its default button and waits for the window; sets YAMS_PID and WIN.
launch_past_box() {
    local folder="$1" log="$2" why="$3"
    (cd "$folder" && exec "$YAMS_BIN" --data-dir "$folder" >"$log" 2>&1) &
    YAMS_PID=$!
    wait_box || { cat "$log" >&2; fail "$why"; }
    answer_box
    WIN="$(find_window --name '^Form1$')"
    [ -n "$WIN" ] || fail "no game window after: $why"
}

# Starts YAMS_BIN with the arguments given after FOLDER and LOG, from FOLDER, logging to LOG;
# waits for its window and sets WIN and YAMS_PID.
launch_in() {
    local folder="$1" log="$2"
    shift 2
    (cd "$folder" && exec "$YAMS_BIN" "$@" >"$log" 2>&1) &
    YAMS_PID=$!
    for _ in $(seq 300); do
        WIN="$(xdotool search --onlyvisible --name '^Form1$' 2>/dev/null | head -1 || true)"
        [ -n "$WIN" ] && break
        sleep 0.1
    done
    [ -n "${WIN:-}" ] || { cat "$log" >&2; fail "the window did not appear"; }
    sleep 0.5
}

# Waits for a message box of the game (title "Yams") other than the one given, for up to the
# given number of fifths of a second (default 150: a box that must come may take a slow build
# that long); sets BOX.
wait_box() {
    BOX=""
    for _ in $(seq "${2:-150}"); do
        BOX="$(xdotool search --onlyvisible --name '^Yams$' 2>/dev/null | grep -vx "${1:-none}" | head -1 || true)"
        [ -n "$BOX" ] && return 0
        sleep 0.2
    done
    return 1
}

# Answers the box BOX with its default button.
answer_box() {
    xdotool windowfocus "$BOX" 2>/dev/null || true
    sleep 0.2
    xdotool key Return
    sleep 0.5
}

# Window geometry: sets WX WY WW WH.
window_geometry() {
    local info
    info="$(xwininfo -id "$WIN")"
    WX="$(awk '/Absolute upper-left X/ {print $4}' <<<"$info")"
    WY="$(awk '/Absolute upper-left Y/ {print $4}' <<<"$info")"
    WW="$(awk '/Width:/ {print $2}' <<<"$info")"
    WH="$(awk '/Height:/ {print $2}' <<<"$info")"
}

# Colour of the screen pixel at a point of the window, as #RRGGBB.
pixel() {
    import -window root -crop "1x1+$((WX + $1))+$((WY + $2))" -depth 8 txt:- 2>/dev/null \
        | awk 'NR==2 {print $3}' | cut -c1-7
}

# Presses, drags and releases the left button from one window point by a delta.
drag() {
    xdotool mousemove $((WX + $1)) $((WY + $2)) sleep 0.05
    xdotool mousedown 1
    sleep 0.1
    xdotool mousemove --sync $((WX + $1 + $3 / 2)) $((WY + $2 + $4 / 2))
    sleep 0.05
    xdotool mousemove --sync $((WX + $1 + $3)) $((WY + $2 + $4))
    sleep 0.1
    xdotool mouseup 1
    sleep 0.2
}

# (No --sync: it waits for a motion that never comes when the pointer is already there.)
click_at() {
    xdotool mousemove $((WX + $1)) $((WY + $2)) sleep 0.05 click "${3:-1}"
}

screenshot() { import -window root "$1"; }

# Takes screenshots into AFTER until five dice have landed on the tray (a loaded machine may still
# be sliding them), for up to ten seconds or so; prints the last count.
count_landed_dice() {
    local before="$1" after="$2" n=0
    for _ in $(seq 30); do
        sleep 0.3
        screenshot "$after"
        n="$(dice_on_tray "$before" "$after")"
        [ "$n" = 5 ] && break
    done
    echo "$n"
}

# The 29 landing spots of the tray (Left Top of a die picture), as the game places its dice.
SPOTS="274,43 216,53 332,53 158,90 390,90 274,105 100,115 216,115 332,115 448,115 158,152 390,152
274,167 100,177 216,177 332,177 448,177 158,214 390,214 274,229 100,239 216,239 332,239 448,239
158,276 390,276 274,291 216,291 332,291"

# How many landing spots hold a die in the second screenshot that the first showed bare: the middle
# of each spot is compared, so dice side by side are counted one by one.
dice_on_tray() {
    local diff n=0 spot left top mean
    diff="$(mktemp --suffix=.png)"
    convert "$1" "$2" -compose difference -composite -colorspace gray "$diff"
    for spot in $SPOTS; do
        left="${spot%,*}"; top="${spot#*,}"
        mean="$(convert "$diff" -crop "30x30+$((WX + left + 14))+$((WY + top + 16))" +repage -format '%[fx:mean > 0.15 ? 1 : 0]' info:)"
        n=$((n + mean))
    done
    rm -f "$diff"
    echo "$n"
}
