# Sourced by the test scripts that start servers and programs of their own.

# Ends a process it started: SIGTERM first, and what has not gone in five
# seconds (a program caught in a call to one that is going away, or a
# command whose processes sit in a PID namespace of their own) is killed.
stop() {
    local pid=$1
    kill "$pid" 2>/dev/null || return 0
    for _ in $(seq 50); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
}
