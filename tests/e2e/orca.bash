# Sourced after session.bash and lib.bash by what plays beside Orca (tests/e2e/orca.sh,
# bench/listening-game.sh): Orca itself, the screen reader of the Linux desktop, with a window
# manager and speech-dispatcher whose sound goes nowhere, in a fresh home. Gives LOG (Orca's log,
# written as it ends), KEYS (the keys' times), mark, press and stop_orca.
PY=/usr/bin/python3
LAUNCHER=/usr/libexec/at-spi-bus-launcher
for tool in orca openbox speech-dispatcher espeak-ng "$LAUNCHER"; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        [ -n "${CI:-}${YAMS_E2E_REQUIRED:-}" ] && fail "missing $tool"
        echo "SKIP: missing $tool (packages orca, speech-dispatcher-espeak-ng, openbox)"; exit 77
    fi
done
# Orca counts the Orcas of its user with pgrep, and will not run beside one (--replace kills it):
# this one asks a pgrep that counts only the Orcas of this test's own session. Its display, buses,
# home and speech are its own, so another test's Orca, or a player's, neither stops it nor is
# stopped by it.
mkdir -p "$SETTINGS/bin"
cat > "$SETTINGS/bin/pgrep" <<PGREP
#!/bin/sh
for pid in \$(/usr/bin/pgrep "\$@"); do
    tr '\\0' '\\n' < /proc/\$pid/environ 2>/dev/null | grep -qx 'YAMS_ORCA_SESSION=$SETTINGS' && echo \$pid
done
exit 0
PGREP
chmod +x "$SETTINGS/bin/pgrep"

# A fresh home: Orca's defaults, speech-dispatcher's sound to ALSA's null device, nothing of the
# player's. Orca's role words follow the locale; the game's own texts are matched, in French.
export HOME="$SETTINGS/home" XDG_DATA_HOME="$SETTINGS/home/data" XDG_RUNTIME_DIR="$SETTINGS/run"
mkdir -p "$HOME" "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME/speech-dispatcher" "$SETTINGS/speechd-log"
chmod 700 "$XDG_RUNTIME_DIR"
export LANG=C.UTF-8 LC_ALL=C.UTF-8 LANGUAGE=
printf 'pcm.!default { type null }\n' > "$HOME/.asoundrc"
cat > "$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<CONF
LogLevel 3
LogDir "$SETTINGS/speechd-log"
AudioOutputMethod "alsa"
DefaultModule espeak-ng
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
CONF
LOG="$SETTINGS/orca.log"
KEYS="$SETTINGS/keys.txt"
: > "$KEYS"

start_xvfb
openbox >/dev/null 2>&1 &
WM_PID=$!
"$LAUNCHER" --launch-immediately >/dev/null 2>&1 &
BUS_PID=$!
ORCA_PID=""
stop_orca() {
    # Orca writes its log as it ends: the test reads it only then.
    [ -n "$ORCA_PID" ] || return 0
    kill "$ORCA_PID" 2>/dev/null || true
    for _ in $(seq 150); do kill -0 "$ORCA_PID" 2>/dev/null || break; sleep 0.1; done
    # Its own watchdog ends it after ten seconds when speech hangs on the way out.
    kill -9 "$ORCA_PID" 2>/dev/null || true
    wait "$ORCA_PID" 2>/dev/null || true
    ORCA_PID=""
}
trap 'stop_orca; cleanup; kill "$WM_PID" "$BUS_PID" 2>/dev/null || true; pkill -u "$(id -u)" -f "speech-dispatcher.*$SETTINGS" 2>/dev/null || true' EXIT
sleep 0.5
YAMS_ORCA_SESSION="$SETTINGS" PATH="$SETTINGS/bin:$PATH" orca --replace --debug-file="$LOG" >"$SETTINGS/orca.out" 2>&1 &
ORCA_PID=$!
disown "$ORCA_PID"
# Orca is listening once it has its speech (it starts speech-dispatcher on its socket), and a
# moment after: its log says more only once it ends.
for _ in $(seq 300); do
    [ -S "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock" ] && break
    kill -0 "$ORCA_PID" 2>/dev/null || break
    sleep 0.1
done
sleep 3
kill -0 "$ORCA_PID" 2>/dev/null || { cat "$SETTINGS/orca.out" >&2; fail "orca did not start"; }
[ -S "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock" ] || fail "orca started no speech"

mark() { printf '%s\t%s\n' "$(date +%H:%M:%S.%6N)" "$1" >> "$KEYS"; }
press() { mark "$1"; xdotool key "$1"; sleep "${2:-2}"; }
