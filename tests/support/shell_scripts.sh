#!/usr/bin/env bash
# Prints every shell script of the project, one a line, relative to the
# project's root: every file named *.sh, and every other whose first line
# runs a shell, directly or through env. scripts/test has the checker look
# at each, and .shellcheckrc lets it follow what they source.
#   shell_scripts.sh [--every-file]
# --every-file prints every file of the project instead.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."

# Every file of the project, tracked or new, as git lists it. An unpacked
# release tarball has no repository: an empty one of its own, over the
# tree, lists the same files and leaves out what .gitignore names.
project_files() {
    if [ "$(git rev-parse --show-toplevel 2>/dev/null)" = "$PWD" ]; then
        git ls-files --cached --others --exclude-standard
    else
        local scratch
        scratch=$(mktemp -d)
        git init --quiet "$scratch"
        git --git-dir="$scratch/.git" --work-tree=. ls-files --others --exclude-standard
        rm -rf "$scratch"
    fi
}

if [ "${1:-}" = --every-file ]; then
    project_files
    exit
fi
while IFS= read -r file; do
    [ -f "$file" ] || continue
    case $file in
        *.sh) echo "$file" ;;
        *) if head -n1 "$file" | grep -Eq '^#! *[^ ]*/(env +)?(ba|da)?sh( |$)'; then echo "$file"; fi ;;
    esac
done < <(project_files)
