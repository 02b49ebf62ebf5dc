#!/usr/bin/env bash
# Opens the real calculator on an X server of its own at a scale that
# arrives by ROUTE, and checks through AT-SPI that every rectangle it tells
# an assistive technology is where the control is drawn (screen_extents.py).
#   screen_extents.sh PROGRAM SCALE ROUTE KEY_PLACES SCREENSHOTS
# ROUTE: factor (QT_SCALE_FACTOR), xsettings (xsettingsd publishing
# Xft/DPI, as GNOME's and Xfce's settings services do) or xrdb (Xft.dpi in
# the X resources, as KDE and a plain X session set it). SCREENSHOTS is a
# folder for the two screenshots of the "5" key.
# ROUTE xsettings-change or xrdb-change opens the calculator at 100 % and
# sets the scale by that route while it runs, there and back and there
# again; after each change the window must be the size of one opened at
# that scale, and look the same: pixel for pixel through XSETTINGS, which
# Qt takes up itself; through Xft.dpi, and (xsettings-change's last
# change) through XSETTINGS from a settings service started again, neither
# of which Qt takes up, which the window makes up for alone,
# with the style's thin lines left thin, no more than a few hundredths of
# its pixels apart, the backdrop above the keys the same to the pixel and
# the "5" key's digit the same size. ROUTE
# factor-change does it through XSETTINGS with QT_SCALE_FACTOR=0.75, which
# Qt puts on top of the desktop's scale, as it does at start; ROUTE
# chosen-change with QT_ENABLE_HIGHDPI_SCALING=0, Qt's scaling turned off:
# the window must stay as it opened, at 100 % (opened at 192 DPI, Qt
# would make only its text larger). The screenshots are kept in
# SCREENSHOTS too.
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
change=false
base=$route
case $route in
*-change) change=true base=${route%-change} ;;
esac
case $base in chosen | factor) [ "$change" = true ] && base=xsettings ;; esac
case $base in
xsettings) require_tools xsettingsd compare ;;
xrdb) require_tools xrdb compare ;;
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
xsettingsd_pid=""
# Sets the desktop's DPI by the route, and waits until it is published.
set_dpi() {
    case $base in
    xsettings)
        echo "Xft/DPI $(($1 * 1024))" >"$work/xsettingsd.conf"
        if [ -n "$xsettingsd_pid" ] && [ "${2:-}" = restarted ]; then
            # A settings service that restarts: another owner, with the new DPI.
            stop "$xsettingsd_pid"
            xsettingsd_pid=""
            : >"$work/xsettingsd.log"
        fi
        if [ -z "$xsettingsd_pid" ]; then
            start_in_background "$work/xsettingsd.log" xsettingsd -c "$work/xsettingsd.conf"
            xsettingsd_pid=$started_pid
            owns() { grep -q "Took ownership of selection" "$work/xsettingsd.log" 2>/dev/null; }
            wait_until 5 owns || fail "xsettingsd did not take the settings selection: $(cat "$work/xsettingsd.log")"
        else
            # xsettingsd reads its file again on SIGHUP.
            kill -HUP "$xsettingsd_pid"
            sleep 0.3
        fi
        ;;
    xrdb) echo "Xft.dpi: $1" | xrdb -merge ;;
    esac
}
case $route in
factor) scale_env=(QT_SCALE_FACTOR="$scale") ;;
xsettings | xrdb) set_dpi "$dpi" ;;
factor-change) scale_env=(QT_SCALE_FACTOR=0.75) ;;
chosen-change) scale_env=(QT_ENABLE_HIGHDPI_SCALING=0) ;;
*-change) ;;
*) fail "unknown route $route" ;;
esac

"$places" >"$work/places"
mkdir -p "$screenshots"
app_pid=""
window=""
window_or_gone() {
    window=$(calculator_windows | head -n1 || true)
    [ -n "$window" ] || gone "$app_pid"
}
open_calculator() {
    start_in_background "$work/app.log" env QT_QPA_PLATFORM=xcb \
        QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "${scale_env[@]}" "$program"
    app_pid=$started_pid
    window=""
    wait_until 10 window_or_gone || fail "no calculator window appeared"
    [ -n "$window" ] || fail "the program exited before showing its window"
    # Its first frame drawn.
    sleep 0.5
}
size_of() { xdotool getwindowgeometry "$1" | awk '/Geometry:/ { print $2 }'; }

if $change; then
    # What a calculator opened at each scale looks like, to hold the
    # changed one against.
    for at in "$dpi" 96; do
        set_dpi "$at"
        open_calculator
        import -window "$window" "$screenshots/opened-at-$at.png"
        size_of "$window" >"$work/size-$at"
        stop "$app_pid"
    done
    open_calculator
    # Changed by the route to DPI, the window must become what opening at
    # it gives.
    changed_to() {
        local at=$1 want
        set_dpi "$at" "${2:-}"
        [ "$route" = chosen-change ] && at=96
        want=$(cat "$work/size-$at")
        has_size() { [ "$(size_of "$window")" = "$want" ]; }
        wait_until 5 has_size || fail "at $at DPI the window is $(size_of "$window"), opened at it $want"
        sleep 0.5
        local shot="$screenshots/changed-to-$1.png" opened="$screenshots/opened-at-$at.png"
        import -window "$window" "$shot"
        local apart total
        total=$(identify -format '%[fx:w*h]' "$opened")
        # Qt takes up no Xft/DPI from a settings service started after it.
        if { [ "$base" = xrdb ] || [ "${2:-}" = restarted ]; } && [ "$at" != 96 ]; then
            apart=$(compare -metric AE -fuzz 25% "$shot" "$opened" null: 2>&1 || true)
            [ "$apart" -le $((total * 3 / 100)) ] ||
                fail "at $at DPI $apart of $total pixels differ from a window opened at it"
            local key digit_changed digit_opened
            key=$(awk -v s="$scale" '$1 == "5" { printf "%dx%d+%d+%d", $4 * s + 0.5, $5 * s + 0.5, $2 * s + 0.5, $3 * s + 0.5 }' "$work/places")
            digit() { convert "$1" -crop "$key" +repage -colorspace gray -threshold 40% -negate -format %@ info:; }
            # The backdrop between the panel's border and the top row of
            # keys, drawn from the same rendering, is the same to the pixel.
            local backdrop backdrop_apart
            backdrop=$(awk -v s="$scale" '$1 == "7" { l = $2; t = $3 } $1 == "9" { r = $2 + $4 }
                END { printf "%dx%d+%d+%d", (r - l) * s + 0.5, 10 * s + 0.5, l * s + 0.5, (t - 12) * s + 0.5 }' "$work/places")
            backdrop_apart=$(compare -metric AE "${shot}[$backdrop]" "${opened}[$backdrop]" null: 2>&1 || true)
            [ "$backdrop_apart" = 0 ] ||
                fail "at $at DPI $backdrop_apart pixels of the backdrop ($backdrop) differ from a window opened at it"
            digit_changed=$(digit "$shot") digit_opened=$(digit "$opened")
            # Hinted apart at most a pixel each way.
            awk -v a="${digit_changed%%+*}" -v b="${digit_opened%%+*}" 'BEGIN {
                split(a, x, "x"); split(b, y, "x")
                exit !((x[1] - y[1])^2 <= 1 && (x[2] - y[2])^2 <= 1) }' ||
                fail "at $at DPI the 5 key's digit is $digit_changed, opened at it $digit_opened"
        else
            apart=$(compare -metric AE "$shot" "$opened" null: 2>&1 || true)
            [ "$apart" = 0 ] || fail "at $at DPI $apart of $total pixels differ from a window opened at it"
        fi
        echo "ok   changed to $1 DPI: $(size_of "$window"), $apart of $total pixels apart from one opened at it"
    }
    changed_to "$dpi"
    changed_to 96
    # Through XSETTINGS, by a settings service started again.
    if [ "$route" = xsettings-change ]; then changed_to "$dpi" restarted; else changed_to "$dpi"; fi
    # The rectangles below are told at the scale the window now has.
    case $route in
    chosen-change) scale=1 ;;
    factor-change) scale=$(awk -v s="$scale" 'BEGIN { print s * 0.75 }') ;;
    esac
fi
[ -n "$window" ] || open_calculator
# Away from the screen's corner, so that a place scaled from the wrong
# origin shows.
xdotool windowmove --sync "$window" 37 23 2>/dev/null || xdotool windowmove "$window" 37 23
sleep 0.3

"$python" "$here/screen_extents.py" "$app_pid" "$scale" "$work/places" "$screenshots" || fail "the rectangles told are not the ones drawn"
