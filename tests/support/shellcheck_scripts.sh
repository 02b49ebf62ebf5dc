#!/usr/bin/env bash
# Runs shellcheck, with the project's .shellcheckrc, on every shell script
# that shell_scripts.sh lists, and fails if it finds anything in any of
# them. scripts/test runs it, and so does ctest.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."
# shellcheck source=SCRIPTDIR/processes.sh
source tests/support/processes.sh
require_tools shellcheck
listed=$(tests/support/shell_scripts.sh)
mapfile -t scripts <<<"$listed"
[ -n "$listed" ] || { echo "FAIL: no shell scripts listed"; exit 1; }
shellcheck "${scripts[@]}"
echo "shellcheck found nothing in ${#scripts[@]} shell scripts"
