#!/usr/bin/env bash
# The helpers the other checks stand on, which would otherwise let a check
# pass without doing its work: a must-run check that cannot run fails
# rather than skips, a wait whose condition held before its event fails,
# fail goes on when asked to, and the shellcheck step is given every shell
# script of the project.
set -uo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
helpers=$here/processes.sh
problems=()

# status EXPECTED WHAT SCRIPT: runs SCRIPT in a shell that has sourced the
# helpers, and compares its exit status.
status() {
    local expected=$1 what=$2 actual
    bash -c "set -euo pipefail; source '$helpers'; $3" >/dev/null 2>&1
    actual=$?
    [ "$actual" -eq "$expected" ] || problems+=("$what: status $actual, expected $expected")
}
missing=no-such-tool-$$
status 77 "require_tools without a tool" "require_tools $missing"
status 1 "require_tools --or-fail without a tool" "require_tools --or-fail $missing"
status 0 "require_tools with the tools there" "require_tools --or-fail bash sed"
status 2 "wait_after a condition that already held" "wait_after 5 true touch /dev/null"
status 0 "wait_after a condition the event brings about" \
    "f=\$(mktemp -u); there() { [ -e \"\$f\" ]; }; wait_after 5 there touch \"\$f\"; rm \"\$f\""
status 1 "fail" "fail one; true"
status 1 "fail that goes on" "keep_going=1; fail one; fail two; [ \$failures -eq 2 ]; exit_for_failures"

# Every file of the project that file(1) takes for a shell script, whatever
# its name or the form of its first line, is in the list the shellcheck
# step checks.
listed=$("$here/shell_scripts.sh") || problems+=("shell_scripts.sh failed")
found=0
while IFS= read -r file; do
    [ "$(file --brief --mime-type "$here/../../$file")" = text/x-shellscript ] || continue
    found=$((found + 1))
    grep -qxF "$file" <<<"$listed" || problems+=("the shellcheck step leaves out $file")
done < <("$here/shell_scripts.sh" --every-file)
[ "$found" -gt 0 ] || problems+=("file(1) took no file for a shell script")

if [ ${#problems[@]} -gt 0 ]; then
    printf 'FAIL: %s\n' "${problems[@]}"
    exit 1
fi
echo "helpers keep their statuses; $(wc -l <<<"$listed") shell scripts listed for shellcheck"
