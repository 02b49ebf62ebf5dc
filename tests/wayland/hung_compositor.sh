#!/usr/bin/env bash
# Starts the real calculator where WAYLAND_DISPLAY names a hung compositor:
# a socket that takes every connection and never answers. With an X server
# at DISPLAY, the window must come up there, and the program must say why it
# went there (QT_LOGGING_RULES); with none, the program must end with status
# 1 and one line on stderr, where Qt alone would wait forever and print
# nothing.
#   hung_compositor.sh SECONDS PROGRAM
set -euo pipefail
seconds=$1 program=$2

# shellcheck source=SCRIPTDIR/../support/processes.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/processes.sh"
require_tools --or-fail Xvfb xdotool python3

work=$(mktemp -d)
cleanup() {
    stop_started
    rm -rf "$work"
}
trap cleanup EXIT
failure_details() {
    for log in "$work"/*.log; do sed "s|^|$(basename "$log" .log): |" "$log"; done
}

mkdir -m 700 "$work/runtime"
# As a Wayland session starts its programs, where Qt's own first choice is
# its Wayland plugin.
export XDG_RUNTIME_DIR="$work/runtime" WAYLAND_DISPLAY=hung XDG_SESSION_TYPE=wayland
# The connections are taken and held, never read.
start_in_background "$work/compositor.log" python3 -c '
import socket, sys
listening = socket.socket(socket.AF_UNIX)
listening.bind(sys.argv[1])
listening.listen(8)
held = []
while True:
    held.append(listening.accept()[0])
' "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY"
compositor_pid=$started_pid
socket_or_gone() { [ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ] || gone "$compositor_pid"; }
wait_until 10 socket_or_gone || true
[ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ] || fail "the hung compositor made no socket"

start_xvfb "$work" || fail "no X server"
start_in_background "$work/app.log" \
    env -u QT_QPA_PLATFORM QT_LOGGING_RULES=calculator.platform.debug=true "$program"
app_pid=$started_pid
window=""
window_or_gone() {
    window=$(calculator_windows | head -n1 || true)
    [ -n "$window" ] || gone "$app_pid"
}
wait_until "$seconds" window_or_gone || fail "no window came up on X within $seconds s"
[ -n "$window" ] || fail "the program exited before showing its window"
grep 'calculator\.platform: platform xcb: ' "$work/app.log" >/dev/null ||
    fail "the program did not say it went through X for the hung compositor"
grep 'calculator\.platform:' "$work/app.log"
stop "$app_pid"

# Nothing else can show the window: the program must not wait for ever.
status=0
env -u DISPLAY -u QT_QPA_PLATFORM timeout "$seconds" "$program" >"$work/alone.log" 2>&1 || status=$?
[ "$status" -ne 124 ] || fail "with no X server, the program still waited after $seconds s"
[ "$status" -eq 1 ] || fail "with no X server, the program ended with status $status, not 1"
[ "$(wc -l <"$work/alone.log")" -eq 1 ] || fail "with no X server, the program did not say why in one line"
grep 'did not answer' "$work/alone.log" >/dev/null || fail "with no X server, the line does not say the compositor did not answer"
sed 's/^/with no X server: /' "$work/alone.log"
