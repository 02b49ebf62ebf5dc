#!/usr/bin/env bash
# Opens the real calculator as a Wayland desktop session would, on a real
# compositor nested in an Xvfb of its own, and tries every way that desktop
# offers to maximise or resize a window: its keys, a double click and a drag
# on the title bar, the title bar's maximise button where there is one, and a
# drag on the window's corner. After each, the window must be as large as it
# was, where it was (a title-bar drag may move it, no more), the program
# alive and no Wayland protocol error printed.
#   wayland_desktop.sh DESKTOP SECONDS COMMAND...
# DESKTOP is one of
#   mutter            mutter --nested --wayland with its Xwayland, as GNOME
#   weston-xwayland   weston's X11 backend, with Xwayland
#   weston            weston's X11 backend without Xwayland: no DISPLAY at all
# Where the compositor offers no server-side decorations but runs an X
# server, the program must come up on that X server, framed by the
# compositor's window manager with the title shown; without one, natively
# with Qt's own title bar. It gets WAYLAND_DISPLAY, DISPLAY where there is
# one and XDG_SESSION_TYPE=wayland, and no QT_QPA_PLATFORM. COMMAND starts the
# program (it may build it first: SECONDS bounds the wait for the window).
# With CALCULATOR_SHOTS set to a folder, the screen is saved there at the end
# as DESKTOP.png. Anything missing fails the test: a skip would hide exactly
# the fault it is here for.
set -euo pipefail
desktop=$1 seconds=$2
shift 2
# What fail prints after its line: the screen, where asked for, and the logs.
failure_details() {
    if [ -n "${CALCULATOR_SHOTS:-}" ] && [ -n "${host_display:-}" ]; then
        mkdir -p "$CALCULATOR_SHOTS"
        DISPLAY=$host_display import -window root "$CALCULATOR_SHOTS/$desktop-failed.png" 2>/dev/null || true
    fi
    if [ -n "${work:-}" ]; then
        [ -s "$work/compositor.log" ] && sed 's/^/compositor: /' "$work/compositor.log" | tail -n 15
        [ -s "$work/app.log" ] && grep -v '^\[' "$work/app.log" | tail -n 30 | sed 's/^/program: /'
        grep 'error(' "$work/app.log" 2>/dev/null | sed 's/^/program: /' || true
    fi
}

# The compositor's start, and the helpers of tests/support/processes.sh.
# shellcheck source=SCRIPTDIR/compositor.sh
source "$(dirname "${BASH_SOURCE[0]}")/compositor.sh"
title=$(project_setting CALCULATOR_WINDOW_TITLE)
case $desktop in
mutter) require_tools --or-fail mutter Xwayland dbus-daemon Xvfb xdotool xprop ;;
weston-xwayland) require_tools --or-fail weston Xwayland Xvfb xdotool xprop ;;
weston) require_tools --or-fail weston Xvfb xdotool ;;
*) fail "unknown desktop $desktop" ;;
esac

work=$(mktemp -d)
cleanup() {
    stop_started
    rm -rf "$work"
}
trap cleanup EXIT
mkdir -m 700 "$work/runtime" "$work/home"
export XDG_RUNTIME_DIR="$work/runtime"
socket=calculator-test
start_xvfb "$work" || fail "no X server for the compositor"
host_display=$DISPLAY
unset DISPLAY
host() { DISPLAY=$host_display "$@"; }

# An output a little larger than the window: weston places a new window at
# random inside it and mutter near its top left, and the output's middle is
# in the window either way. The X screen is larger still, so that the
# pointer can leave the output.
size=400
middle_x=200 middle_y=216
start_compositor "$desktop" "${size}x$size" 1 "$socket" "$host_display" "$work"
client() { DISPLAY=$client_display XAUTHORITY=$client_auth "$@"; }

# The compositor's output is the one window of its size on the X screen
# (mutter's has neither name nor class).
output=""
output_window() {
    local candidate WIDTH HEIGHT
    for candidate in $(host xdotool search --onlyvisible --maxdepth 1 --name '' 2>/dev/null); do
        eval "$(host xdotool getwindowgeometry --shell "$candidate")"
        [ "${WIDTH}x$HEIGHT" = "${size}x$size" ] && output=$candidate
    done
    [ -n "$output" ]
}
wait_until 10 output_window || fail "the compositor's window is not on the X display"

# What the session gives its programs; WAYLAND_DEBUG shows which way the
# program went, and any protocol error.
session=(env -u DISPLAY -u XAUTHORITY -u QT_QPA_PLATFORM -u QT_SCALE_FACTOR -u WAYLAND_SOCKET
    XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY="$socket" WAYLAND_DEBUG=1)
[ -z "$client_display" ] || session+=(DISPLAY="$client_display")
[ -z "$client_auth" ] || session+=(XAUTHORITY="$client_auth")
start_in_background "$work/app.log" "${session[@]}" "$@"
app_pid=$started_pid

protocol_error() { grep -q 'wl_display@1\.error(\|Protocol error\|protocol error' "$work/app.log"; }
alive() {
    protocol_error && fail "a Wayland protocol error after $1: $(grep -m1 'error(' "$work/app.log")"
    gone "$app_pid" && fail "the program died after $1"
    return 0
}

# --- where the window is and how large, natively or on the X server ------

window="" surface=""
if [ -n "$client_display" ]; then
    x_window() {
        window=$(client xdotool search --onlyvisible --name "^$title\$" 2>/dev/null | head -n1)
        [ -n "$window" ] || gone "$app_pid"
    }
    wait_until "$seconds" x_window || true
    if [ -z "$window" ]; then
        gone "$app_pid" && fail "the program exited before its window came up"
        grep -q -- '-> xdg_wm_base@[0-9]*\.get_xdg_surface(' "$work/app.log" &&
            fail "the program opened a native Wayland window, whose title bar Qt draws with maximise," \
                "though $desktop runs an X server whose window manager would frame it"
        fail "no window came up on $desktop's X server within $seconds s"
    fi
    grep -q -- '-> xdg_wm_base@[0-9]*\.get_xdg_surface(' "$work/app.log" &&
        fail "the program opened a native Wayland window besides its X window"
    got_title=$(client xprop -id "$window" -notype _NET_WM_NAME | sed -n 's/^_NET_WM_NAME = //p')
    [ "$got_title" = "\"$title\"" ] || fail "the window's title is $got_title"
    # The window manager has put its frame, with the title, around it.
    frame=$(client xprop -id "$window" -notype _NET_FRAME_EXTENTS 2>/dev/null |
        sed -n 's/^_NET_FRAME_EXTENTS = //p')
    parent=$(client xwininfo -tree -id "$window" | sed -n 's/^ *Parent window id: \(0x[0-9a-f]*\).*/\1/p')
    root=$(client xwininfo -root | sed -n 's/.*Window id: \(0x[0-9a-f]*\).*/\1/p')
    [ -n "$frame" ] || [ "$parent" != "$root" ] || fail "no window manager framed the window"
    echo "an X window on $desktop's Xwayland, titled \"$title\", framed by the window manager (${frame:-reparented})"
    size_now() {
        eval "$(client xdotool getwindowgeometry --shell "$window")"
        echo "${WIDTH}x$HEIGHT"
    }
    # Where the output's point X Y is in the window, as the X server says
    # once the pointer is there, into $work/inside.
    inside_at() {
        local x y
        host xdotool mousemove $((size + 100)) $((size + 100))
        host xdotool mousemove --window "$output" "$1" "$2"
        pointer_in() {
            local X Y WINDOW
            eval "$(client xdotool getmouselocation --shell)"
            [ "$WINDOW" = "$window" ] || return 1
            x=$X y=$Y
            # xwininfo, not xdotool, for a window inside a frame.
            read -r X Y <<<"$(client xwininfo -id "$window" |
                sed -n 's/.*Absolute upper-left [XY]: *\(-*[0-9]*\).*/\1/p' | tr '\n' ' ')"
            echo "$((x - X)) $((y - Y))" >"$work/inside"
        }
        wait_until 5 pointer_in || fail "the pointer at $1,$2 on the output is not in the window"
    }
    # The title bar is the window manager's, above the window.
    title_y=-12
else
    mapped_or_gone() {
        surface=$(sed -n 's/.*-> xdg_wm_base@[0-9]*\.get_xdg_surface(new id xdg_surface@[0-9]*, \(wl_surface@[0-9]*\)).*/\1/p' \
            "$work/app.log" | head -n1)
        if [ -n "$surface" ] && sed -n '/ack_configure(/,$p' "$work/app.log" | grep -- "-> $surface\.attach(wl_buffer@" >/dev/null; then
            return 0
        fi
        gone "$app_pid"
    }
    wait_until "$seconds" mapped_or_gone || true
    gone "$app_pid" && fail "the program exited before its window came up"
    [ -n "$surface" ] || fail "no native window came up on $desktop within $seconds s"
    got_title=$(sed -n 's/.*-> xdg_toplevel@[0-9]*\.set_title(\(.*\))$/\1/p' "$work/app.log" | tail -n1)
    [ "$got_title" = "\"$title\"" ] || fail "the window's title is $got_title"
    echo "a native Wayland window on $desktop, titled \"$title\" in the title bar Qt draws"
    size_now() {
        # -> xdg_surface@13.set_window_geometry(0, 0, 311, 294)
        sed -n 's/.*-> xdg_surface@[0-9]*\.set_window_geometry([0-9]*, [0-9]*, \([0-9]*\), \([0-9]*\))$/\1x\2/p' \
            "$work/app.log" | tail -n1
    }
    inside_at() {
        # First onto weston's panel, so that the window is entered afresh.
        host xdotool mousemove --window "$output" 2 2
        local mark
        mark=$(wc -l <"$work/app.log")
        host xdotool mousemove --window "$output" "$1" "$2"
        # wl_pointer@3.enter(6, wl_surface@7, 163.00000000, 112.00000000)
        entered() {
            tail -n +"$((mark + 1))" "$work/app.log" |
                sed -n "s/.*wl_pointer@[0-9]*\.enter([0-9]*, $surface, \([0-9]*\)\.[0-9]*, \([0-9]*\)\.[0-9]*).*/\1 \2/p" |
                tail -n1 >"$work/inside"
            [ -s "$work/inside" ]
        }
        wait_until 5 entered || fail "the pointer at $1,$2 on the output is not in the window"
    }
    # Qt's title bar is the top 30 pixels of the window itself.
    title_y=15
fi

# place: where the window's top left is on the output, once two readings a
# moment apart agree (mutter animates a window as it maps it).
place_now() {
    local in_x in_y previous="" try
    for try in 1 2 3 4 5 6 7 8 9 10; do
        inside_at "$middle_x" "$middle_y"
        read -r in_x in_y <"$work/inside"
        place="$((middle_x - in_x)) $((middle_y - in_y))"
        [ "$place" != "$previous" ] || return 0
        previous=$place
        sleep 0.2
    done
    fail "the window did not stay in one place (try $try: ${place/ /,})"
}
size_before=$(size_now)
place_now
place_before=$place
width=${size_before%x*} height=${size_before#*x}
echo "the window is ${size_before} at ${place_before/ /,}"

# Lets the desktop answer, drawing frames by hovering over the keys, then
# checks the window. A drag on the title bar may move it: with MOVED, only
# its size has to stay.
settle_and_check() {
    local what=$1 moved=${2:-} i
    for i in 1 2 3 4 5 6 7 8; do
        read -r left top <<<"$place_before"
        host xdotool mousemove --window "$output" $((left + width * (1 + i % 3) / 4)) $((top + height * (2 + i / 3 % 2) / 4))
        sleep 0.15
    done
    alive "$what"
    local size_after place_after
    size_after=$(size_now)
    [ "$size_after" = "$size_before" ] || fail "$what made the window $size_after; it was $size_before"
    alive "$what"
    place_now
    place_after=$place
    if [ -z "$moved" ]; then
        [ "$place_after" = "$place_before" ] ||
            fail "$what moved the window from ${place_before/ /,} to ${place_after/ /,}"
    else
        place_before=$place_after
    fi
    echo "after $what: ${size_after} at ${place_after/ /,}, the program alive"
}

read -r left top <<<"$place_before"
title_x=$((left + width / 2)) title_at=$((top + title_y))
# Keys go to the window the compositor has focused: a click on the readout.
host xdotool windowfocus --sync "$output" 2>/dev/null || true
host xdotool mousemove --window "$output" $((left + width / 2)) $((top + 30 + title_y + 10)) click 1
case $desktop in
mutter) keys=(super+Up alt+F10) ;;
*) keys=(super+shift+m) ;;
esac
for key in "${keys[@]}"; do
    mark=$(wc -l <"$work/app.log")
    host xdotool key "$key"
    settle_and_check "the key $key"
done
if [ -z "$client_display" ]; then
    # weston maximises whatever the window asks: the frame after it has to
    # fill the output, or weston would have ended the program. grep reads
    # to the end: with -q it would stop at the first match, and tail, cut
    # off, would fail the pipeline.
    tail -n +"$((mark + 1))" "$work/app.log" | grep -v "set_window_geometry(0, 0, $width, $height)\$" |
        grep -- '-> xdg_surface@[0-9]*\.set_window_geometry(' >/dev/null ||
        fail "weston did not maximise the window at ${keys[*]}: the keys did not reach it"
fi

host xdotool mousemove --window "$output" "$title_x" "$title_at" click --repeat 2 --delay 80 1
if [ "$desktop" = weston-xwayland ]; then
    # weston's own X window manager maximises on it, and keeps that to
    # itself: the window keeps its size but sits at the top left until the
    # next double click puts it back.
    place_first=$place_before
    settle_and_check "a double click on the title bar" moved
    read -r left top <<<"$place_before"
    host xdotool mousemove --window "$output" $((left + width / 2)) $((top + title_y)) click --repeat 2 --delay 80 1
    place_before=$place_first
    settle_and_check "a second double click on the title bar"
else
    settle_and_check "a double click on the title bar"
fi

if [ -z "$client_display" ]; then
    # Qt's title bar puts 18-pixel buttons 5 apart, 8 from the right edge:
    # close, then maximise, then minimise.
    host xdotool mousemove --window "$output" $((left + width - 40)) "$title_at" click 1
    settle_and_check "a click on the title bar's maximise button"
fi

# drag FROM_X FROM_Y TO_X TO_Y, in steps, as a hand would.
drag() {
    local step
    host xdotool mousemove --window "$output" "$1" "$2" mousedown 1
    for step in 1 2 3 4 5 6 7 8; do
        host xdotool mousemove --window "$output" $(($1 + ($3 - $1) * step / 8)) $(($2 + ($4 - $2) * step / 8))
        sleep 0.05
    done
    sleep 0.3
    host xdotool mouseup 1
}

# The bottom right corner, just outside the window or on Qt's own border.
if [ -n "$client_display" ]; then
    corner_x=$((left + width + 2)) corner_y=$((top + height + 2))
else
    corner_x=$((left + width - 2)) corner_y=$((top + height - 2))
fi
drag "$corner_x" "$corner_y" $((corner_x + 40)) $((corner_y + 40))
if [ -n "$client_display" ]; then
    settle_and_check "a drag on the window's corner"
else
    # weston resizes a native window whatever its size range says, and
    # after that it may tell the pointer's place in the window a pixel or
    # two off, though the window has not moved on the screen: only its size
    # is checked.
    settle_and_check "a drag on the window's corner" moved
fi

read -r left top <<<"$place_before"
drag "$title_x" "$title_at" "$title_x" 0
settle_and_check "a drag of the title bar to the top edge" moved

if [ -n "${CALCULATOR_SHOTS:-}" ]; then
    mkdir -p "$CALCULATOR_SHOTS"
    host import -window root -crop "${size}x${size}+0+0" "$CALCULATOR_SHOTS/$desktop.png"
    echo "screen saved as $CALCULATOR_SHOTS/$desktop.png"
fi
# Closing the window through the desktop ends the program: so the keys and
# the clicks above did reach the window manager's title bar.
read -r left top <<<"$place_before"
if [ -n "$client_display" ]; then
    window_closed() { ! client xdotool search --onlyvisible --name "^$title\$" >/dev/null 2>&1; }
    close_window() {
        case $desktop in
        mutter) host xdotool key alt+F4 ;;
        weston-xwayland) host xdotool mousemove --window "$output" $((left + width - 14)) $((top - 14)) sleep 0.3 click 1 ;;
        esac
    }
else
    # The window's own requests after line MARK of its log.
    log_since() { tail -n +"$((mark + 1))" "$work/app.log"; }
    window_closed() { log_since | grep -- '-> xdg_toplevel@[0-9]*\.destroy()' >/dev/null; }
    # Qt's close button acts on the release of a press on it. Since the
    # drag on the corner, weston answers every press on the window with a
    # configure of the size that drag asked for: the window takes that size
    # for a frame and its own back at once, and in that frame the close
    # button sits 40 pixels to the right. A release quick enough comes
    # before that frame; on a loaded machine it came in it, off the button,
    # and the window stayed open. So the pointer rests on the button, the
    # press is seen, and the release waits, as a user's eye would, until
    # the window is its own size again after weston's answer.
    at_close_button() {
        log_since | grep -E "wl_pointer@[0-9]+\.(motion\([0-9]+|enter\([0-9]+, $surface), $((width - 17))\.0+, $title_y\.0+\)" >/dev/null
    }
    pressed() { log_since | grep -E 'wl_pointer@[0-9]+\.button\([0-9]+, [0-9]+, 272, 1\)' >/dev/null; }
    own_size_again() {
        log_since | grep -- '-> xdg_surface@[0-9]*\.ack_configure(' >/dev/null && [ "$(size_now)" = "$size_before" ]
    }
    close_window() {
        # From the middle of the window, so that the move is told again on
        # a second try.
        host xdotool mousemove --window "$output" $((left + width / 2)) $((top + height / 2))
        mark=$(wc -l <"$work/app.log")
        host xdotool mousemove --window "$output" $((left + width - 17)) $((top + title_y))
        wait_until 10 at_close_button || fail "the pointer did not reach the close button within 10 s"
        mark=$(wc -l <"$work/app.log")
        host xdotool mousedown 1
        wait_until 10 pressed || fail "the press on the close button did not reach the window within 10 s"
        # A press that weston did not answer: nothing to wait for after 2 s.
        wait_until 2 own_size_again || true
        host xdotool mouseup 1
    }
fi
# A close that did not reach the window is given once more; one that did
# must end the program, which under the sanitizers takes a while (they look
# for leaks at the end).
for attempt in 1 2; do
    close_window
    wait_until 10 window_closed && break
    echo "the window was still open $attempt time(s) after the close"
done
window_closed || fail "the window was still open after two closes"
wait_until 60 gone "$app_pid" ||
    fail "the machine is too slow for this test: the program closed its window but had not ended 60 s later"
status=0
wait "$app_pid" || status=$?
[ "$status" = 0 ] || fail "the program ended with status $status when its window was closed"
protocol_error && fail "a Wayland protocol error: $(grep -m1 'error(' "$work/app.log")"
echo "every way $desktop offers to maximise or resize the window left it ${size_before}, and the program running"
