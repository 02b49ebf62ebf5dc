#!/usr/bin/env bash
# The smoke test itself, given key places that are wrong by a little: two
# keys swapped, a key a pixel too wide, a key no check clicks, a window a
# pixel too small. Each must fail, saying what it found; a smoke test that
# passed these would pass a window with its keys out of place.
#   smoke_refusal_test.sh PROGRAM KEY_PLACES
# The changes are awk programs, whose $1 and $4 are awk's own.
# shellcheck disable=SC2016
set -uo pipefail
program=$1 places=$2
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=SCRIPTDIR/../support/processes.sh
source "$here/../support/processes.sh"
require_tools Xvfb xdotool import xclip
keep_going=1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# refuses WHAT PATTERN AWK: the smoke test, on the key places changed by
# the awk program AWK, must fail saying something like PATTERN.
refuses() {
    local what=$1 pattern=$2 status=0
    printf '#!/bin/sh\n"%s" | awk %q\n' "$places" "$3" >"$scratch/places"
    chmod +x "$scratch/places"
    "$here/smoke_xvfb.sh" "$program" 1 "$scratch/shot.png" "$scratch/places" >"$scratch/log" 2>&1 || status=$?
    if [ $status -eq 0 ]; then
        fail "$what: the smoke test passed"
    elif [ $status -eq "$skip_status" ]; then
        fail "$what: the smoke test skipped: $(cat "$scratch/log")"
    elif ! grep -Eq -- "$pattern" "$scratch/log"; then
        fail "$what: the smoke test failed without saying /$pattern/: $(cat "$scratch/log")"
    fi
}
refuses "keys 1 and 2 swapped" 'the readout reads ".*" after 7 8 9 4 5 6 1 2 3' \
    '$1 == "1" { $1 = "2"; print; next } $1 == "2" { $1 = "1" } { print }'
refuses "a key a pixel too wide" 'the readout reads ".*" after .*5' '$1 == "5" { $4 += 1 } { print }'
refuses "a key a pixel too low" 'the readout reads ".*" after .*5' '$1 == "5" { $3 += 1 } { print }'
refuses "a key no check clicks" 'no check clicks the key "sqrt"' '{ print } $1 == "9" { $1 = "sqrt"; print }'
refuses "a window a pixel too small" 'window is [0-9]+x[0-9]+, expected' '$1 == "window" { $5 -= 1 } { print }'
[ "$failures" -gt 0 ] || echo "the smoke test refuses keys out of place"
exit_for_failures
