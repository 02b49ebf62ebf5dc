#!/usr/bin/env bash
# The real program, started through its own main in the language the
# caller's environment sets, loads Qt's translation for it: strace sees it
# open the file, or, where Debian's qt6-translations-l10n has none for the
# language, look for it. Its own translations are built into it, out of
# strace's sight; the one call that loads Qt's loads them for the same
# language, and translation_test makes that call and checks the texts.
#   real_program.sh PROGRAM QT_TRANSLATIONS_FOLDER LANGUAGE
# Exits 77 (skipped) when strace is missing.
set -euo pipefail
program=$1 qt_folder=$2 language=$3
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

# Lists the .qm files the program opened, or where there is none, looked
# for, resolved, one a line.
log=$work/trace
opened() {
    [ -f "$log" ] || return 0
    sed -n -e 's/.*openat([^"]*"\([^"]*\.qm\)".*) = [0-9].*/\1/p' -e "$looked_for" "$log" |
        while read -r file; do realpath -m "$file"; done
}

looked_for=""
if [ ! -f "$qt_folder/qtbase_$language.qm" ]; then
    # QTranslator asks whether each name it tries is readable first.
    looked_for='s/.*access("\([^"]*\.qm\)", R_OK).*/\1/p'
    echo "Qt has no translation for $language in $qt_folder: the program must look for it"
fi
wanted=("$(realpath -m "$qt_folder/qtbase_$language.qm")")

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

QT_QPA_PLATFORM=offscreen strace -f -qq -e trace=openat,access -o "$log" "$program" >"$work/out" 2>&1 &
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
