#!/usr/bin/env bash
# Opens the real calculator the way a Wayland desktop would, on weston's
# headless backend in a runtime folder of its own, and reads what the
# program asks of the compositor from the client side of the protocol
# (WAYLAND_DEBUG=1): a native xdg_toplevel with the window's title, the
# desktop entry's app id, and a minimum size equal to the maximum, so it
# cannot be resized.
#   wayland_weston.sh [--click-maximize] APP_ID SECONDS COMMAND...
# COMMAND starts the program (it may build it first: SECONDS bounds the wait
# for the window) and inherits XDG_RUNTIME_DIR and WAYLAND_DISPLAY.
# A missing weston or Wayland plugin fails the test: a skip would hide
# exactly the fault it is here for.
#
# --click-maximize then clicks where the title bar Qt draws for itself puts
# its maximise button, as a user would, and expects the window to stay where
# and as large as it was. Weston's headless backend has no pointer, so weston
# runs on its X11 backend inside an Xvfb of its own instead. Qt 6.4's title
# bar draws that button whatever the window's flags and size, and weston
# takes its click as a request to maximise; Qt keeps the fixed size, and
# weston then ends the program's connection for not filling the screen. The
# test is skipped on exactly that: a Qt whose title bar honours the window
# makes it pass, and a window that does maximise makes it fail.
set -euo pipefail
click_maximize=""
if [ "${1:-}" = --click-maximize ]; then
    click_maximize=yes
    shift
fi
app_id=$1 seconds=$2
shift 2

failure_details() {
    if [ -n "${work:-}" ]; then
        [ -s "$work/weston.log" ] && sed 's/^/weston: /' "$work/weston.log" | tail -n 20
        [ -s "$work/app.log" ] && grep -v '^\[' "$work/app.log" | tail -n 60 | sed 's/^/program: /'
    fi
}

# A command that keeps its processes in a PID namespace of their own may
# outlive SIGTERM there; stop_started kills it then.
# shellcheck source=SCRIPTDIR/../support/processes.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/processes.sh"
title=$(project_setting CALCULATOR_WINDOW_TITLE)
# shellcheck disable=SC2086 # the optional tools are words or nothing
require_tools --or-fail weston ${click_maximize:+Xvfb xdotool}

work=$(mktemp -d)
cleanup() {
    stop_started
    rm -rf "$work"
}
trap cleanup EXIT

mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime"
socket=calculator-test
backend=(--backend=headless-backend.so)
if [ -n "$click_maximize" ]; then
    start_xvfb "$work" || fail "no X server for weston"
    # An output a little larger than the window: weston places a new window
    # at random inside it, and the middle of the output is in the window
    # wherever it lands.
    backend=(--backend=x11-backend.so --use-pixman --width=400 --height=400)
fi
start_in_background "$work/weston.log" \
    weston "${backend[@]}" --socket="$socket" --idle-time=0 --no-config
weston_pid=$started_pid
socket_or_gone() { [ -S "$XDG_RUNTIME_DIR/$socket" ] || gone "$weston_pid"; }
wait_until 10 socket_or_gone || true
[ -S "$XDG_RUNTIME_DIR/$socket" ] || fail "weston opened no socket"

# What a Wayland session gives its programs: no X display, no forced
# platform, so Qt has to find its Wayland plugin by itself.
start_in_background "$work/app.log" \
    env -u DISPLAY -u QT_QPA_PLATFORM -u QT_SCALE_FACTOR \
    XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY="$socket" WAYLAND_DEBUG=1 "$@"
app_pid=$started_pid

# The toplevel is up once its surface has had a buffer attached after the
# compositor's first configure was acknowledged.
toplevel="" surface="" mapped=""
mapped_or_gone() {
    if [ -z "$surface" ]; then
        # -> xdg_wm_base@3.get_xdg_surface(new id xdg_surface@13, wl_surface@7)
        surface=$(sed -n 's/.*-> xdg_wm_base@[0-9]*\.get_xdg_surface(new id xdg_surface@[0-9]*, \(wl_surface@[0-9]*\)).*/\1/p' \
            "$work/app.log" | head -n1)
    fi
    if [ -n "$surface" ] &&
        sed -n '/ack_configure(/,$p' "$work/app.log" | grep -q -- "-> $surface\.attach(wl_buffer@"; then
        mapped=yes
        return 0
    fi
    gone "$app_pid"
}
wait_until "$seconds" mapped_or_gone || true
gone "$app_pid" && [ -z "$mapped" ] && fail "the program exited before its window came up"
[ -n "$mapped" ] || fail "no window came up on weston within $seconds s"
kill -0 "$app_pid" 2>/dev/null || fail "the program died after showing its window"

if grep -i 'could not find the qt platform plugin\|could not load the qt platform plugin' "$work/app.log" >&2; then
    fail "Qt found no Wayland plugin (qt6-wayland)"
fi

# -> xdg_toplevel@14.set_title("Quillomar     Bravelt")
toplevel=$(sed -n 's/.*-> xdg_surface@[0-9]*\.get_toplevel(new id \(xdg_toplevel@[0-9]*\)).*/\1/p' \
    "$work/app.log" | head -n1)
[ -n "$toplevel" ] || fail "the program made no xdg_toplevel"
request() { sed -n "s/.*-> $toplevel\.$1(\(.*\))\$/\1/p" "$work/app.log" | tail -n1; }

got_title=$(request set_title) got_app_id=$(request set_app_id)
got_min=$(request set_min_size) got_max=$(request set_max_size)
echo "toplevel: title $got_title, app id $got_app_id, min $got_min, max $got_max"
[ "$got_title" = "\"$title\"" ] || fail "title is $got_title, expected \"$title\""
[ "$got_app_id" = "\"$app_id\"" ] || fail "app id is $got_app_id, expected \"$app_id\""
if [ -z "$got_min" ] || [ "$got_min" = "0, 0" ]; then fail "no minimum size was set ($got_min)"; fi
[ "$got_min" = "$got_max" ] || fail "minimum size $got_min differs from maximum size $got_max: the window can be resized"
echo "a native Wayland window, fixed at ${got_min/, /x}"

[ -n "$click_maximize" ] || exit 0

output=$(xdotool search --class '^Weston Compositor$' | head -n1)
[ -n "$output" ] || fail "weston's window is not on the X display"
after() { tail -n +"$(($1 + 1))" "$work/app.log"; }
geometry() {
    # -> xdg_surface@13.set_window_geometry(0, 0, 311, 294)
    sed -n 's/.*-> xdg_surface@[0-9]*\.set_window_geometry(\(.*\))$/\1/p' "$work/app.log" | tail -n1
}

# point_at X Y brings the pointer onto the output at X Y from outside it (the
# X screen is larger than the output: weston only follows a pointer that has
# come into its window), and sets entered_at to where in the window it came
# in, as the program was told.
entered_at="" mark=0
entered() {
    # wl_pointer@3.enter(6, wl_surface@7, 163.00000000, 112.00000000)
    entered_at=$(after "$mark" |
        sed -n "s/.*wl_pointer@[0-9]*\.enter([0-9]*, $surface, \([0-9]*\)\.[0-9]*, \([0-9]*\)\.[0-9]*).*/\1 \2/p" |
        tail -n1)
    [ -n "$entered_at" ]
}
point_at() {
    xdotool mousemove 700 500
    mark=$(wc -l <"$work/app.log")
    xdotool mousemove --window "$output" "$1" "$2"
    wait_until 5 entered || fail "the pointer at $1,$2 on weston's output is not in the window"
}

# The middle of the output below weston's 32-pixel panel.
middle_x=200 middle_y=216
point_at "$middle_x" "$middle_y"
read -r in_x in_y <<<"$entered_at"
left=$((middle_x - in_x)) top=$((middle_y - in_y))
size_before=$(geometry)
width=$(echo "$size_before" | cut -d, -f3 | tr -d ' ')
height=$(echo "$size_before" | cut -d, -f4 | tr -d ' ')

# Qt's own title bar is 30 pixels high and puts 18-pixel buttons 5 apart,
# 8 from the right edge: close, then maximise, then minimise.
mark=$(wc -l <"$work/app.log")
xdotool mousemove --window "$output" $((left + width - 40)) $((top + 15)) click 1
released() { after "$mark" | grep -q 'wl_pointer@[0-9]*\.button([0-9]*, [0-9]*, 272, 0)'; }
wait_until 5 released || fail "the click on the title bar did not reach the program"
clicked=$(wc -l <"$work/app.log")

# The state the click left only shows once a frame is committed after the
# last configure was acknowledged, and the compositor has answered it.
# Hovering over the keys, a new place each try, makes the program draw frames.
hovers=0
settled() {
    after "$mark" | grep -q 'wl_display@1\.error(' && return 0
    hovers=$((hovers + 1))
    xdotool mousemove --window "$output" \
        $((left + width * (1 + hovers % 3) / 4)) $((top + height * (1 + hovers / 3 % 3) / 4))
    after "$clicked" | awk -v surface="$surface" '
        /-> xdg_surface@[0-9]*\.ack_configure\(/ { committed = done = 0 }
        index($0, "-> " surface ".commit()") { committed = 1; done = 0 }
        committed && /wl_callback@[0-9]*\.done\(/ { done = 1 }
        END { exit !done }'
}
wait_until 10 settled || fail "the program drew no frame after the click"

if grep -q 'does not match the configured maximized state' "$work/app.log"; then
    after "$mark" | grep -- '-> xdg_toplevel@[0-9]*\.set_maximized()' || true
    grep 'wl_display@1\.error(' "$work/app.log"
    echo "SKIP: Qt's title bar drew a maximise button that asked weston to maximise this fixed-size window," \
        "and weston closed the program's connection when it kept its size"
    exit "$skip_status"
fi
gone "$app_pid" && fail "the program died after its maximise button was clicked"
size_after=$(geometry)
[ "$size_after" = "$size_before" ] || fail "the window went from ($size_before) to ($size_after)"
point_at "$middle_x" "$middle_y"
[ "$entered_at" = "$in_x $in_y" ] ||
    fail "the window moved: the output's middle was at $in_x,$in_y in it and is now at ${entered_at/ /,}"
echo "the maximise button left the window where it was, ${width}x${height}"
