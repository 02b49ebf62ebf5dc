#!/usr/bin/env bash
# Opens the real calculator on an X server of its own with xsettingsd
# naming GNOME's HighContrast theme, which reaches Qt 6.4 as its plain
# light palette, and changes the name while it runs: under HighContrast and
# HighContrastInverse the keypad has no backdrop picture and the keys are
# outlined in the text's colour; under Adwaita the light look is back.
#   theme_name.sh PROGRAM KEY_PLACES SCREENSHOTS
# Exits 77 (skipped) when a tool it needs is missing.
set -euo pipefail
program=$1 places=$2 screenshots=$3
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

# shellcheck source=SCRIPTDIR/../support/processes.sh
source "$here/../support/processes.sh"
require_tools Xvfb xdotool import convert xprop xsettingsd

work=$(mktemp -d)
cleanup() {
    stop_started
    rm -rf "$work"
}
trap cleanup EXIT
failure_details() { [ -s "$work/app.log" ] && sed 's/^/program: /' "$work/app.log"; }

start_xvfb "$work" || fail "no X server"
display_up() { xprop -root >/dev/null 2>&1; }
wait_until 10 display_up || fail "the X server on $DISPLAY does not answer"

theme() { printf 'Net/ThemeName "%s"\n' "$1" >"$work/xsettingsd.conf"; }
theme HighContrast
start_in_background "$work/xsettingsd.log" xsettingsd -c "$work/xsettingsd.conf"
settings_pid=$started_pid
owns() { grep -q "Took ownership of selection" "$work/xsettingsd.log" 2>/dev/null; }
wait_until 5 owns || fail "xsettingsd did not take the settings selection: $(cat "$work/xsettingsd.log")"

"$places" >"$work/places"
start_in_background "$work/app.log" env QT_QPA_PLATFORM=xcb "$program"
app_pid=$started_pid
window=""
window_or_gone() {
    window=$(calculator_windows | head -n1 || true)
    [ -n "$window" ] || gone "$app_pid"
}
wait_until 10 window_or_gone || fail "no calculator window appeared"
[ -n "$window" ] || fail "the program exited before showing its window"

# The backdrop between the panel's border and the top row of keys, and the
# middle of the "5" key's left edge, in the window's pixels at 100 %.
backdrop=$(awk '$1 == "7" { l = $2; t = $3 } $1 == "9" { r = $2 + $4 }
    END { printf "%dx%d+%d+%d", r - l, 10, l, t - 12 }' "$work/places")
edge=$(awk '$1 == "5" { printf "%d,%d", $2, $3 + int($5 / 2) }' "$work/places")
mkdir -p "$screenshots"

# Whether the window shows the high-contrast look (yes) or the light one.
looks() {
    local name=$1 want=$2 shot="$screenshots/$1.png" colours outline
    sleep 0.5
    import -window "$window" "$shot"
    colours=$(convert "${shot}[$backdrop]" -format %k info:)
    outline=$(convert "$shot" -format "%[hex:p{$edge}]" info:)
    if [ "$want" = yes ]; then
        [ "$colours" = 1 ] || fail "under $name the backdrop has $colours colours, not the window's one"
        [ "$outline" = 000000 ] || fail "under $name the 5 key's outline is #$outline, not the text's black"
    else
        [ "$colours" -gt 10 ] || fail "under $name the backdrop has $colours colours: no picture"
        [ "$outline" != 000000 ] || fail "under $name the 5 key is outlined in black"
    fi
    echo "ok   $name: backdrop of $colours colours, the 5 key's outline #$outline"
}

looks HighContrast yes
theme Adwaita
kill -HUP "$settings_pid"
looks Adwaita no
theme HighContrastInverse
kill -HUP "$settings_pid"
looks HighContrastInverse yes
