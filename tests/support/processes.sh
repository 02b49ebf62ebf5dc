# Sourced by every test script that needs a tool, a server or a program of
# its own: fail, skip when a tool is missing, read a setting of the
# project, wait for a condition with a deadline, start an X server, and stop
# what was started.
#   source "$(dirname "${BASH_SOURCE[0]}")/../support/processes.sh"

# Says what failed on stderr and exits with status 1; first, where the
# script defines failure_details, what that prints (the logs that tell why).
# A script that checks many things and reports every failure sets
# keep_going=1 before: then fail counts in failures and returns, and the
# script ends with exit_for_failures.
keep_going=0
failures=0
fail() {
    echo "FAIL: $*" >&2
    if [ "$keep_going" -eq 1 ]; then
        failures=$((failures + 1))
        return 0
    fi
    if declare -F failure_details >/dev/null; then failure_details >&2 || true; fi
    exit 1
}
exit_for_failures() { exit $((failures > 0)); }

# refuses WHAT PATTERN COMMAND...: for a check's own tests, with keep_going=1.
# COMMAND must fail, printing something that matches the extended regular
# expression PATTERN; where PATTERN is empty, it must pass. Anything else
# is a failure, with what COMMAND printed.
refuses() {
    local what=$1 pattern=$2 status=0 output
    shift 2
    output=$("$@" 2>&1) || status=$?
    if [ -z "$pattern" ]; then
        [ $status -eq 0 ] || fail "$what: status $status, expected a pass: $output"
    elif [ $status -eq 0 ]; then
        fail "$what: passed"
    elif ! grep -Eq -- "$pattern" <<<"$output"; then
        fail "$what: failed without saying /$pattern/: $output"
    fi
}

# A setting of the top-level CMakeLists.txt, where the application id, the
# window's title, the icon sizes and the languages are each written once:
# set(NAME value...).
project_setting() {
    sed -n "s/^set($1 \"\{0,1\}\([^\"]*\)\"\{0,1\})\$/\1/p" "$(dirname "${BASH_SOURCE[0]}")/../../CMakeLists.txt"
}

# The status ctest reads as "skipped" (SKIP_RETURN_CODE in the tests'
# CMakeLists.txt).
skip_status=77

# Exits as skipped unless every named tool is on the PATH; with --or-fail
# first, fails instead, for a check that must not pass without running.
require_tools() {
    local status=$skip_status outcome=SKIP tool
    if [ "${1:-}" = --or-fail ]; then
        status=1 outcome=FAIL
        shift
    fi
    for tool in "$@"; do
        if ! command -v "$tool" >/dev/null; then
            echo "$outcome: $tool is not installed (scripts/deps test installs it)"
            exit "$status"
        fi
    done
}

# Microseconds since the epoch. Bash writes EPOCHREALTIME with the numeric
# locale's decimal separator, a comma in German or Russian, so every
# character that is not a digit goes.
microseconds() { echo "${EPOCHREALTIME//[!0-9]/}"; }

# Runs COMMAND every tenth of a second until it succeeds or SECONDS have
# passed. The deadline is on the clock, not a count of tries, so a command
# that is slow itself does not stretch the wait.
wait_until() {
    local seconds=$1
    shift
    local deadline=$(($(microseconds) + seconds * 1000000))
    until "$@"; do
        [ "$(microseconds)" -lt "$deadline" ] || return 1
        sleep 0.1
    done
}

# Runs EVENT, then waits as wait_until does for CONDITION, a command of no
# arguments, to hold. A condition that already holds before the event would
# let the wait pass without it: that returns 2 at once, saying so.
wait_after() {
    local seconds=$1 condition=$2
    shift 2
    if "$condition"; then
        echo "FAIL: $condition held already before $*" >&2
        return 2
    fi
    "$@"
    wait_until "$seconds" "$condition"
}

# Whether process PID has ended; with a FILE first, or whether that file has
# been written to.
gone() { ! kill -0 "$1" 2>/dev/null; }
filled_or_gone() { [ -s "$1" ] || gone "$2"; }

# The calculator's windows that are mapped on DISPLAY, found by its title.
calculator_windows() {
    xdotool search --onlyvisible --name "^$(project_setting CALCULATOR_WINDOW_TITLE)\$" 2>/dev/null
}

# What start_xvfb and start_in_background started, oldest first, for
# stop_started.
started_pids=()

# Starts COMMAND in the background, its output to LOG, and keeps its pid in
# started_pids and in started_pid.
start_in_background() {
    local log=$1
    shift
    "$@" >"$log" 2>&1 &
    started_pid=$!
    started_pids+=("$started_pid")
}

# Starts an X server of its own in FOLDER and exports DISPLAY once it
# answers. -displayfd lets the server pick a free display itself, so that
# parallel runs never race for one. -noreset keeps the server from
# resetting itself whenever its last client leaves, as a script's probe
# (xdotool, xprop) does while the program is still connecting: a
# connection made during the reset can be refused, and the program gives up
# with "could not connect to display". Returns non-zero, its log on stderr,
# when no display comes up within ten seconds.
start_xvfb() {
    local folder=$1
    Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp -noreset 3>"$folder/display" 2>"$folder/xvfb.log" &
    started_pids+=($!)
    local xvfb_pid=$!
    wait_until 10 filled_or_gone "$folder/display" "$xvfb_pid" || true
    if ! [ -s "$folder/display" ]; then
        echo "Xvfb reported no display: $(cat "$folder/xvfb.log")" >&2
        return 1
    fi
    DISPLAY=":$(head -n1 "$folder/display")"
    export DISPLAY
}

# Ends a process it started: SIGTERM first, and what has not gone in five
# seconds (a program caught in a call to one that is going away, or a
# command whose processes sit in a PID namespace of their own) is killed.
stop() {
    local pid=$1
    kill "$pid" 2>/dev/null || return 0
    wait_until 5 gone "$pid" || kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
}

# Stops everything in started_pids, newest first, so that a program goes
# before the server it talks to.
stop_started() {
    local i
    for ((i = ${#started_pids[@]} - 1; i >= 0; i--)); do
        stop "${started_pids[i]}"
    done
    started_pids=()
}
