#!/usr/bin/env bash
# usage: check_uninstall.sh BUILD_DIR APP_ID EXECUTABLE COMPONENT CMAKE UNINSTALL_ARGUMENTS...
# Installs into a scratch prefix and runs the uninstall target's script on
# that install's manifest: every installed file and every directory left
# empty must go, and nothing else.
set -euo pipefail
build=$1 app_id=$2 executable=$3 component=$4 cmake=$5
shift 5
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=SCRIPTDIR/common.sh
source "$here/common.sh"

require_single_component "$build" "$component"
manifest_before=$(manifest_state "$build")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
prefix=$scratch/prefix
keep_going=1

# Someone else's icon beside ours, and a directory the manifest wrongly
# names, with a file in it: neither is the uninstall's to remove.
mkdir -p "$prefix/share/icons/hicolor/48x48/apps" "$scratch/not-ours"
touch "$prefix/share/icons/hicolor/48x48/apps/other.png" "$scratch/not-ours/file"

cmake --install "$build" --prefix "$prefix" --component "$component" >/dev/null
manifest=$scratch/install_manifest.txt
cp "$build/install_manifest_$component.txt" "$manifest"
[ "$(manifest_state "$build")" = "$manifest_before" ] \
    || fail "the install rewrote $build/install_manifest.txt"
[ "$(grep -c "^$prefix/" "$manifest")" -eq "$(expected_files "$app_id" "$executable" | wc -l)" ] \
    || { echo "manifest does not list the expected files:"; cat "$manifest"; exit 1; }
# CMake ends the manifest without a newline.
echo >>"$manifest"
printf '%s\n' "$scratch/not-ours" "relative/path" >>"$manifest"

if ! log=$("$cmake" -D "CALCULATOR_MANIFEST=$manifest" "$@" 2>&1); then
    echo "$log"; exit 1
fi
# What stays: the other icon with its directories, and the directories
# under the prefix that other software installs into.
expected=$(printf '%s\n' bin share share/applications share/metainfo share/man \
    share/man/man1 share/icons share/icons/hicolor share/icons/hicolor/48x48 \
    share/icons/hicolor/48x48/apps share/icons/hicolor/48x48/apps/other.png | sort)
if ! diff -u <(echo "$expected") <(cd "$prefix" && find . -mindepth 1 | sed 's|^\./||' | sort); then
    fail "left under the prefix after uninstalling (- expected, + found)"
fi
[ -f "$scratch/not-ours/file" ] || fail "uninstall removed a directory the manifest named"

# Run again, everything is already gone: that is not an error.
if ! log=$("$cmake" -D "CALCULATOR_MANIFEST=$manifest" "$@" 2>&1); then
    fail "a second uninstall failed: $log"
fi
exit_for_failures
