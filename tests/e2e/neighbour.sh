#!/usr/bin/env bash
# Another user of the computer, made for the test (useradd, as root). In a data folder anybody can
# write (mode 0777, no sticky bit) the other user puts a link at the game's record of copies, which
# the game writes just after its first picture: the player's private file it points to stays as it
# was, and the game says once that it wrote nothing there. Then a player whose HOME is unset: the
# game plays in the account's own home, not at the top of the disk.
source "$(dirname "$0")/lib.bash"
need_tools
if [ "$(id -u)" != 0 ]; then
    if [ -n "${CI:-}" ] || [ -n "${YAMS_E2E_REQUIRED:-}" ]; then fail "a second user is made only as root"; fi
    echo "SKIP: a second user is made only as root"
    exit 77
fi
command -v useradd >/dev/null && command -v setpriv >/dev/null || fail "useradd or setpriv is missing"
NEIGHBOUR="yamsn$$"
NHOME="$(mktemp -d)"
useradd --no-create-home --home-dir "$NHOME" --shell /usr/sbin/nologin "$NEIGHBOUR" || fail "useradd failed"
chown "$NEIGHBOUR:" "$NHOME"
trap 'cleanup; userdel "$NEIGHBOUR" || true; rm -rf "$NHOME" "/tmp/runtime-$NEIGHBOUR"' EXIT
# A bus address that leads nowhere: without one, Qt starts a session bus that outlives the game
# (and, for the other user, keeps the user from being removed).
export DBUS_SESSION_BUS_ADDRESS="unix:path=$NHOME/no-bus"
as_neighbour() { setpriv --reuid="$NEIGHBOUR" --regid="$NEIGHBOUR" --clear-groups "$@"; }
start_xvfb

# ---- A link another user put in an open folder.
WORK="$(mktemp -d)"
cp "$YAMS_DATA"/* "$WORK"/
printf '000000\r\n' > "$WORK/Scores.txt"
chmod 0777 "$WORK"
PRIVATE="$SETTINGS/private"
mkdir -m 0700 "$PRIVATE"
printf 'mes notes\n' > "$PRIVATE/notes"
chmod 0600 "$PRIVATE/notes"
as_neighbour ln -s "$PRIVATE/notes" "$WORK/.yams-copies.sha256" || fail "the other user could not put a link"
[ "$(stat -c %U "$WORK/.yams-copies.sha256")" = "$NEIGHBOUR" ] || fail "the link is not the other user's"
launch_in "$WORK" "$WORK/yams.log" --data-dir "$WORK"
# The record is written after the first picture: the game says it wrote nothing, or the file changed.
for _ in $(seq 600); do
    grep -q 'yams-copies.sha256 : ' "$WORK/yams.log" && break
    [ "$(cat "$PRIVATE/notes")" = "mes notes" ] || break
    sleep 0.1
done
[ "$(cat "$PRIVATE/notes")" = "mes notes" ] || fail "the player's private file was written through the other user's link"
grep -q 'yams-copies.sha256 : un lien qui n.est pas sûr' "$WORK/yams.log" || { cat "$WORK/yams.log" >&2; fail "nothing said of the link"; }
[ "$(grep -c 'yams-copies.sha256' "$WORK/yams.log")" = 1 ] || fail "the link was said more than once"
[ -L "$WORK/.yams-copies.sha256" ] || fail "the link was replaced"
kill "$YAMS_PID"; wait "$YAMS_PID" 2>/dev/null || true; YAMS_PID=""

# ---- HOME unset: the account's home.
# The other user plays a copy of the game and its shipped files: the build may lie in a folder
# only its owner can enter (a clone in a fresh temporary folder is one).
mkdir "$NHOME/game"
cp "$YAMS_BIN" "$NHOME/game/yams"
cp -r "$YAMS_DATA" "$NHOME/game/data"
chmod -R a+rX "$NHOME/game"
[ -e /.local/share/yams ] && before_top=1 || before_top=0
(cd "$NHOME" && exec setpriv --reuid="$NEIGHBOUR" --regid="$NEIGHBOUR" --clear-groups \
    env -u HOME -u XDG_DATA_HOME -u XDG_CONFIG_HOME -u XDG_CACHE_HOME -u XDG_RUNTIME_DIR "$NHOME/game/yams" \
    >"$SETTINGS/home.log" 2>&1) &
YAMS_PID=$!
WIN="$(find_window --name '^Form1$')"
[ -n "$WIN" ] || { cat "$SETTINGS/home.log" >&2; wait_box && fail "a box came up with HOME unset"; fail "no window with HOME unset"; }
for _ in $(seq 50); do [ -f "$NHOME/.local/share/yams/Scores.txt" ] && break; sleep 0.1; done
[ -f "$NHOME/.local/share/yams/Scores.txt" ] || fail "no data folder in the account's home: $(find "$NHOME" | head)"
[ "$before_top" = 1 ] || [ ! -e /.local/share/yams ] || fail "a data folder was made at /.local/share/yams"
grep -q "error creating runtime" "$SETTINGS/home.log" && { cat "$SETTINGS/home.log" >&2; fail "the runtime folder could not be made"; }
echo "1 passed, 0 failed"
