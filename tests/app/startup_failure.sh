#!/usr/bin/env bash
# The real program where no display can be opened: one line on stderr that
# names the cause, status 1, and no core file.
#   startup_failure.sh PROGRAM QT_PLUGIN_FOLDER BROKEN_PLATFORM_FOLDER
set -uo pipefail
program=$1
plugins=$2
broken=$3

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# No display, session or platform from the caller's environment.
base=(env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_SESSION_TYPE -u QT_QPA_PLATFORM -u QT_QPA_PLATFORM_PLUGIN_PATH
      -u QT_DEBUG_PLUGINS -u QT_LOGGING_RULES -u QT_MESSAGE_PATTERN -u LANGUAGE LC_ALL=C XDG_RUNTIME_DIR="$work")

# An X display number no server listens on.
number=999
while [ -e "/tmp/.X11-unix/X$number" ] || [ -e "/tmp/.X$number-lock" ]; do number=$((number + 1)); done

# check NAME EXPECTED_LINE_PATTERN VARIABLE=VALUE...: the pattern is a bash
# glob, so that the list of installed plugins may vary.
check() {
    local name=$1 pattern=$2
    shift 2
    local cwd="$work/$name"
    mkdir -p "$cwd"
    # A core would land in the working folder, unless the kernel pipes it
    # elsewhere; the status tells an abort in either case.
    (cd "$cwd" && ulimit -c unlimited && exec timeout 20 "${base[@]}" "$@" "$program" >stdout 2>stderr)
    local status=$?
    local problems=()
    [ "$status" -eq 1 ] || problems+=("status $status, expected 1")
    [ -s "$cwd/stdout" ] && problems+=("wrote to stdout")
    local lines
    lines=$(wc -l <"$cwd/stderr")
    [ "$lines" -eq 1 ] || problems+=("$lines lines on stderr, expected 1")
    # shellcheck disable=SC2053
    [[ $(head -n 1 "$cwd/stderr") == $pattern ]] || problems+=("the line does not match: $pattern")
    compgen -G "$cwd/core*" >/dev/null && problems+=("left a core file")
    if [ ${#problems[@]} -eq 0 ]; then
        echo "ok: $name: $(cat "$cwd/stderr")"
    else
        echo "FAILED: $name: ${problems[*]}"
        sed 's/^/    stderr: /' "$cwd/stderr"
        failures=$((failures + 1))
    fi
}

check no-display-variables \
    'quillomar-bravelt: cannot open a display: set DISPLAY or WAYLAND_DISPLAY'
check x-display-without-server \
    "quillomar-bravelt: cannot open the X display \":$number\": set DISPLAY or WAYLAND_DISPLAY to a display that is running" \
    DISPLAY=":$number"
check unknown-platform-plugin \
    'quillomar-bravelt: no Qt platform plugin "bogus": set QT_QPA_PLATFORM to one of *xcb*, or unset it' \
    QT_QPA_PLATFORM=bogus DISPLAY=":$number"
check platform-plugin-that-does-not-load \
    'quillomar-bravelt: the Qt platform plugin "broken" is installed but does not load (*libstartup_gone.so*): install what it needs, or set QT_QPA_PLATFORM to another of *xcb*' \
    QT_QPA_PLATFORM=broken QT_QPA_PLATFORM_PLUGIN_PATH="$broken" DISPLAY=":$number"
if compgen -G "$plugins/platforms/libqwayland*.so" >/dev/null; then
    check wayland-socket-missing \
        'quillomar-bravelt: cannot open the Wayland display "no-such-socket": set WAYLAND_DISPLAY to a display that is running' \
        QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=no-such-socket
else
    echo "FAILED: no Wayland platform plugin in $plugins/platforms (Debian: qt6-wayland)"
    failures=$((failures + 1))
fi

# Where the display opens, what Qt said while opening it still reaches
# stderr: the guard holds messages back only until Qt has a platform, and
# the program then runs on.
cwd="$work/started"
mkdir -p "$cwd"
(cd "$cwd" && exec "${base[@]}" QT_QPA_PLATFORM=offscreen QT_DEBUG_PLUGINS=1 "$program" >stdout 2>stderr) &
pid=$!
started=no
for _ in $(seq 400); do
    if grep -q 'libqoffscreen.so' "$cwd/stderr" 2>/dev/null; then
        kill -0 "$pid" 2>/dev/null && started=yes
        break
    fi
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.05
done
kill "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
if [ "$started" = yes ]; then
    echo "ok: started: Qt's start-up messages passed on"
else
    echo "FAILED: started: the program ended, or Qt's start-up messages never reached stderr"
    tail -n 5 "$cwd/stderr" | sed 's/^/    stderr: /'
    failures=$((failures + 1))
fi

echo "$((6 - failures)) passed, $failures failed"
[ "$failures" -eq 0 ]
