#!/usr/bin/env bash
# Opens the real calculator on an X server of its own at a scale that
# arrives by ROUTE, and checks through AT-SPI that every rectangle it tells
# an assistive technology is where the control is drawn (screen_extents.py).
#   screen_extents.sh PROGRAM SCALE ROUTE KEY_PLACES SCREENSHOTS
# ROUTE: factor (QT_SCALE_FACTOR), xsettings (xsettingsd publishing
# Xft/DPI, as GNOME's and Xfce's settings services do) or xrdb (Xft.dpi in
# the X resources, as KDE and a plain X session set it). SCREENSHOTS is a
# folder for the two screenshots of the "5" key.
# Exits 77 (skipped) when a tool it needs is missing.
set -euo pipefail
program=$1 scale=$2 route=$3 places=$4 screenshots=$5
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

# shellcheck source=SCRIPTDIR/../support/processes.sh
source "$here/../support/processes.sh"
require_tools Xvfb xdotool import convert xprop dbus-run-session
# Debian's own Python, which has the AT-SPI bindings (python3-gi,
# gir1.2-atspi-2.0), whatever other Python is first on the PATH.
python=/usr/bin/python3
"$python" -c 'import gi; gi.require_version("Atspi", "2.0")' 2>/dev/null || {
    echo "SKIP: Python's AT-SPI bindings are not installed (scripts/deps test installs them)"
    exit "$skip_status"
}
case $route in
xsettings) require_tools xsettingsd ;;
xrdb) require_tools xrdb ;;
esac

# A private session bus, which starts the accessibility bus when asked, and
# a home and runtime folder of the run's own: the accessibility bus puts its
# socket there, and runs side by side would otherwise share one.
if [ -z "${SCREEN_EXTENTS_FOLDER:-}" ]; then
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    mkdir -p "$work/home" "$work/runtime"
    chmod 700 "$work/runtime"
    status=0
    HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" XDG_CACHE_HOME="$work/home/.cache" \
        XDG_CONFIG_HOME="$work/home/.config" SCREEN_EXTENTS_FOLDER="$work" \
        dbus-run-session -- bash "$0" "$@" || status=$?
    exit "$status"
fi

work=$SCREEN_EXTENTS_FOLDER
cleanup() { stop_started; }
trap cleanup EXIT
failure_details() { [ -s "$work/app.log" ] && sed 's/^/program: /' "$work/app.log"; }

start_xvfb "$work" || fail "no X server"
display_up() { xprop -root >/dev/null 2>&1; }
wait_until 10 display_up || fail "the X server on $DISPLAY does not answer"

# The desktop's DPI for the scale, as the settings services write it.
dpi=$(awk -v s="$scale" 'BEGIN { printf "%d", s * 96 + 0.5 }')
scale_env=()
case $route in
factor) scale_env=(QT_SCALE_FACTOR="$scale") ;;
xsettings)
    echo "Xft/DPI $((dpi * 1024))" >"$work/xsettingsd.conf"
    start_in_background "$work/xsettingsd.log" xsettingsd -c "$work/xsettingsd.conf"
    owns() { grep -q "Took ownership of selection" "$work/xsettingsd.log" 2>/dev/null; }
    wait_until 5 owns || fail "xsettingsd did not take the settings selection: $(cat "$work/xsettingsd.log")"
    ;;
xrdb) echo "Xft.dpi: $dpi" | xrdb -merge ;;
*) fail "unknown route $route" ;;
esac

"$places" >"$work/places"
start_in_background "$work/app.log" env QT_QPA_PLATFORM=xcb \
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "${scale_env[@]}" "$program"
app_pid=$started_pid

window=""
window_or_gone() {
    window=$(calculator_windows | head -n1 || true)
    [ -n "$window" ] || gone "$app_pid"
}
wait_until 10 window_or_gone || fail "no calculator window appeared"
[ -n "$window" ] || fail "the program exited before showing its window"
# Away from the screen's corner, so that a place scaled from the wrong
# origin shows.
xdotool windowmove --sync "$window" 37 23 2>/dev/null || xdotool windowmove "$window" 37 23
sleep 0.3

mkdir -p "$screenshots"
"$python" "$here/screen_extents.py" "$app_pid" "$scale" "$work/places" "$screenshots" || fail "the rectangles told are not the ones drawn"
