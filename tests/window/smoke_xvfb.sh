#!/usr/bin/env bash
# Opens the real calculator on an X server of its own, clicks 7 + 2 = with
# the server's own pointer, saves a screenshot, and reads the readout back
# through the readout's "Copy" menu and the clipboard.
#   smoke_xvfb.sh PROGRAM SCALE SCREENSHOT
# Exits 77 (skipped) when a tool it needs is missing.
set -euo pipefail
program=$1 scale=$2 screenshot=$3

for tool in Xvfb xdotool import xclip; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIP: $tool is not installed (scripts/deps test installs it)"
        exit 77
    fi
done

work=$(mktemp -d)
xvfb_pid="" app_pid=""
cleanup() {
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    [ -s "$work/app.log" ] && sed 's/^/program: /' "$work/app.log" >&2
    exit 1
}

# -displayfd lets the server pick a free display itself, so parallel runs
# never race for one.
Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
    sleep 0.1
done
[ -s "$work/display" ] || fail "Xvfb reported no display"
export DISPLAY=":$(head -n1 "$work/display")"
mkdir -m 700 "$work/runtime"

XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR="$scale" \
    "$program" >"$work/app.log" 2>&1 &
app_pid=$!

window=""
for _ in $(seq 100); do
    window=$(xdotool search --onlyvisible --name '^Quillomar     Bravelt$' 2>/dev/null | head -n1 || true)
    [ -n "$window" ] && break
    kill -0 "$app_pid" 2>/dev/null || fail "the program exited before showing its window"
    sleep 0.1
done
[ -n "$window" ] || fail "no window titled \"Quillomar     Bravelt\" appeared"

# Device pixels for a point given in the window's own pixels.
at() { echo $(($1 * scale)) $(($2 * scale)); }

read -r width height < <(xdotool getwindowgeometry --shell "$window" | sed -n 's/^WIDTH=//p; s/^HEIGHT=//p' | paste -sd' ')
expected="$(at 305 261)"
[ "$width $height" = "$expected" ] || fail "window is ${width}x${height}, expected ${expected/ /x}"

# Key centres: the keypad sits on Picture1 (16,48) inside its 2-pixel bevel.
seven=$(at 54 90) plus=$(at 220 208) two=$(at 102 170) equals=$(at 268 208) readout=$(at 152 28)
for key in "$seven" "$plus" "$two" "$equals"; do
    # shellcheck disable=SC2086
    xdotool mousemove --window "$window" $key click 1
    sleep 0.2
done
sleep 0.3
import -window root "$screenshot"
echo "screenshot: $screenshot"

# The menu opens at the pointer; its only entry lies just below and right.
# shellcheck disable=SC2086
xdotool mousemove --window "$window" $readout click 3
sleep 0.5
xdotool mousemove_relative -- $((12 * scale)) $((10 * scale)) click 1
copied=""
for _ in $(seq 20); do
    copied=$(xclip -selection clipboard -o 2>/dev/null || true)
    [ -n "$copied" ] && break
    sleep 0.1
done
[ "$copied" = 9 ] || fail "the readout reads \"$copied\" after 7 + 2 =, expected \"9\""
kill -0 "$app_pid" 2>/dev/null || fail "the program died"
echo "7 + 2 = shows 9 at scale $scale"
