#!/usr/bin/env bash
# The real program where it cannot start: one line on stderr, beginning with
# its name, that passes on Qt's cause and says what to set; status 1, nothing
# on stdout and no core file. Where it can start, what Qt said while it
# opened the display still reaches stderr.
#   startup_failure.sh PROGRAM QT_PLUGIN_FOLDER BROKEN_PLATFORM_FOLDER
set -uo pipefail
program=$1
plugins=$2
broken=$3
name=$(basename "$program")
# shellcheck source=SCRIPTDIR/../support/processes.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/processes.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
passed=0

# No display, session, platform or scale from the caller's environment.
base=(env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_SESSION_TYPE -u QT_QPA_PLATFORM -u QT_QPA_PLATFORM_PLUGIN_PATH
      -u QT_DEBUG_PLUGINS -u QT_LOGGING_RULES -u QT_MESSAGE_PATTERN -u QT_SCALE_FACTOR -u LANGUAGE LC_ALL=C
      XDG_RUNTIME_DIR="$work")

# An X display number no server listens on.
number=999
while [ -e "/tmp/.X11-unix/X$number" ] || [ -e "/tmp/.X$number-lock" ]; do number=$((number + 1)); done

# report CASE STDERR SUMMARY PROBLEM...
report() {
    local case=$1 stderr=$2 summary=$3
    shift 3
    if [ $# -eq 0 ]; then
        echo "ok: $case: $summary"
        passed=$((passed + 1))
    else
        (IFS=';' && echo "FAILED: $case: $*")
        tail -n 5 "$stderr" | sed 's/^/    stderr: /'
        failures=$((failures + 1))
    fi
}

# refused CASE "WORD..." VARIABLE=VALUE...: the program ends at once with
# one line that holds each of the words (what Qt named, what to set), never
# Qt's generic advice to reinstall.
refused() {
    local case=$1 words=$2
    shift 2
    local cwd="$work/$case"
    mkdir -p "$cwd"
    # A core would land in the working folder, unless the kernel pipes it
    # elsewhere; the status tells an abort in either case.
    (cd "$cwd" && ulimit -c unlimited && exec timeout 10 "${base[@]}" "$@" "$program" >stdout 2>stderr)
    local status=$? problems=() line word
    line=$(head -n 1 "$cwd/stderr")
    [ "$status" -eq 1 ] || problems+=("status $status, expected 1")
    [ -s "$cwd/stdout" ] && problems+=("wrote to stdout")
    [ "$(wc -l <"$cwd/stderr")" -eq 1 ] || problems+=("$(wc -l <"$cwd/stderr") lines on stderr, expected 1")
    [[ $line == "$name: "* ]] || problems+=("the line does not begin with \"$name: \"")
    # Whole words, so that WAYLAND_DISPLAY does not count as DISPLAY.
    for word in $words; do
        grep -qwF -- "$word" <<<"$line" || problems+=("the line does not say $word")
    done
    [[ $line == *[Rr]einstall* ]] && problems+=("the line passes on Qt's advice to reinstall")
    compgen -G "$cwd/core*" >/dev/null && problems+=("left a core file")
    report "$case" "$cwd/stderr" "$line" "${problems[@]}"
}

refused no-display-variables 'DISPLAY WAYLAND_DISPLAY'
refused x-display-without-server ":$number DISPLAY" DISPLAY=":$number"
refused unknown-platform-plugin '"bogus" QT_QPA_PLATFORM' QT_QPA_PLATFORM=bogus DISPLAY=":$number"
refused platform-plugin-that-does-not-load '"broken" QT_QPA_PLATFORM QT_DEBUG_PLUGINS' \
    QT_QPA_PLATFORM=broken QT_QPA_PLATFORM_PLUGIN_PATH="$broken" DISPLAY=":$number"
if compgen -G "$plugins/platforms/libqwayland*.so" >/dev/null; then
    refused wayland-socket-missing 'wl_display WAYLAND_DISPLAY' QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=no-such-socket
else
    report wayland-socket-missing /dev/null "" "no Wayland platform plugin in $plugins/platforms (Debian: qt6-wayland)"
fi
# Qt takes any number for a factor, and at these shows no window, crashes
# or makes one no screen holds; what is no number it ignores without a word.
for factor in 0 -1 0.09 10.5 1e9 nan inf abc 1,5; do
    refused "scale-factor-$factor" "QT_SCALE_FACTOR \"$factor\"" QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR="$factor"
done

# starts CASE WORD VARIABLE=VALUE...: the program gets past making its
# application object (Qt's plugin debug output names the platform plugin
# it loaded) and runs on; stderr then holds WORD, and no line of the
# program's own.
starts() {
    local case=$1 word=$2
    shift 2
    local cwd="$work/$case"
    mkdir -p "$cwd"
    (cd "$cwd" && exec "${base[@]}" QT_QPA_PLATFORM=offscreen QT_DEBUG_PLUGINS=1 "$@" "$program" >stdout 2>stderr) &
    local pid=$! problems=()
    said_or_gone() { grep -q 'libqoffscreen.so' "$cwd/stderr" 2>/dev/null || gone "$pid"; }
    wait_until 20 said_or_gone
    grep -q 'libqoffscreen.so' "$cwd/stderr" || problems+=("Qt's start-up messages never reached stderr")
    kill -0 "$pid" 2>/dev/null || problems+=("the program ended")
    stop "$pid"
    grep -qF -- "$word" "$cwd/stderr" || problems+=("stderr does not hold \"$word\"")
    grep -q "^$name: " "$cwd/stderr" && problems+=("the program wrote a line of its own")
    report "$case" "$cwd/stderr" "runs on" "${problems[@]}"
}

# Qt warns of a runtime folder that others may read while it makes the
# application object; held until then, the warning is passed on after.
mkdir -p "$work/open" && chmod 755 "$work/open"
starts started 'wrong permissions on runtime directory' XDG_RUNTIME_DIR="$work/open"
for factor in '' 0.1 1.5 ' 2' 10; do
    starts "scale-factor-'$factor'" libqoffscreen.so QT_SCALE_FACTOR="$factor"
done

# Asked for, Qt's debug output comes before the line, and with it the
# loader's reason why the plugin does not load.
cwd="$work/debug"
mkdir -p "$cwd"
(cd "$cwd" && exec timeout 20 "${base[@]}" QT_DEBUG_PLUGINS=1 QT_QPA_PLATFORM=broken QT_QPA_PLATFORM_PLUGIN_PATH="$broken" \
    "$program" >stdout 2>stderr)
status=$?
problems=()
[ "$status" -eq 1 ] || problems+=("status $status, expected 1")
grep -q 'libstartup_gone.so' "$cwd/stderr" || problems+=("the loader's reason did not reach stderr")
[[ $(tail -n 1 "$cwd/stderr") == "$name: "*'"broken"'* ]] || problems+=("the last line is not the program's own")
report debug-output-asked-for "$cwd/stderr" "$(tail -n 1 "$cwd/stderr")" "${problems[@]}"

echo "$passed passed, $failures failed"
[ "$failures" -eq 0 ]
