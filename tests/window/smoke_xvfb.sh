#!/usr/bin/env bash
# Opens the real calculator on an X server of its own, clicks every key with
# the server's own pointer where the key list puts it, saves a screenshot,
# and reads the readout back through the readout's "Copy" menu and the
# clipboard.
#   smoke_xvfb.sh PROGRAM SCALE SCREENSHOT KEY_PLACES
# KEY_PLACES prints the window's size and each control's place, one a line:
# caption, left, top, width, height in the window's own pixels, then fields
# this script does not need.
# Exits 77 (skipped) when a tool it needs is missing.
set -euo pipefail
program=$1 scale=$2 screenshot=$3 places=$4

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=SCRIPTDIR/../support/processes.sh
source "$here/../support/processes.sh"
require_tools Xvfb xdotool import xclip

work=$(mktemp -d)
cleanup() {
    stop_started
    rm -rf "$work"
}
trap cleanup EXIT

failure_details() { sed 's/^/program: /' "$work/app.log"; }

start_xvfb "$work" || fail "no X server"
mkdir -m 700 "$work/runtime"

# Through scripts/open, as scripts/run opens it, and with no session bus
# from the caller: it gets one of its own that ends with it. Everything
# started for it carries this run's folder in its environment, so that
# what outlives it can be found.
start_in_background "$work/app.log" \
    env -u DBUS_SESSION_BUS_ADDRESS XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=xcb \
    QT_SCALE_FACTOR="$scale" SMOKE_TEST_FOLDER="$work" "$here/../../scripts/open" "$program"
app_pid=$started_pid

window=""
window_or_gone() {
    window=$(calculator_windows | head -n1 || true)
    [ -n "$window" ] || ! kill -0 "$app_pid" 2>/dev/null
}
wait_until 10 window_or_gone || fail "no window titled \"$(project_setting CALCULATOR_WINDOW_TITLE)\" appeared"
[ -n "$window" ] || fail "the program exited before showing its window"
program_pid=$(xdotool getwindowpid "$window")
# Without an address of its own, libdbus would start a bus through
# dbus-launch that stays as long as the display does.
grep -qz '^DBUS_SESSION_BUS_ADDRESS=.' "/proc/$program_pid/environ" ||
    fail "the program was opened without a session bus of its own"

# Device pixels for a point given in the window's own pixels.
at() { echo $(($1 * scale)) $(($2 * scale)); }

declare -A left top width height clicked
every_key=()
while read -r name x y w h _; do
    left[$name]=$x top[$name]=$y width[$name]=$w height[$name]=$h
    case $name in
    window | readout) ;;
    *) every_key+=("$name") ;;
    esac
done < <("$places")

read -r actual_width actual_height < <(xdotool getwindowgeometry --shell "$window" | sed -n 's/^WIDTH=//p; s/^HEIGHT=//p' | paste -sd' ')
expected="$(at "${width[window]}" "${height[window]}")"
[ "$actual_width $actual_height" = "$expected" ] || fail "window is ${actual_width}x${actual_height}, expected ${expected/ /x}"

# Each key is clicked on its last pixel at the bottom right, so a key that
# sits a pixel too far left or up, or is a pixel too narrow or too low, is
# missed, and a swapped key types the wrong thing; either way the readout
# tells.
press() {
    local key
    for key in "$@"; do
        clicked[$key]=1
        # shellcheck disable=SC2046
        xdotool mousemove --window "$window" $(at $((left[$key] + width[$key] - 1)) $((top[$key] + height[$key] - 1))) \
            click 1
    done
}

windows_up() { xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null | wc -l; }
menu_open() { [ "$(windows_up)" -gt 1 ]; }
menu_closed() { [ "$(windows_up)" -le 1 ]; }
clipboard_filled() {
    copied=$(xclip -selection clipboard -o 2>/dev/null || true)
    [ -n "$copied" ]
}

# The readout's whole text, through its right-click menu. The clicks before
# are queued ahead of this one, so the menu shows what they left.
readout() {
    copied=""
    printf '' | xclip -selection clipboard -i
    # shellcheck disable=SC2046
    wait_after 5 menu_open xdotool mousemove --window "$window" \
        $(at $((left[readout] + width[readout] / 2)) $((top[readout] + height[readout] / 2))) click 3 ||
        fail "the readout's menu did not open"
    # The menu opens at the pointer; its only entry lies just below and right.
    wait_after 5 clipboard_filled xdotool mousemove_relative -- $((12 * scale)) $((10 * scale)) click 1 || true
    wait_until 5 menu_closed || true
    echo "$copied"
}

# Chains of keys that together click every key: no two keys could change
# places, nor any key be missed, without one of these readouts changing. A
# key that no check clicks fails the test, so a new key comes with a check
# of its own.
check() {
    local expected=$1 keys=$2 shown
    # shellcheck disable=SC2086
    press $keys
    shown=$(readout)
    [ "$shown" = "$expected" ] || fail "the readout reads \"$shown\" after $keys, expected \"$expected\""
}
check 789456123.0 "7 8 9 4 5 6 1 2 3 . 0"
check 18.5 "C 9 X 8 - 6 / 4 + 2 ="
check 37 "5 0 % X 3 CE 4 ="
for key in "${every_key[@]}"; do
    [ -n "${clicked[$key]:-}" ] || fail "no check clicks the key \"$key\""
done
import -window root "$screenshot"
echo "screenshot: $screenshot"

kill -0 "$app_pid" 2>/dev/null || fail "the program died"
echo "every key in its place at scale $scale"

# Past start-up, Qt's warnings reach stderr as they come: where the X server
# goes away, Qt's last word says so.
stop "${started_pids[0]}"
wait_until 10 gone "$app_pid" || fail "the program runs on without its X server"
grep -q 'The X11 connection broke' "$work/app.log" || fail "Qt's warning that the X server went away did not reach stderr"
echo "Qt's warning after start-up reached stderr"

# Whether no process carries this run's folder in its environment; the
# ones that do are left in $remaining.
none_left() {
    remaining=$(grep -lsz "^SMOKE_TEST_FOLDER=$work\$" /proc/[0-9]*/environ | cut -d/ -f3 | tr '\n' ' ' || true)
    [ -z "$remaining" ]
}
remaining=""
wait_until 10 none_left || true
if [ -n "$remaining" ]; then
    for pid in $remaining; do ps -o pid=,args= -p "$pid" >&2 || true; done
    fail "processes left running after the program ended"
fi
echo "nothing left running after the program"
