#!/usr/bin/env bash
# The suite's desktop-like second run refuses to run what would test
# nothing: a build folder with no tests, one without the translation tests'
# list of locales, and a list that names none. Each refusal must fail, say
# why, and never start the command.
set -uo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
problems=()

# A build folder of one test, as ctest reads it, with LIST as its locale
# list, or none where LIST is "-".
fake_build() {
    local folder=$work/$1 list=$2
    mkdir -p "$folder/tests/suite"
    echo 'add_test(one_test true)' >"$folder/CTestTestfile.cmake"
    [ "$list" = - ] || printf '%s' "$list" >"$folder/tests/suite/desktop_locales.txt"
    echo "$folder"
}

# refused WHAT BUILD MESSAGE
refused() {
    local what=$1 build=$2 message=$3 output status
    rm -f "$work/ran"
    output=$("$here/desktop_like.sh" "$build" "$work/setup" touch "$work/ran" 2>&1)
    status=$?
    [ "$status" -ne 0 ] || problems+=("$what: status 0")
    [ ! -e "$work/ran" ] || problems+=("$what: the command ran")
    grep -qF -- "$message" <<<"$output" || problems+=("$what: no \"$message\" in: $output")
}
mkdir -p "$work/empty"
refused "a folder with no tests" "$work/empty" "holds no tests"
refused "a folder that does not exist" "$work/nowhere" "holds no tests"
refused "a build without the locale list" "$(fake_build unlisted -)" "has no"
refused "a locale list that names none" "$(fake_build none '')" "names no locale"
refused "a locale list of empty lines" "$(fake_build blank $'\n\n')" "names no locale"

if [ ${#problems[@]} -gt 0 ]; then
    printf 'FAIL: %s\n' "${problems[@]}"
    exit 1
fi
echo "the desktop-like run refuses every folder and list that would test nothing"
