#!/usr/bin/env bash
# The statistics of the games at tables in the real window, as a screen reader finds them through
# AT-SPI (the stack Orca uses): with Tables.txt in the data folder, T opens the statistics, whose
# first words count the games at tables; Tab reaches the names with their figures, then the chart
# of the table's totals read by its games, after the parts of the games of two and before the
# buttons. A screenshot of the window is kept in SHOTS.
source "$(dirname "$0")/session.bash"
source "$(dirname "$0")/lib.bash"
need_tools
PY=/usr/bin/python3
LAUNCHER=/usr/libexec/at-spi-bus-launcher
if [ ! -x "$LAUNCHER" ] || ! "$PY" -c 'import pyatspi' 2>/dev/null; then
    [ -n "${CI:-}${YAMS_E2E_REQUIRED:-}" ] && fail "missing at-spi2-core or python3-pyatspi"
    echo "SKIP: missing at-spi2-core or python3-pyatspi"; exit 77
fi
start_xvfb
"$LAUNCHER" --launch-immediately >/dev/null 2>&1 &
BUS_PID=$!
trap 'cleanup; kill "$BUS_PID" 2>/dev/null || true' EXIT
sleep 0.5
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

WORK="$(mktemp -d)"
cp "$YAMS_DATA"/* "$WORK"/
printf '000000\r\n112087\r\n095140\r\n' > "$WORK/Scores.txt"
printf '2027-01-01T10:15:00\tperson\tMOI\t200\tperson\tL\xc3\xa9a\t210\texpert\texpert\t250\r\n' > "$WORK/Tables.txt"
printf '2027-01-02T10:15:00\tperson\tMOI\t230\tperson\tL\xc3\xa9a\t230\r\n' >> "$WORK/Tables.txt"
printf 'ceci n est pas une partie\r\n' >> "$WORK/Tables.txt"
start_game_in "$WORK" "$WORK/yams.log"
SHOTS="${YAMS_E2E_SHOTS:-$WORK/shots}"
mkdir -p "$SHOTS"
xdotool windowfocus "$WIN" 2>/dev/null || true
export WIN SHOTS

timeout 120 "$PY" - <<'PYTHON' || fail "the screen reader does not read the statistics of the tables"
import subprocess
import sys
import time
import pyatspi
from gi.repository import GLib

def find(node, test, depth=0):
    if node is None or depth > 14:
        return []
    found = [node] if test(node) else []
    for child in node:
        found += find(child, test, depth + 1)
    return found

app = None
for _ in range(50):
    apps = [a for a in pyatspi.Registry.getDesktop(0) if a is not None and a.name == "yams"]
    if apps:
        app = apps[0]
        break
    time.sleep(0.2)
if app is None:
    sys.exit("the game is not on the accessibility bus")

# T, then Tab through the window's parts: each focus is what a screen reader says.
driver = ("sleep 0.5; xdotool key t; sleep 2; import -window root \"$SHOTS/statistics-tables.png\"; "
          + "; ".join(["xdotool key Tab; sleep 0.4"] * 9))
keys = subprocess.Popen(["bash", "-c", driver])
focused = []
def listen(event):
    if event.detail1 == 1 and event.source is not None:
        focused.append((event.source.name, event.source.getRoleName()))
def done():
    if keys.poll() is None:
        return True
    pyatspi.Registry.stop()
    return False
pyatspi.Registry.registerEventListener(listen, "object:state-changed:focused")
GLib.timeout_add(200, done)
pyatspi.Registry.start()
if keys.returncode != 0:
    sys.exit("the keys could not be sent")

windows = find(app, lambda n: n.getRoleName() in ("frame", "window") and n.name == "Statistiques")
if len(windows) != 1:
    sys.exit("no statistics window on the bus")
opening = windows[0].description
print("opening:", opening)
if not opening.endswith("Parties à plusieurs : 2."):
    sys.exit("the statistics' first words do not count the games at tables: %r" % opening)

names = ("Parties à plusieurs. Parties jouées : 2   (lignes illisibles : 1). "
         "MOI : parties jouées 2, gagnées 1, moyenne 215,0, meilleur 230. "
         "Léa : parties jouées 2, gagnées 1, moyenne 220,0, meilleur 230. "
         "L'Expert : parties jouées 1, gagnées 1, moyenne 250,0, meilleur 250")
chart = "Totaux de la table, partie après partie : Partie 1 : MOI 200, Léa 210 ; Partie 2 : MOI 230, Léa 230"
heard = [name for name, _ in focused]
print("focused:", focused)
if names not in heard or chart not in heard:
    sys.exit("Tab did not reach the names and the chart of the tables")
if heard.index(chart) != heard.index(names) + 1:
    sys.exit("the chart does not follow the names")
if "Revoir la partie" not in heard or heard.index("Revoir la partie") < heard.index(chart):
    sys.exit("the tables' parts are not read before the buttons")
if not [n for n in heard[:heard.index(names)] if n.startswith("Moyenne : MOI")]:
    sys.exit("the tables' parts are not read after the games of two")
roles = dict(focused)
if roles[chart] != "chart":
    sys.exit("the table's chart is read as a %s" % roles[chart])
PYTHON
echo "1 passed, 0 failed"
