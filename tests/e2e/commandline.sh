#!/usr/bin/env bash
# Every bad command line is told in French with exit code 2 and no window, alike with a display
# and without one; the folder given is never created or filled.
source "$(dirname "$0")/lib.bash"
need_tools
WORK="$(mktemp -d)"
cd "$WORK"

# "arguments|words the message must hold"
cases=(
    "--data-dir=|attend un dossier"
    "--data-dir|--data-dir"
    "-|Argument inattendu"
    "-platform|attend une valeur"
    "-xyz|Option inconnue"
    "partie|Argument inattendu"
    "--data-dir|LATIN1|codage du système"
    # The folder left out, the next option taken for it.
    "--data-dir|--lang|en|--data-dir attend un dossier"
    # Qt's parser speaks the language asked for beside the mistake.
    "--lang|en|-xyz|Unknown option"
    "-xyz|--lang=en|Unknown option"
    # A table that is none, told in the game's language.
    "--table|MOI|L'option --table : Une table compte de 2 à 6 places"
    "--table|MOI,a,b,c,d,e,f|en a 7"
    "--table|Léa,MOI|La première place de la table est la vôtre"
    "--table|MOI,Léa,léa|Deux places portent le nom"
    "--table|MOI,,Paul|n'a pas de nom"
    "--table|--lang|en|L'option --table : elle attend les places de la table."
    "--lang|en|--table|MOI,Paul,expert,Zoé,Léo,Max,Eva|The --table option: A table has 2 to 6 seats"
    "--table|MOI,Léa|partie|Argument inattendu"
)

check() {
    local where="$1" line="$2"
    local words="${line##*|}" args="${line%|*}"
    local -a argv
    IFS='|' read -r -a argv <<<"$args"
    # A folder name with a Latin-1 byte, which a UTF-8 system cannot read as text.
    [ "${argv[1]:-}" = LATIN1 ] && argv[1]="$(printf 'caf\xe9')"
    local rc=0
    timeout 20 "$YAMS_BIN" "${argv[@]}" >"$WORK/out" 2>"$WORK/err" </dev/null || rc=$?
    [ "$rc" = 2 ] || { cat "$WORK/err" >&2; fail "$where: 'yams ${argv[*]}' exited $rc, not 2"; }
    grep -qF -- "$words" "$WORK/err" || { cat "$WORK/err" >&2; fail "$where: 'yams ${argv[*]}' did not say '$words'"; }
    grep -qF "yams --help" "$WORK/err" || fail "$where: 'yams ${argv[*]}' did not point to --help"
}

for line in "${cases[@]}"; do ( unset DISPLAY WAYLAND_DISPLAY; check "without a display" "$line" ); done
# A line that plays, where no display can be reached: said in the game's language, exit code 2,
# nothing made in the folder.
for lang in fr en; do
    rc=0
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 20 "$YAMS_BIN" --lang "$lang" --data-dir "$WORK/jeu" \
        >"$WORK/out" 2>"$WORK/err" </dev/null || rc=$?
    [ "$rc" = 2 ] || { cat "$WORK/err" >&2; fail "no display ($lang): exited $rc, not 2"; }
    words="aucun affichage"; [ "$lang" = en ] && words="no display"
    grep -qF "$words" "$WORK/err" || { cat "$WORK/err" >&2; fail "no display ($lang): did not say '$words'"; }
    [ ! -e "$WORK/jeu" ] || fail "no display ($lang): the folder was made"
done
start_xvfb
for line in "${cases[@]}"; do check "with a display" "$line"; done
# Nothing was made where the game was started.
[ -z "$(ls -A "$WORK" | grep -v -e '^out$' -e '^err$')" ] || fail "files left behind: $(ls -A "$WORK")"

# Qt's own options still reach Qt, and the game answers what is asked beside them.
out="$(env -u DISPLAY "$YAMS_BIN" -platform offscreen --version)" || fail "-platform offscreen --version failed"
[[ "$out" =~ ^yams\ [0-9]+\.[0-9]+\.[0-9]+$ ]] || fail "version beside Qt's option: $out"
echo "1 passed, 0 failed"
