# Sourced by the Wayland desktop scripts in place of processes.sh, which it
# brings: one real compositor nested in the tests' own Xvfb.

# shellcheck source=SCRIPTDIR/../support/processes.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/processes.sh"

# start_compositor DESKTOP WIDTHxHEIGHT SCALE SOCKET HOST_DISPLAY WORK
# DESKTOP is mutter (with its Xwayland), weston-xwayland or weston (without
# one); SOCKET the Wayland socket's name in XDG_RUNTIME_DIR; HOST_DISPLAY the
# Xvfb it is nested in; WORK the folder for its logs and mutter's HOME.
# Sets compositor_pid and, where the desktop runs an X server, client_display
# and client_auth, for the caller; fails the test where the compositor does
# not come up.
# shellcheck disable=SC2034 # the caller's variables
start_compositor() {
    local desktop=$1 size=$2 scale=$3 socket=$4 host_display=$5 work=$6 bus
    client_display="" client_auth=""
    case $desktop in
    mutter)
        # Its own bus and home: mutter asks the session bus for its settings
        # and keeps state under HOME.
        start_in_background "$work/bus.log" dbus-daemon --session --nofork --print-address=1
        wait_until 10 filled_or_gone "$work/bus.log" "$started_pid" || true
        bus=$(head -n1 "$work/bus.log")
        [ -n "$bus" ] || fail "no session bus for mutter"
        start_in_background "$work/compositor.log" env HOME="$work/home" DBUS_SESSION_BUS_ADDRESS="$bus" \
            DISPLAY="$host_display" MUTTER_DEBUG_DUMMY_MODE_SPECS="$size" MUTTER_DEBUG_DUMMY_MONITOR_SCALES="$scale" \
            mutter --nested --wayland --wayland-display="$socket"
        ;;
    weston | weston-xwayland)
        local xwayland=()
        [ "$desktop" = weston ] || xwayland=(--xwayland)
        start_in_background "$work/compositor.log" env DISPLAY="$host_display" \
            weston --backend=x11-backend.so --use-pixman --width="${size%x*}" --height="${size#*x}" \
            --scale="$scale" --socket="$socket" --idle-time=0 --no-config "${xwayland[@]}"
        ;;
    *) fail "unknown desktop $desktop" ;;
    esac
    compositor_pid=$started_pid
    if [ "$desktop" != weston ]; then
        # mutter: "Using public X11 display :1, (using :2 for managed
        # services)"; weston: "xserver listening on display :3".
        # shellcheck disable=SC2317 # called through wait_until
        x_display() {
            client_display=$(sed -n -e 's/.*Using public X11 display \(:[0-9]*\),.*/\1/p' \
                -e 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$work/compositor.log")
            [ -n "$client_display" ] || gone "$compositor_pid"
        }
        wait_until 20 x_display || true
        [ -n "$client_display" ] || fail "$desktop started no Xwayland"
        [ "$desktop" != mutter ] ||
            client_auth=$(find "$XDG_RUNTIME_DIR" -maxdepth 1 -name '.mutter-Xwaylandauth.*' | head -n1)
    fi
    # shellcheck disable=SC2317 # called through wait_until
    socket_or_gone() { [ -S "$XDG_RUNTIME_DIR/$socket" ] || gone "$compositor_pid"; }
    wait_until 20 socket_or_gone || true
    [ -S "$XDG_RUNTIME_DIR/$socket" ] || fail "$desktop opened no Wayland socket"
}
