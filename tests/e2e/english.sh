#!/usr/bin/env bash
# The game in English: the desktop's first language decides (English only when it is English),
# --lang chooses regardless and is remembered in yams.conf; the real window then reads in English
# with nothing moved, its pages open in English, and --lang fr brings the French back.
source "$(dirname "$0")/lib.bash"
need_tools
T="$(mktemp -d)"
trap 'cleanup; rm -rf "$T"' EXIT
CONF="$XDG_CONFIG_HOME/yams/yams.conf"

FR="Le jeu de Yams : cinq dés, trois lancers par tour, contre l'ordinateur."
EN="The dice game Yams: five dice, three rolls a turn, against the computer."
# --help's description line under a desktop's locale (lib.bash pins the C one), read without a
# display: "environment and arguments|description".
cases=(
    "LANG=C.UTF-8|$FR"
    "LANG=fr_FR.UTF-8|$FR"
    "LANG=en_GB.UTF-8|$EN"
    "LANGUAGE=en LANG=C.UTF-8|$EN"
    "LANG=de_DE.UTF-8|$FR"
    "LANGUAGE=de:en LANG=en_US.UTF-8|$FR"
    "LANG=en_GB.UTF-8 --lang fr|$FR"
    "LANG=C.UTF-8 --lang en|$EN"
)
for line in "${cases[@]}"; do
    read -r -a words <<<"${line%%|*}"
    env_vars=() args=()
    for w in "${words[@]}"; do [[ "$w" == *=* ]] && env_vars+=("$w") || args+=("$w"); done
    said="$(env -u LC_ALL -u LANGUAGE -u DISPLAY "${env_vars[@]}" "$YAMS_BIN" "${args[@]}" --help </dev/null | sed -n 2p)"
    [ "$said" = "${line#*|}" ] || fail "${line%%|*}: --help says '$said'"
done
# A mistake is told in the desktop's English too, exit code 2; help and mistakes remember nothing.
rc=0
env -u LC_ALL -u DISPLAY LANG=en_GB.UTF-8 "$YAMS_BIN" partie >/dev/null 2>"$T/err" </dev/null || rc=$?
[ "$rc" = 2 ] && grep -qF 'Unexpected argument: “partie”.' "$T/err" || fail "the mistake: $rc $(cat "$T/err")"
[ ! -e "$CONF" ] || fail "a command line that does not play wrote $(cat "$CONF")"

# The real window, English asked for on a French (C) desktop, in a folder the game fills itself.
start_xvfb
# The pages open through xdg-open, as on a desktop: this one says which file it was given.
mkdir -p "$T/bin"
printf '#!/bin/sh\necho "$1" >> "%s/opened"\n' "$T" > "$T/bin/xdg-open"
chmod +x "$T/bin/xdg-open"
export PATH="$T/bin:$PATH"
DATA="$T/data"
SHOTS="${YAMS_E2E_SHOTS:-$T/shots}"
mkdir -p "$SHOTS"
launch_in "$T" "$T/en.log" --lang en --data-dir "$DATA"
window_geometry
[ "$WW" = 816 ] && [ "$WH" = 568 ] || fail "the English window is ${WW}x${WH}"
grep -A1 -x '\[langue\]' "$CONF" | grep -qx 'choix=en' || fail "--lang en was not remembered: $(cat "$CONF")"
for page in Talvane.en.html APropos.en.html; do [ -f "$DATA/$page" ] || fail "no $page in the data folder"; done
screenshot "$SHOTS/english-start.png"
xdotool windowfocus "$WIN" 2>/dev/null || true
sleep 0.3
xdotool key F1
click_at 30 12            # the globe
for _ in $(seq 50); do [ "$(wc -l < "$T/opened" 2>/dev/null)" = 2 ] && break; sleep 0.1; done
[ "$(cat "$T/opened" 2>/dev/null)" = "file://$DATA/Talvane.en.html
file://$DATA/APropos.en.html" ] || fail "pages opened: $(cat "$T/opened" 2>/dev/null)"
xdotool windowfocus "$WIN" 2>/dev/null || true
xdotool key t
[ -n "$(find_window --name '^Statistics$')" ] || fail "no statistics window titled in English"
kill "$YAMS_PID"; wait "$YAMS_PID" 2>/dev/null || true

# Started again without --lang, on the same C desktop: the English remembered.
launch_in "$T" "$T/again.log" --data-dir "$DATA"
xdotool windowfocus "$WIN" 2>/dev/null || true
sleep 0.3
xdotool key t
[ -n "$(find_window --name '^Statistics$')" ] || fail "the remembered English was not spoken"
kill "$YAMS_PID"; wait "$YAMS_PID" 2>/dev/null || true

# --lang fr: French again, and remembered. Only the words differ: the buttons' texts changed,
# the tray beside them did not move.
launch_in "$T" "$T/fr.log" --lang fr --data-dir "$DATA"
grep -A1 -x '\[langue\]' "$CONF" | grep -qx 'choix=fr' || fail "--lang fr was not remembered: $(cat "$CONF")"
screenshot "$SHOTS/french-start.png"
differing() {
    compare -metric AE -crop "$3x$4+$((WX + $1))+$((WY + $2))" "$SHOTS/english-start.png" "$SHOTS/french-start.png" \
        null: 2>&1 | cut -d' ' -f1
}
[ "$(differing 542 486 109 74)" -gt 100 ] || fail "the throw button reads alike in both languages"
[ "$(differing 282 531 240 31)" -gt 100 ] || fail "the early-validation button reads alike in both languages"
[ "$(differing 6 48 578 400)" = 0 ] || fail "the tray differs between the languages"
xdotool windowfocus "$WIN" 2>/dev/null || true
sleep 0.3
xdotool key t
[ -n "$(find_window --name '^Statistiques$')" ] || fail "no statistics window titled in French after --lang fr"
echo "1 passed, 0 failed"
