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

# The English man page speaks of the English game: its columns as it heads them, and its three
# opponents; "+|text" must be in it, "-|word" must not (a word of the French game, or the one
# opponent it once had). Its lines are joined, so a sentence is found wherever it wraps.
MAN_EN="$(zcat "$T/root/usr/share/man/man6/yams.6.gz" | tr '\n' ' ')"
english_man=(
    '+|("YOU")'
    '+|"PAL"'
    '+|("Computer")'
    '+|("Expert")'
    '+|("A pal")'
    '-|MOI'
    '-|AMI'
    '-|played by one person'
    '-|the computer plays its own turn'
)
for row in "${english_man[@]}"; do
    if [ "${row%%|*}" = + ]; then
        grep -qF -- "${row#*|}" <<<"$MAN_EN" || fail "the English man page does not say ${row#*|}"
    else
        ! grep -qwF -- "${row#*|}" <<<"$MAN_EN" || fail "the English man page says ${row#*|}"
    fi
done

# Every key of the window's table, app/Keys.cpp, is listed in both man pages and both help pages:
# "the keys of one entry|English man|French man|English help|French help", each a pattern of the
# line that lists it.
key_rows=(
    'Key_Space|^\.B Space$|^\.B Espace$|<li><b>Space</b>|<li><b>Espace</b>'
    'Key_1 Key_2 Key_3 Key_4 Key_5|^\.BR 1 " to " 5$|^\.BR 1 " à " 5$|<li><b>1</b> to <b>5</b>|<li><b>1</b> à <b>5</b>'
    'Key_Return Key_Enter|^\.BR Return " or " Enter$|^\.B Entrée$|<li><b>Enter</b>|<li><b>Entrée</b>'
    'Key_Up Key_Down Key_Left Key_Right|^\.B Arrow keys$|^\.B Flèches$|<li><b>Arrows</b>|<li><b>Flèches</b>'
    'Key_S|^\.B S$|^\.B S$|<li><b>S</b>|<li><b>S</b>'
    'Key_Escape|\\fBEscape\\fR closes it|\\fBÉchap\\fR le ferme|<b>Escape</b> closes it|<b>Échap</b> le ferme'
    'Key_F1|^\.B F1$|^\.B F1$|<li><b>F1</b>|<li><b>F1</b>'
    'Key_T|^\.B T$|^\.B T$|<li><b>T</b>|<li><b>T</b>'
    'Key_V|^\.B V$|^\.B V$|<li><b>V</b>|<li><b>V</b>'
    'Key_C|^\.B C$|^\.B C$|<li><b>C</b>|<li><b>C</b>'
    'Key_P|^\.B P$|^\.B P$|<li><b>P</b>|<li><b>P</b>'
    'Key_G|^\.B G$|^\.B G$|<li><b>G</b>|<li><b>G</b>'
    'Key_Z|^\.B Z$|^\.B Z$|<li><b>Z</b>|<li><b>Z</b>'
    'Key_A|^\.B A$|^\.B A$|<li><b>A</b>|<li><b>A</b>'
    'Key_N|^\.B N$|^\.B N$|<li><b>N</b>|<li><b>N</b>'
    'CTRL+Key_Z|^\.B Ctrl\+Z$|^\.B Ctrl\+Z$|<li><b>Ctrl\+Z</b>|<li><b>Ctrl\+Z</b>'
    'Key_R|^\.B R$|^\.B R$|<li><b>R</b>|<li><b>R</b>'
    'Key_L|^\.B L$|^\.B L$|<li><b>L</b>|<li><b>L</b>'
    'Key_O|^\.B O$|^\.B O$|<li><b>O</b>|<li><b>O</b>'
    'Key_Tab Key_Backtab|^\.B Tab$|^\.B Tab$|<li><b>Tab</b>|<li><b>Tab</b>'
    'CTRL+Key_Q|^\.B Ctrl\+Q$|^\.B Ctrl\+Q$|<li><b>Ctrl\+Q</b>|<li><b>Ctrl\+Q</b>'
)
pages=("$T/root/usr/share/man/man6/yams.6.gz" "$T/root/usr/share/man/fr/man6/yams.6.gz"
       "$T/root/usr/share/games/yams/Talvane.en.html" "$T/root/usr/share/games/yams/Talvane.html")
listed=()
for row in "${key_rows[@]}"; do
    IFS='|' read -r keys patterns <<<"$row"
    IFS='|' read -r -a patterns <<<"$patterns"
    listed+=($keys)
    for i in 0 1 2 3; do
        grep -qE -- "${patterns[$i]}" <<<"$(zcat -f "${pages[$i]}")" \
            || fail "${pages[$i]##*/share/} does not list $keys (${patterns[$i]})"
    done
done
in_table="$(grep -oE '\{(Qt::CTRL \| )?Qt::Key_[A-Za-z0-9]+' "$(dirname "$0")/../../app/Keys.cpp" \
            | sed -E 's/^\{//; s/Qt::CTRL \| /CTRL+/; s/Qt:://' | LC_ALL=C sort)"
[ -n "$in_table" ] || fail "no key read in app/Keys.cpp"
[ "$in_table" = "$(printf '%s\n' "${listed[@]}" | LC_ALL=C sort)" ] || fail "the pages list other keys than app/Keys.cpp:
$(diff <(printf '%s\n' "${listed[@]}" | LC_ALL=C sort) <(echo "$in_table"))"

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
