#!/usr/bin/env bash
# Opens the real calculator on GNOME's mutter, nested in an Xvfb with one
# monitor at scale 2 and no X settings service, as GNOME is before its
# settings service has published the scale, and checks the window's size in
# Xwayland's pixels:
#   compositor_scale.sh EXPECTED XFT_DPI PROGRAM [ARGUMENT...]
# EXPECTED is the size, WIDTHxHEIGHT, the window must have. With XFT_DPI
# other than "-", an X settings service (xsettingsd) publishes that Xft/DPI
# before the program starts, as GNOME's does once it runs. A screenshot of
# the compositor's window goes to CALCULATOR_SHOTS, where that is set.
set -euo pipefail
expected=$1 xft_dpi=$2
shift 2

# shellcheck source=SCRIPTDIR/../support/processes.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/processes.sh"
require_tools --or-fail mutter Xwayland dbus-daemon Xvfb xdotool xprop
title=$(project_setting CALCULATOR_WINDOW_TITLE)

work=$(mktemp -d)
cleanup() {
    stop_started
    rm -rf "$work"
}
trap cleanup EXIT
failure_details() {
    [ -s "$work/compositor.log" ] && sed 's/^/compositor: /' "$work/compositor.log" | tail -n 15
    [ -s "$work/app.log" ] && sed 's/^/program: /' "$work/app.log" | tail -n 30
}
mkdir -m 700 "$work/runtime" "$work/home"
export XDG_RUNTIME_DIR="$work/runtime"
socket=calculator-scale
start_xvfb "$work" || fail "no X server for the compositor"
host_display=$DISPLAY
unset DISPLAY

start_in_background "$work/bus.log" dbus-daemon --session --nofork --print-address=1
wait_until 10 filled_or_gone "$work/bus.log" "$started_pid" || true
bus=$(head -n1 "$work/bus.log")
[ -n "$bus" ] || fail "no session bus for mutter"
start_in_background "$work/compositor.log" env HOME="$work/home" DBUS_SESSION_BUS_ADDRESS="$bus" \
    DISPLAY="$host_display" MUTTER_DEBUG_DUMMY_MODE_SPECS=1600x1200 MUTTER_DEBUG_DUMMY_MONITOR_SCALES=2 \
    mutter --nested --wayland --wayland-display="$socket"
compositor_pid=$started_pid
client_display=""
x_display() {
    client_display=$(sed -n 's/.*Using public X11 display \(:[0-9]*\),.*/\1/p' "$work/compositor.log")
    [ -n "$client_display" ] || gone "$compositor_pid"
}
wait_until 20 x_display || true
[ -n "$client_display" ] || fail "mutter started no Xwayland"
client_auth=$(find "$XDG_RUNTIME_DIR" -maxdepth 1 -name '.mutter-Xwaylandauth.*' | head -n1)
socket_or_gone() { [ -S "$XDG_RUNTIME_DIR/$socket" ] || gone "$compositor_pid"; }
wait_until 20 socket_or_gone || true
[ -S "$XDG_RUNTIME_DIR/$socket" ] || fail "mutter opened no Wayland socket"
client() { DISPLAY=$client_display XAUTHORITY=$client_auth "$@"; }

if [ "$xft_dpi" != - ]; then
    require_tools --or-fail xsettingsd
    echo "Xft/DPI $xft_dpi" >"$work/xsettingsd.conf"
    start_in_background "$work/xsettingsd.log" client xsettingsd -c "$work/xsettingsd.conf"
    owns() { grep -q "Took ownership of selection" "$work/xsettingsd.log" 2>/dev/null; }
    wait_until 10 owns || fail "xsettingsd did not take the settings selection: $(cat "$work/xsettingsd.log")"
fi

start_in_background "$work/app.log" env -u QT_QPA_PLATFORM -u WAYLAND_SOCKET XDG_SESSION_TYPE=wayland \
    WAYLAND_DISPLAY="$socket" DISPLAY="$client_display" XAUTHORITY="$client_auth" "$@"
app_pid=$started_pid
window=""
window_or_gone() {
    window=$(client xdotool search --onlyvisible --name "^$title\$" 2>/dev/null | head -n1 || true)
    [ -n "$window" ] || gone "$app_pid"
}
wait_until 20 window_or_gone || true
[ -n "$window" ] || fail "no window titled \"$title\" on Xwayland"
# The size it is mapped with, its first frame's.
eval "$(client xdotool getwindowgeometry --shell "$window")"
if [ -n "${CALCULATOR_SHOTS:-}" ]; then
    mkdir -p "$CALCULATOR_SHOTS"
    sleep 0.5
    DISPLAY=$host_display import -window root "$CALCULATOR_SHOTS/mutter-scale2-dpi${xft_dpi/-/none}-$expected.png" 2>/dev/null || true
fi
[ "${WIDTH}x$HEIGHT" = "$expected" ] || fail "the window is ${WIDTH}x$HEIGHT on mutter at scale 2, not $expected"
