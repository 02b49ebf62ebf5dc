# Sourced by every test script that needs a tool, a server or a program of
# its own: skip when a tool is missing, wait for a condition with a
# deadline, start an X server, and stop what was started.
#   source "$(dirname "${BASH_SOURCE[0]}")/../support/processes.sh"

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

# Runs COMMAND every tenth of a second until it succeeds or SECONDS have
# passed. The deadline is on the clock, not a count of tries, so a command
# that is slow itself does not stretch the wait.
wait_until() {
    local seconds=$1
    shift
    local deadline=$((${EPOCHREALTIME/./} + seconds * 1000000))
    until "$@"; do
        [ "${EPOCHREALTIME/./}" -lt "$deadline" ] || return 1
        sleep 0.1
    done
}

# Whether process PID has ended; with a FILE first, or whether that file has
# been written to.
gone() { ! kill -0 "$1" 2>/dev/null; }
filled_or_gone() { [ -s "$1" ] || gone "$2"; }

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
