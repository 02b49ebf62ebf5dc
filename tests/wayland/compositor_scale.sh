#!/usr/bin/env bash
# Opens the real calculator on a desktop nested in an Xvfb with one output at
# scale 2 and no X settings service, as GNOME is before its settings service
# has published the scale, and checks where the window opens and its size:
#   compositor_scale.sh DESKTOP EXPECTED XFT_DPI PROGRAM [ARGUMENT...]
# DESKTOP is mutter, which lays Xwayland out in the output's pixels, or
# weston, which enlarges X windows to the scale itself. EXPECTED is the size,
# WIDTHxHEIGHT, of the window on Xwayland in its pixels, or "wayland" for a
# window opened on Wayland itself. With XFT_DPI
# other than "-", an X settings service (xsettingsd) publishes that Xft/DPI
# before the program starts, as GNOME's does once it runs; with
# "later:XFT_DPI", once the window has opened, and the window must keep its
# size. A screenshot of
# the compositor's window goes to CALCULATOR_SHOTS, where that is set.
set -euo pipefail
desktop=$1 expected=$2 xft_dpi=$3
shift 3

# The compositor's start, and the helpers of tests/support/processes.sh.
# shellcheck source=SCRIPTDIR/compositor.sh
source "$(dirname "${BASH_SOURCE[0]}")/compositor.sh"
require_tools --or-fail "$desktop" Xwayland dbus-daemon Xvfb xdotool xprop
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

case $desktop in
mutter) start_compositor mutter 1600x1200 2 "$socket" "$host_display" "$work" ;;
weston) start_compositor weston-xwayland 400x300 2 "$socket" "$host_display" "$work" ;;
*) fail "unknown desktop $desktop" ;;
esac
client() { DISPLAY=$client_display XAUTHORITY=$client_auth "$@"; }

publish_dpi() {
    require_tools --or-fail xsettingsd
    echo "Xft/DPI $1" >"$work/xsettingsd.conf"
    start_in_background "$work/xsettingsd.log" client xsettingsd -c "$work/xsettingsd.conf"
    owns() { grep -q "Took ownership of selection" "$work/xsettingsd.log" 2>/dev/null; }
    wait_until 10 owns || fail "xsettingsd did not take the settings selection: $(cat "$work/xsettingsd.log")"
}
case $xft_dpi in
- | later:*) ;;
*) publish_dpi "$xft_dpi" ;;
esac

start_in_background "$work/app.log" env -u QT_QPA_PLATFORM -u WAYLAND_SOCKET XDG_SESSION_TYPE=wayland \
    QT_LOGGING_RULES=calculator.platform.debug=true WAYLAND_DISPLAY="$socket" DISPLAY="$client_display" \
    XAUTHORITY="$client_auth" "$@"
app_pid=$started_pid
opened() { grep -q 'Qt opened platform' "$work/app.log" 2>/dev/null || gone "$app_pid"; }
wait_until 20 opened || true
platform=$(sed -n 's/.*Qt opened platform "\(.*\)"/\1/p' "$work/app.log")
[ -n "$platform" ] || fail "the program did not start Qt"
! grep -q 'compositor had not answered' "$work/app.log" ||
    fail "$desktop did not answer the program's probe in time, and the program went through X unscaled: the machine was too slow for this test"
shot() {
    if [ -n "${CALCULATOR_SHOTS:-}" ]; then
        mkdir -p "$CALCULATOR_SHOTS"
        sleep 0.5
        DISPLAY=$host_display import -window root "$CALCULATOR_SHOTS/$desktop-scale2-dpi${xft_dpi/-/none}-$expected.png" \
            2>/dev/null || true
    fi
}
if [ "$expected" = wayland ]; then
    shot
    [ "$platform" = wayland ] || fail "the program opened on $platform on $desktop at scale 2, not on Wayland"
    exit 0
fi
[ "$platform" = xcb ] || fail "the program opened on $platform on $desktop at scale 2, not on X"
window=""
window_or_gone() {
    window=$(client xdotool search --onlyvisible --name "^$title\$" 2>/dev/null | head -n1 || true)
    [ -n "$window" ] || gone "$app_pid"
}
wait_until 20 window_or_gone || true
[ -n "$window" ] || fail "no window titled \"$title\" on Xwayland"
# The size it is mapped with, its first frame's.
eval "$(client xdotool getwindowgeometry --shell "$window")"
shot
[ "${WIDTH}x$HEIGHT" = "$expected" ] || fail "the window is ${WIDTH}x$HEIGHT on $desktop at scale 2, not $expected"
if [[ $xft_dpi == later:* ]]; then
    # GNOME's settings service, come after the window opened, says the
    # scale the compositor had already given: the window stays as it is.
    publish_dpi "${xft_dpi#later:}"
    followed() { grep -q "the desktop's DPI is now" "$work/app.log" 2>/dev/null || gone "$app_pid"; }
    wait_until 20 followed || fail "the program did not take up the X settings published after it opened"
    resized() {
        eval "$(client xdotool getwindowgeometry --shell "$window")"
        [ "${WIDTH}x$HEIGHT" != "$expected" ]
    }
    ! wait_until 2 resized || fail "the window became ${WIDTH}x$HEIGHT once the X settings said the compositor's scale, not $expected"
fi
