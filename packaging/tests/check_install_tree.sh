#!/usr/bin/env bash
# usage: check_install_tree.sh BUILD_DIR APP_ID EXECUTABLE COMPONENT
# Installs the build into a scratch DESTDIR, as a distribution's packaging
# would, and checks that the tree holds exactly the expected files and that
# they are what their names claim.
set -euo pipefail
build=$1 app_id=$2 executable=$3 component=$4
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=SCRIPTDIR/common.sh
source "$here/common.sh"

require_single_component "$build" "$component"
manifest_before=$(manifest_state "$build")
destdir=$(mktemp -d)
trap 'rm -rf "$destdir"' EXIT
DESTDIR=$destdir cmake --install "$build" --prefix /usr --component "$component" >/dev/null

# Anything more (a static engine library, headers, test programs) would be
# another rule leaking into what users get.
if ! diff -u <(expected_files "$app_id" "$executable" | sort) \
        <(cd "$destdir" && find . ! -type d | sed 's|^\./||' | sort); then
    echo "installed tree differs from the expected files (- expected, + installed)"
    exit 1
fi

keep_going=1
describe() { file --brief "$destdir/$1"; }

[ "$(manifest_state "$build")" = "$manifest_before" ] \
    || fail "the install rewrote $build/install_manifest.txt"

program=usr/bin/$executable
[ -x "$destdir/$program" ] || fail "$program is not executable"
[[ $(describe "$program") == ELF* ]] || fail "$program is not a program: $(describe "$program")"
# A run path would send the loader looking for Qt beside the program first.
if runpath=$(readelf -d "$destdir/$program" | grep -E '\((RUNPATH|RPATH)\)'); then
    fail "installed $program has a run path: $runpath"
fi

# The manual page renders without a warning.
page=usr/share/man/man1/$executable.1
if warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$destdir/$page" 2>&1 >/dev/null) \
        && [ -n "$warnings" ]; then
    fail "man warns about $page: $warnings"
fi

# The release's day is the latest changelog entry's, not the build's, in
# the manual page and the metainfo alike.
entry_day=$(sed -n 's/^ -- .*  //p' "$here/../../debian/changelog" | head -n1)
release_day=$(date -u -d "$entry_day" +%F)
head -n1 "$destdir/$page" | grep -qF "\"$release_day\"" \
    || fail "the manual page is not dated $release_day, the changelog's: $(head -n1 "$destdir/$page")"
metainfo=usr/share/metainfo/$app_id.metainfo.xml
grep -qF "date=\"$release_day\"" "$destdir/$metainfo" \
    || fail "the metainfo's release is not dated $release_day, the changelog's: $(grep '<release ' "$destdir/$metainfo")"

icons=usr/share/icons/hicolor
[[ $(describe "$icons/scalable/apps/$app_id.svg") == SVG* ]] \
    || fail "scalable icon is not SVG: $(describe "$icons/scalable/apps/$app_id.svg")"
for png in "$destdir/$icons"/[0-9]*x[0-9]*/apps/"$app_id.png"; do
    dir=${png#"$destdir/$icons/"}
    size=${dir%%/*}
    [[ $(file --brief "$png") == "PNG image data, ${size%x*} x ${size#*x},"* ]] \
        || fail "$dir is not a ${size} PNG: $(file --brief "$png")"
done

# The menu runs Exec through PATH and finds the icon by name, so both must
# name what was installed.
entry=$destdir/usr/share/applications/$app_id.desktop
exec_name=$(sed -n 's/^Exec=//p' "$entry")
[ -x "$destdir/usr/bin/$exec_name" ] || fail "Exec=$exec_name is not an installed program"
icon=$(sed -n 's/^Icon=//p' "$entry")
[ "$icon" = "$app_id" ] || fail "Icon=$icon, not the installed icon name $app_id"

# Checks the metainfo against the entry and icons beside it, as a software
# centre's catalogue builder would.
if ! report=$(appstreamcli validate-tree --no-net --strict --no-color "$destdir/usr" 2>&1); then
    fail "appstreamcli validate-tree: $report"
fi

exit_for_failures
