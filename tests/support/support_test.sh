#!/usr/bin/env bash
# The helpers the other checks stand on, each given a case it must refuse,
# since a helper that said yes to everything would let every check that
# uses it pass without doing its work: a wait whose condition never comes,
# a keep-going check with exactly one failure, a must-run check that cannot
# run, a process that will not end.
# Each case is a script for a shell of its own, so its expressions are
# meant to expand there and not here.
# shellcheck disable=SC2016
set -uo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
helpers=$here/processes.sh
problems=()
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# case EXPECTED_STATUS PATTERN WHAT SCRIPT: runs SCRIPT in a shell that has
# sourced the helpers, and compares its exit status; where PATTERN is not
# empty, what it printed must match it too.
case_() {
    local expected=$1 pattern=$2 what=$3 actual output
    output=$(cd "$scratch" && bash -c "set -euo pipefail; source '$helpers'; $4" 2>&1)
    actual=$?
    [ "$actual" -eq "$expected" ] || problems+=("$what: status $actual, expected $expected: $output")
    if [ -n "$pattern" ] && ! grep -Eq "$pattern" <<<"$output"; then
        problems+=("$what: printed \"$output\", nothing like /$pattern/")
    fi
}
missing=no-such-tool-$$
# A condition that holds once half a second has gone since the script began.
later='begun=$(microseconds); later() { [ $(($(microseconds) - begun)) -gt 500000 ]; }'
# A process that must be killed: it waits on for SIGTERM.
stubborn='bash -c "trap \"\" TERM; exec sleep 60" & pid=$!; sleep 0.2'
# One that runs on until the case ends.
sleeper='sleep 30 & pid=$!; trap "kill $pid" EXIT'

case_ 77 "SKIP: $missing" "require_tools without a tool" "require_tools $missing"
case_ 1 "FAIL: $missing" "require_tools --or-fail without a tool" "require_tools --or-fail $missing"
case_ 1 "" "require_tools --or-fail with one of two tools missing" "require_tools --or-fail bash $missing"
case_ 0 "" "require_tools with the tools there" "require_tools --or-fail bash sed"

# refuses, on which the checks' own refusal tests stand: a check that
# passes, or fails for another reason than the one named, is a failure.
case_ 1 "FAIL: a check that passes: passed" "refuses a check that passes" \
    'keep_going=1; refuses "a check that passes" "no such" true; exit_for_failures'
case_ 1 "without saying /no such/: other" "refuses a check that fails for another reason" \
    'keep_going=1; refuses "another reason" "no such" bash -c "echo other; exit 1"; exit_for_failures'
case_ 0 "" "refuses a check that fails for the reason named" \
    'keep_going=1; refuses "the reason" "no such" bash -c "echo no such file; exit 1"; exit_for_failures'
case_ 1 "expected a pass: broken" "refuses, no reason named, a check that fails" \
    'keep_going=1; refuses "sound" "" bash -c "echo broken; exit 3"; exit_for_failures'
case_ 0 "" "refuses, no reason named, a check that passes" 'keep_going=1; refuses "sound" "" true; exit_for_failures'

case_ 1 "" "wait_until a condition that never comes" "wait_until 1 false"
case_ 0 "" "wait_until a condition that comes within its time" "$later; wait_until 3 later"
case_ 0 "" "wait_until waits its time out, and no longer" \
    'start=$SECONDS; ! wait_until 2 false; [ $((SECONDS - start)) -ge 1 ] && [ $((SECONDS - start)) -le 4 ]'
# Where the numeric locale writes a comma, as German does, bash writes
# EPOCHREALTIME with one; the clock the waits read stays a number.
mkdir "$scratch/locales"
if localedef --no-archive -i de_DE -f UTF-8 "$scratch/locales/de_DE.UTF-8" 2>/dev/null \
        || [ -e "$scratch/locales/de_DE.UTF-8/LC_NUMERIC" ]; then
    case_ 0 "" "microseconds where the decimal separator is a comma" \
        "LOCPATH=$scratch/locales LC_ALL=de_DE.UTF-8 bash -c 'source $helpers; [[ \$EPOCHREALTIME == *,* ]] && [[ \$(microseconds) =~ ^[0-9]{16,}\$ ]] && wait_until 1 true'"
else
    echo "not tried: microseconds with a comma, as localedef could not make de_DE.UTF-8 (test-desktop.txt's locales)"
fi
# The deadline is on the clock: a condition slow itself does not stretch it.
case_ 0 "" "wait_until a slow condition that never comes" \
    'slow() { sleep 0.4; false; }; start=$SECONDS; ! wait_until 1 slow; [ $((SECONDS - start)) -le 3 ]'
case_ 2 "held already" "wait_after a condition that already held" "wait_after 5 true touch /dev/null"
case_ 1 "" "wait_after a condition the event does not bring about" "never() { false; }; wait_after 1 never true"
case_ 0 "" "wait_after a condition the event brings about" "there() { [ -e made ]; }; wait_after 5 there touch made"

case_ 1 "FAIL: one" "fail" "fail one; echo went on"
case_ 1 "the logs" "fail says what failure_details prints" "failure_details() { echo the logs; }; fail one"
case_ 0 "" "fail that goes on, and counts" "keep_going=1; fail one; fail two; [ \$failures -eq 2 ]"
case_ 0 "" "a keep-going check without failures" "keep_going=1; exit_for_failures"
case_ 1 "FAIL: one" "a keep-going check with exactly one failure" "keep_going=1; fail one; exit_for_failures"
case_ 1 "" "a keep-going check with two failures" "keep_going=1; fail one; fail two; exit_for_failures"

case_ 1 "" "gone while the process runs" "$sleeper; gone \$pid"
case_ 0 "" "gone once it has ended" "true & pid=\$!; wait \$pid; gone \$pid"
case_ 1 "" "filled_or_gone while the file is empty and the process runs" \
    "$sleeper; touch empty; filled_or_gone empty \$pid"
case_ 0 "" "filled_or_gone once the file is written" "$sleeper; echo x >full; filled_or_gone full \$pid"
case_ 0 "" "stop ends a process that ignores SIGTERM, in its time" \
    "$stubborn; start=\$SECONDS; stop \$pid; gone \$pid && [ \$((SECONDS - start)) -le 8 ]"
case_ 0 "" "stop of a process already gone" "true & pid=\$!; wait \$pid; stop \$pid"
# Each of two started processes writes its name when it is told to end;
# the program goes before the server it talks to.
case_ 0 "" "stop_started stops everything, newest first" '
    for name in server program; do
        start_in_background "$name.log" bash -c "trap \"echo $name >>order; kill \\\$!; exit\" TERM; sleep 30 & wait"
    done
    sleep 0.2
    stop_started
    [ "$(paste -sd" " order)" = "program server" ] && [ ${#started_pids[@]} -eq 0 ]'
# An X server that cannot start: start_xvfb says why, at once, rather than
# waiting out its time.
mkdir "$scratch/bin"
printf '#!/bin/sh\necho "no screens found" >&2\nexit 1\n' >"$scratch/bin/Xvfb"
chmod +x "$scratch/bin/Xvfb"
case_ 1 "no screens found" "start_xvfb with a server that exits" \
    "PATH=$scratch/bin:\$PATH; start=\$SECONDS; start_xvfb . || { [ \$((SECONDS - start)) -le 3 ] || exit 5; exit 1; }"

if [ ${#problems[@]} -gt 0 ]; then
    printf 'FAIL: %s\n' "${problems[@]}"
    exit 1
fi
echo "every helper refuses what it must"
