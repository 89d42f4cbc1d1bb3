#!/usr/bin/env bash
# The real window under Xvfb: size, place, title, colour, and which drags move it.
source "$(dirname "$0")/lib.bash"
need_tools
start_xvfb
start_game '000000\r\n'

window_geometry
[ "$WW" = 816 ] && [ "$WH" = 568 ] || fail "window is ${WW}x${WH}"
[ "$WX" = $(((SCREEN_W - 816) / 2)) ] && [ "$WY" = $(((SCREEN_H - 568) / 2)) ] || fail "not centred: $WX,$WY"
xprop -id "$WIN" WM_NAME | grep -q '"Form1"' || fail "title is not Form1"
# No decorations asked of the window manager: the Motif hints switch them all off.
xprop -id "$WIN" _MOTIF_WM_HINTS | grep -Eq '= 0x[0-9a-f]*2, 0x[0-9a-f]+, 0x0' || fail "decorations: $(xprop -id "$WIN" _MOTIF_WM_HINTS)"
# Task bars and Alt+Tab find the game's icon on the window, at every size that fits the property.
icons="$(xprop -id "$WIN" -notype 32c _NET_WM_ICON | sed 's/^[^=]*= *//' | tr -d ' ' | tr ',' '\n' \
    | awk 'BEGIN { i = 0 } { a[n++] = $1 } END { while (i + 1 < n) { printf "%dx%d ", a[i], a[i+1]; i += 2 + a[i] * a[i+1] } }')"
[ "$icons" = "128x128 64x64 48x48 32x32 16x16 " ] || fail "window icons: '$icons'"
[ "$(pixel 620 300)" = "#526876" ] || fail "bare surface colour is $(pixel 620 300)"

# A drag on the bare surface moves the window by the drag.
drag 620 300 40 30
window_geometry
[ "$WX" = $(((SCREEN_W - 816) / 2 + 40)) ] && [ "$WY" = $(((SCREEN_H - 568) / 2 + 30)) ] || fail "drag on the surface left the window at $WX,$WY"
# A drag on the tray picture does not.
drag 300 250 40 30
window_geometry
[ "$WX" = $(((SCREEN_W - 816) / 2 + 40)) ] && [ "$WY" = $(((SCREEN_H - 568) / 2 + 30)) ] || fail "drag on the tray moved the window to $WX,$WY"

echo "1 passed, 0 failed"
