# Sourced first by the tests that read the window through the accessibility bus: each runs again
# inside a D-Bus session of its own, where that bus and its screen reader live and die with it.
if [ -z "${YAMS_IN_SESSION:-}" ]; then
    if ! command -v dbus-run-session >/dev/null 2>&1; then
        [ -n "${CI:-}${YAMS_E2E_REQUIRED:-}" ] && { echo "FAIL: missing dbus-run-session" >&2; exit 1; }
        echo "SKIP: missing dbus-run-session"; exit 77
    fi
    YAMS_IN_SESSION=1 exec dbus-run-session -- bash "$0" "$@"
fi
