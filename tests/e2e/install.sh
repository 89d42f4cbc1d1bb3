#!/usr/bin/env bash
# The game as a player installs it: the install rules, the desktop entry and the metainfo checked
# by Debian's validators, the .deb checked by lintian and unpacked into a temporary root, and that
# game started as a new player would, from a folder that has nothing to do with it.
source "$(dirname "$0")/lib.bash"
need_tools
for tool in cmake cpack dpkg-deb lintian desktop-file-validate appstreamcli; do
    command -v "$tool" >/dev/null 2>&1 && continue
    if [ -n "${CI:-}" ] || [ -n "${YAMS_E2E_REQUIRED:-}" ]; then fail "missing $tool"; fi
    echo "SKIP: missing $tool"; exit 77
done
BUILD="$(dirname "$YAMS_BIN")"
ID=org.example.Yams
T="$(mktemp -d)"
trap 'cleanup; rm -rf "$T"' EXIT

# Installed under any prefix: exactly these files.
cmake --install "$BUILD" --prefix "$T/prefix" >/dev/null
expected="games/yams
share/applications/$ID.desktop
share/doc/yams/changelog.Debian.gz
share/doc/yams/copyright
$(for f in 1 2 3 4 5 6; do echo "share/games/yams/$f.BMP"; echo "share/games/yams/$f@2x.BMP"; done)
share/games/yams/APropos.html
share/games/yams/APropos.en.html
share/games/yams/Talvane.html
share/games/yams/Talvane.en.html
$(for s in 128 16 256 32 48 64; do echo "share/icons/hicolor/${s}x${s}/apps/$ID.png"; done)
share/man/fr/man6/yams.6.gz
share/man/man6/yams.6.gz
share/metainfo/$ID.metainfo.xml"
installed="$(cd "$T/prefix" && find . -type f | sed 's|^\./||' | LC_ALL=C sort)"
[ "$installed" = "$(LC_ALL=C sort <<<"$expected")" ] || fail "installed files differ:
$(diff <(LC_ALL=C sort <<<"$expected") <(echo "$installed"))"
desktop-file-validate "$T/prefix/share/applications/$ID.desktop" || fail "desktop entry"
appstreamcli validate --no-net "$T/prefix/share/metainfo/$ID.metainfo.xml" >"$T/appstream.log" 2>&1 \
    || { cat "$T/appstream.log"; fail "metainfo"; }
[ "$("$T/prefix/games/yams" --version)" = "yams 1.0.0" ] || fail "version: $("$T/prefix/games/yams" --version)"

# The package: lintian finds no error in it.
(cd "$BUILD" && cpack -G DEB -B "$T/deb" >"$T/cpack.log" 2>&1) || { cat "$T/cpack.log"; fail "cpack"; }
DEB="$(ls "$T"/deb/yams_1.0.0-1_*.deb)"
lintian "$DEB" >"$T/lintian.log" 2>&1 || true
cat "$T/lintian.log"
! grep -q '^E:' "$T/lintian.log" || fail "lintian reports errors"
dpkg-deb -x "$DEB" "$T/root"
# The man pages give the data folder where the package puts it.
for page in man6/yams.6.gz fr/man6/yams.6.gz; do
    zgrep -q '^\.I /usr/share/games/yams/$' "$T/root/usr/share/man/$page" || fail "$page does not name /usr/share/games/yams/"
done
dpkg-deb -f "$DEB" Recommends | grep -qw xdg-utils || fail "xdg-utils is not recommended: $(dpkg-deb -f "$DEB" Recommends)"

# A new player: a fresh home, started from elsewhere.
export HOME="$T/home"
export XDG_DATA_HOME="$HOME/.local/share"
mkdir -p "$HOME" "$T/elsewhere"
start_xvfb
YAMS_BIN="$T/root/usr/games/yams"
launch_in "$T/elsewhere" "$T/first.log"
! wait_box none 15 || fail "a message box greets a new player"
DATA="$XDG_DATA_HOME/yams"
[ "$(od -An -c "$DATA/Scores.txt" | tr -s ' ')" = " 0 0 0 0 0 0 \r \n" ] || fail "Scores.txt: $(od -c "$DATA/Scores.txt")"
for f in 1 2 3 4 5 6; do [ -f "$DATA/$f.BMP" ] || fail "no $f.BMP in the data folder"; done
xprop -id "$WIN" WM_CLASS | grep -q '"yams"' || fail "WM_CLASS: $(xprop -id "$WIN" WM_CLASS)"
window_geometry
SHOTS="${YAMS_E2E_SHOTS:-$T}"
screenshot "$SHOTS/installed-start.png"
click_at 596 523          # "Lancer les Dés"
n="$(count_landed_dice "$SHOTS/installed-start.png" "$SHOTS/installed-throw.png")"
[ "$n" = 5 ] || fail "after the first throw $n dice lie on the tray"
! wait_box none 15 || fail "a die face could not be read"

# A second start on the same folder brings the open game to the front and leaves, without a box.
rc=0
(cd "$T/elsewhere" && timeout 20 "$YAMS_BIN" >"$T/second.log" 2>&1) || rc=$?
[ "$rc" = 0 ] || { cat "$T/second.log"; fail "the second start exited $rc"; }
! wait_box none 5 || fail "a box came up for a second start"
kill -0 "$YAMS_PID" || fail "the first game ended"
echo "1 passed, 0 failed"
