#!/usr/bin/env bash
# The shellcheck step checks every shell script of the project and nothing
# else: shell_scripts.sh lists each kind of shell script a project holds
# and leaves out what is none, in a checkout and in an unpacked tarball
# alike, and shellcheck_scripts.sh fails on a fault in any one of them,
# the last on the list as much as the first. Then the real tree: every file
# that file(1) takes for a shell script is on the list.
set -uo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=SCRIPTDIR/processes.sh
source "$here/processes.sh"
require_tools git file shellcheck
keep_going=1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# A project of its own with the two tools, and the helpers they use, in
# their places.
project=$scratch/project
mkdir -p "$project/tests/support" "$project/tools"
cp "$here/shell_scripts.sh" "$here/shellcheck_scripts.sh" "$here/processes.sh" "$project/tests/support/"
cp "$here/../../.shellcheckrc" "$project/"
git init --quiet "$project"
echo 'ignored.sh' >"$project/.gitignore"
# Each file, its first line, and whether the list holds it.
while IFS='|' read -r file first listed; do
    printf '%s\necho "ready"\n' "$first" >"$project/$file"
    [ "$listed" = yes ] && wanted+=("$file")
done <<'FILES'
tools/sourced.sh|# Sourced by the others: no first line of its own|yes
tools/with space.sh|#!/bin/bash|yes
tools/run|#!/usr/bin/env bash|yes
tools/posix|#!/bin/sh|yes
tools/spaced|#! /bin/dash -e|yes
tools/tool.py|#!/usr/bin/env python3|no
tools/notes.txt|# How to run bash in the tools|no
tools/bashrc-like|#!/usr/bin/env bashful|no
ignored.sh|#!/bin/bash|no
FILES
wanted+=(tests/support/shell_scripts.sh tests/support/shellcheck_scripts.sh tests/support/processes.sh)
git -C "$project" add .
# Deleted from the tree but still in git's index: nothing to check.
echo 'echo gone' >"$project/tools/deleted.sh"
git -C "$project" add tools/deleted.sh && rm "$project/tools/deleted.sh"
# New and not yet added: a script all the same.
printf '#!/bin/bash\necho "new"\n' >"$project/tools/new"
wanted+=(tools/new)

expected=$(printf '%s\n' "${wanted[@]}" | sort)
listed=$("$project/tests/support/shell_scripts.sh" | sort)
[ "$listed" = "$expected" ] || fail "shell_scripts.sh in a checkout:$(diff <(echo "$expected") <(echo "$listed") | sed 's/^/\n  /')"
tarball=$scratch/unpacked
cp -r "$project" "$tarball" && rm -rf "$tarball/.git"
listed=$("$tarball/tests/support/shell_scripts.sh" | sort)
[ "$listed" = "$expected" ] || fail "shell_scripts.sh in a tree without git:$(diff <(echo "$expected") <(echo "$listed") | sed 's/^/\n  /')"

"$project/tests/support/shellcheck_scripts.sh" >"$scratch/clean.log" 2>&1 \
    || fail "shellcheck_scripts.sh on clean scripts: $(cat "$scratch/clean.log")"
# A fault shellcheck knows, in each listed script in turn, where it does
# not change what the script does: the two tools must still run.
for file in "${wanted[@]}"; do
    cp "$project/$file" "$scratch/saved"
    echo "if false; then echo \$HOME; fi" >>"$project/$file"
    if "$project/tests/support/shellcheck_scripts.sh" >"$scratch/faulty.log" 2>&1; then
        fail "shellcheck_scripts.sh passed with a fault in $file"
    elif ! grep -qF "In $file line" "$scratch/faulty.log"; then
        fail "shellcheck_scripts.sh failed without naming $file: $(cat "$scratch/faulty.log")"
    fi
    cp "$scratch/saved" "$project/$file"
done

# The real tree, whatever the name or the form of a script's first line.
listed=$("$here/shell_scripts.sh") || fail "shell_scripts.sh failed"
found=0
while IFS= read -r file; do
    [ "$(file --brief --mime-type "$here/../../$file")" = text/x-shellscript ] || continue
    found=$((found + 1))
    grep -qxF "$file" <<<"$listed" || fail "the shellcheck step leaves out $file"
done < <("$here/shell_scripts.sh" --every-file)
[ "$found" -gt 0 ] || fail "file(1) took no file for a shell script"
[ "$failures" -gt 0 ] || echo "$(wc -l <<<"$listed") shell scripts listed for shellcheck; a fault in any is found"
exit_for_failures
