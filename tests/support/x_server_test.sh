#!/usr/bin/env bash
# The tests' own X server stays as it is when its last client leaves. A
# server that reset then would drop every window and property, and refuse
# connections while it did, and a test whose probe (xdotool, xprop) was the
# only client for a moment would fail at random, or pass on a fresh server.
# A property set on the root window by one client must still be there for
# the next.
set -euo pipefail
# shellcheck source=SCRIPTDIR/processes.sh
source "$(dirname "${BASH_SOURCE[0]}")/processes.sh"
require_tools Xvfb xprop

work=$(mktemp -d)
cleanup() {
    stop_started
    rm -rf "$work"
}
trap cleanup EXIT
failure_details() { sed 's/^/Xvfb: /' "$work/xvfb.log"; }

start_xvfb "$work" || fail "no X server"
[ -n "${DISPLAY:-}" ] || fail "start_xvfb exported no DISPLAY"
xprop -root -f CALCULATOR_TEST 8s -set CALCULATOR_TEST kept
kept=$(xprop -root CALCULATOR_TEST)
[ "$kept" = 'CALCULATOR_TEST(STRING) = "kept"' ] \
    || fail "the X server reset when its last client left: the root window's property reads \"$kept\""
server=${started_pids[0]}
stop_started
gone "$server" || fail "stop_started left the X server running"
echo "the X server kept its state when its last client left"
