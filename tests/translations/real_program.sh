#!/usr/bin/env bash
# The real program, started through its own main in the language the
# caller's environment sets, finds its own translation and Qt's: strace
# sees it open both.
#   real_program.sh PROGRAM_NAME QT_TRANSLATIONS_FOLDER LANGUAGE PROGRAM_FOLDER
# The program's own file must come from beside the program, so that an
# installed program reading the build tree's files fails. Qt's is expected
# where Debian's qt6-translations-l10n has one for the language.
# Exits 77 (skipped) when strace is missing.
set -euo pipefail
program=$4/$1 qt_folder=$2 language=$3
# shellcheck source=SCRIPTDIR/../support/processes.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/processes.sh"
require_tools strace

work=$(mktemp -d)
tracer=""
# Ending strace would only let the program go on untraced, so the program
# it started goes first.
end_run() {
    local children=()
    [ -n "$tracer" ] || return 0
    read -ra children <"/proc/$tracer/task/$tracer/children" || true
    for child in "${children[@]}"; do stop "$child"; done
    stop "$tracer"
    tracer=""
}
trap 'end_run; rm -rf "$work"' EXIT
# The program's own folder, the one a package puts under /usr.
own_root=$(realpath "$(dirname "$program")/..")

# Lists the .qm files the program opened, resolved, one a line.
log=$work/trace
opened() {
    [ -f "$log" ] || return 0
    sed -n 's/.*openat([^"]*"\([^"]*\.qm\)".*/\1/p' "$log" | while read -r file; do realpath -m "$file"; done
}

wanted=("$own_root/share/quillomar-bravelt/translations/quillomar-bravelt_$language.qm")
[ -f "$qt_folder/qtbase_$language.qm" ] && wanted+=("$(realpath "$qt_folder/qtbase_$language.qm")")

# Whether the program has opened every file in wanted, or has ended; what
# it has not opened is left in missing.
# shellcheck disable=SC2317 # called through wait_until
all_opened_or_gone() {
    local seen file
    missing=()
    seen=$(opened)
    for file in "${wanted[@]}"; do
        grep -qxF "$file" <<<"$seen" || missing+=("$file")
    done
    [ ${#missing[@]} -eq 0 ] || gone "$tracer"
}

QT_QPA_PLATFORM=offscreen strace -f -qq -e trace=openat -e status=successful -o "$log" "$program" >"$work/out" 2>&1 &
tracer=$!
missing=("${wanted[@]}")
wait_until 30 all_opened_or_gone || true
end_run
if [ ${#missing[@]} -ne 0 ]; then
    echo "FAIL: $language: not opened: ${missing[*]}"
    echo "    opened instead: $(opened | tr '\n' ' ')"
    sed 's/^/    program: /' "$work/out"
    exit 1
fi
echo "$language: $(opened | xargs -r -n1 basename | tr '\n' ' ')"
