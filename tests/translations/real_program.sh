#!/usr/bin/env bash
# The real program, started through its own main with the language set,
# finds its own translation and Qt's: strace sees it open both. Each row is
# "language|variables", the variables as ctest's ENVIRONMENT_MODIFICATION
# writes them ("NAME=set:value" or "NAME=unset:", "&" between them).
#   real_program.sh PROGRAM_NAME QT_TRANSLATIONS_FOLDER ROW... PROGRAM_FOLDER
# The program's own file must come from beside the program, so that an
# installed program reading the build tree's files fails. Qt's is expected
# where Debian's qt6-translations-l10n has one for the language.
# Exits 77 (skipped) when strace is missing.
set -euo pipefail
[ $# -ge 4 ] || { echo "usage: $0 PROGRAM_NAME QT_TRANSLATIONS_FOLDER ROW... PROGRAM_FOLDER" >&2; exit 2; }
program=${!#}/$1 qt_folder=$2
set -- "${@:3:$#-3}"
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
opened() {
    [ -f "$1" ] || return 0
    sed -n 's/.*openat([^"]*"\([^"]*\.qm\)".*/\1/p' "$1" | while read -r file; do realpath -m "$file"; done
}

# Whether the program has opened every file in wanted, or has ended; what
# it has not opened is left in missing.
# shellcheck disable=SC2317 # called through wait_until
all_opened_or_gone() {
    local seen file
    missing=()
    seen=$(opened "$log")
    for file in "${wanted[@]}"; do
        grep -qxF "$file" <<<"$seen" || missing+=("$file")
    done
    [ ${#missing[@]} -eq 0 ] || gone "$tracer"
}

status=0
run=0
for row in "$@"; do
    run=$((run + 1))
    language=${row%%|*} variables=${row#*|}
    settings=(-u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LC_NUMERIC -u LANG)
    IFS='&' read -ra changes <<<"$variables"
    for change in "${changes[@]}"; do
        name=${change%%=*} value=${change#*=}
        case $value in
            set:*) settings+=("$name=${value#set:}") ;;
            unset:) ;;
            *) echo "bad variable in row $row: $change" >&2; exit 2 ;;
        esac
    done
    wanted=("$own_root/share/quillomar-bravelt/translations/quillomar-bravelt_$language.qm")
    [ -f "$qt_folder/qtbase_$language.qm" ] && wanted+=("$(realpath "$qt_folder/qtbase_$language.qm")")

    # A log of its own, so that a row never reads the last one's.
    log=$work/$run.trace
    env "${settings[@]}" QT_QPA_PLATFORM=offscreen \
        strace -f -qq -e trace=openat -e status=successful -o "$log" "$program" >"$work/out" 2>&1 &
    tracer=$!
    missing=("${wanted[@]}")
    wait_until 30 all_opened_or_gone || true
    end_run
    if [ ${#missing[@]} -eq 0 ]; then
        echo "$language ($variables): $(opened "$log" | xargs -r -n1 basename | tr '\n' ' ')"
    else
        echo "FAIL: $language ($variables): not opened: ${missing[*]}"
        echo "    opened instead: $(opened "$log" | tr '\n' ' ')"
        sed 's/^/    program: /' "$work/out"
        status=1
    fi
done
exit $status
