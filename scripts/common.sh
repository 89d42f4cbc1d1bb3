# Shared by ./play and ./run-tests: install what is missing, then configure and build.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_PACKAGES=(g++ cmake make qt6-base-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n fonts-comic-neue fonts-wine)

# Installs the Debian packages given that are not installed yet; a first argument
# --no-install-recommends leaves their recommendations out.
ensure_packages() {
    local options=()
    if [ "${1:-}" = --no-install-recommends ]; then options=("$1"); shift; fi
    local missing=()
    for pkg in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$pkg")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        if command -v sudo >/dev/null 2>&1; then
            sudo=(sudo)
        else
            echo "Missing packages: ${missing[*]}" >&2
            echo "Install them as root with:" >&2
            echo "  apt-get update && apt-get install -y ${missing[*]}" >&2
            exit 1
        fi
    fi
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq "${options[@]}" "${missing[@]}"
}

# Configures and builds the given build directory; YAMS_TARGET limits the build to one target.
# CMake arguments given here reach an existing build directory too.
build_in() {
    local dir="$1"; shift
    local first=()
    [ -f "$dir/CMakeCache.txt" ] || first=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
    cmake -S "$ROOT" -B "$dir" "${first[@]}" "$@" >/dev/null
    cmake --build "$dir" -j"$(nproc)" ${YAMS_TARGET:+--target "$YAMS_TARGET"}
}

# For the benchmarks: a private Xvfb (1024x768x24 unless a screen is given, no TCP) on a display
# number it finds free, in xvfb_pid and display; its log in DIR/xvfb.log. Without -noreset it would
# reset whenever its last client leaves, between two launches, and refuse the next one while it does.
start_xvfb() {
    local dir="$1" screen="${2:-1024x768x24}"
    Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset 3>"$dir/display" >"$dir/xvfb.log" 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 100); do
        [ -s "$dir/display" ] && break
        kill -0 "$xvfb_pid" 2>/dev/null || break
        sleep 0.1
    done
    [ -s "$dir/display" ] || { cat "$dir/xvfb.log" >&2; return 1; }
    display=":$(tr -d '[:space:]' <"$dir/display")"
}
