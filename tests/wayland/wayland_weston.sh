#!/usr/bin/env bash
# Opens the real calculator the way a Wayland desktop would, on weston's
# headless backend in a runtime folder of its own, and reads what the
# program asks of the compositor from the client side of the protocol
# (WAYLAND_DEBUG=1): a native xdg_toplevel with the window's title, the
# desktop entry's app id, and a minimum size equal to the maximum, so it
# cannot be resized: the window's own size with the title bar Qt draws.
#   wayland_weston.sh APP_ID SECONDS COMMAND...
# COMMAND starts the program (it may build it first: SECONDS bounds the wait
# for the window) and inherits XDG_RUNTIME_DIR and WAYLAND_DISPLAY.
# A missing weston or Wayland plugin fails the test: a skip would hide
# exactly the fault it is here for. wayland_desktop.sh tries the window's
# title bar and the desktop's keys.
set -euo pipefail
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
require_tools --or-fail weston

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
    XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY="$socket" WAYLAND_DEBUG=1 \
    QT_LOGGING_RULES=calculator.platform.debug=true "$@"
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
        sed -n '/ack_configure(/,$p' "$work/app.log" | grep -- "-> $surface\.attach(wl_buffer@" >/dev/null; then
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

# -> xdg_surface@13.get_toplevel(new id xdg_toplevel@14)
made=$(sed -n 's/.*-> \(xdg_surface@[0-9]*\)\.get_toplevel(new id \(xdg_toplevel@[0-9]*\)).*/\1 \2/p' \
    "$work/app.log" | head -n1)
[ -n "$made" ] || fail "the program made no xdg_toplevel"
read -r xdg_surface toplevel <<<"$made"
request() { sed -n "s/.*-> $toplevel\.$1(\(.*\))\$/\1/p" "$work/app.log" | tail -n1; }

got_title=$(request set_title) got_app_id=$(request set_app_id)
got_min=$(request set_min_size) got_max=$(request set_max_size)
echo "toplevel: title $got_title, app id $got_app_id, min $got_min, max $got_max"
[ "$got_title" = "\"$title\"" ] || fail "title is $got_title, expected \"$title\""
[ "$got_app_id" = "\"$app_id\"" ] || fail "app id is $got_app_id, expected \"$app_id\""
if [ -z "$got_min" ] || [ "$got_min" = "0, 0" ]; then fail "no minimum size was set ($got_min)"; fi
[ "$got_min" = "$got_max" ] || fail "minimum size $got_min differs from maximum size $got_max: the window can be resized"
# The window as the compositor measures it, Qt's title bar included: the
# size range is given in the same terms.
# -> xdg_surface@13.set_window_geometry(0, 0, 311, 294)
measured=$(sed -n "s/.*-> $xdg_surface\.set_window_geometry(-\{0,1\}[0-9]*, -\{0,1\}[0-9]*, \([0-9]*, [0-9]*\))\$/\1/p" \
    "$work/app.log" | tail -n1)
[ -n "$measured" ] || fail "the program set no window geometry"
[ "$got_min" = "$measured" ] || fail "the size range is $got_min, but the window, title bar included, is $measured"
grep 'calculator\.platform: Qt opened' "$work/app.log" || true
echo "a native Wayland window, fixed at ${got_min/, /x}"

