#!/usr/bin/env bash
# The real window as a screen reader finds it, through AT-SPI (the stack Orca uses): the game is
# found, "Lancer les Dés" is pressed through its action, the five dice are read with their faces,
# and the score sheet's cells say whose and what they are. Then a whole game by keys, in which the
# focus never lands on an unnamed or invisible object.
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
start_game '000000\r\n'

timeout 60 "$PY" - <<'PYTHON' || fail "the screen reader's view is wrong"
import re
import sys
import time
import pyatspi
from gi.repository import GLib

def find(node, test, depth=0):
    if node is None or depth > 12:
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

def button(name):
    found = find(app, lambda n: n.getRoleName() == "push button" and n.name == name)
    if len(found) != 1:
        sys.exit("no button named %r" % name)
    return found[0]

def press(node):
    actions = node.queryAction()
    names = [actions.getName(i) for i in range(actions.nActions)]
    actions.doAction(names.index("Press") if "Press" in names else 0)
    return False

# What a screen reader hears as it happens: the names that change.
heard = []
def listen(event):
    heard.append(event.source.name if event.source is not None else "")
pyatspi.Registry.registerEventListener(listen, "object:property-change:accessible-name")
GLib.timeout_add(300, press, button("Lancer les Dés"))
GLib.timeout_add(1800, press, button("Valider avant le 3ème Lancé"))
GLib.timeout_add(3500, lambda: pyatspi.Registry.stop())
pyatspi.Registry.start()

dice = sorted(n.name for n in find(app, lambda n: re.fullmatch(r"Dé [1-5] : .*", n.name or "")))
print("dice:", dice)
if [d[:4] for d in dice] != ["Dé %d" % i for i in range(1, 6)] or not all(re.fullmatch(r"Dé [1-5] : [1-6]", d) for d in dice):
    sys.exit("the dice do not read 'Dé i : f' after the throw")
announced = [h for h in heard if h.startswith(("Vous avez", "Bravo"))]
print("heard:", sorted(set(heard)))
if not announced:
    sys.exit("the message line's announcement was not heard")
if not [h for h in heard if re.fullmatch(r"Dé [1-5] : [1-6]", h)]:
    sys.exit("no die was heard landing")

cells = [n.name for n in find(app, lambda n: n.getRoleName() == "table cell" and (n.name or "").startswith("MOI, Brelan"))]
print("cells:", cells)
# While the sheet waits for the hand, an open cell also says what the hand scores there.
if len(cells) != 1 or not re.fullmatch(r"MOI, Brelan : libre, rapporte \d+", cells[0]):
    sys.exit("no sheet cell 'MOI, Brelan'")
if not find(app, lambda n: n.name == "Yams" and n.getRoleName() == "frame"):
    sys.exit("the window is not named Yams")
PYTHON

# The rest of the game by keys, with R, Tab, the history, the statistics and the review on the
# way: the screen reader's focus never lands on an unnamed or invisible object.
xdotool windowfocus "$WIN" 2>/dev/null || true
export WIN
timeout 240 "$PY" - <<'PYTHON' || fail "the screen reader's focus landed where nothing is named or seen"
import subprocess
import sys
import pyatspi
from gi.repository import GLib

turn = "key space; sleep 0.5; key space; sleep 0.5; key space; sleep 0.9; key Down; key Return; sleep 1.8"
steps = ["key Down; key Return; sleep 1.8", "key r; sleep 0.6; key Tab; key Tab; key shift+Tab; sleep 0.6",
         "key s; sleep 0.5; key s; sleep 0.5", "key t; sleep 1.5; key Tab; key Tab; key Tab; sleep 0.5; key Escape; sleep 0.8"]
steps += [turn] * 13
driver = "key() { xdotool key --delay 60 \"$@\"; }; sleep 0.5; " + "; ".join(steps)
keys = subprocess.Popen(["bash", "-c", driver])

focused = []
def listen(event):
    if event.detail1 != 1 or event.source is None:
        return
    node = event.source
    try:
        states = node.getState()
        box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        focused.append((node.name, node.getRoleName(), states.contains(pyatspi.STATE_VISIBLE)
                        and states.contains(pyatspi.STATE_SHOWING), box.width > 0 and box.height > 0))
    except Exception as e:
        focused.append(("?", repr(e), False, False))
def done():
    if keys.poll() is None:
        return True
    pyatspi.Registry.stop()
    return False
pyatspi.Registry.registerEventListener(listen, "object:state-changed:focused")
GLib.timeout_add(200, done)
pyatspi.Registry.start()

print("focused: %d times, on %d objects" % (len(focused), len(set(f[0] for f in focused))))
bad = [f for f in focused if not f[0] or not f[2] or not f[3]]
if keys.returncode != 0:
    sys.exit("the keys could not be sent")
if len(focused) < 40:
    sys.exit("the focus moved %d times only: %r" % (len(focused), focused[:10]))
if bad:
    sys.exit("the focus landed on %r" % bad[:10])
PYTHON
echo "1 passed, 0 failed"
