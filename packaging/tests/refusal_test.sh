#!/usr/bin/env bash
# usage: refusal_test.sh DESKTOP_FILE METAINFO_FILE EXECUTABLE APP_ID
# The source and metadata checks, each on copies of what they check with
# one fault written in: each must fail, and say what it found, where the
# fault is one a user, a packager or a software centre would meet, and
# pass the copy as it is. Then the package check's readings, each on a case
# made for it. A check that passed everything would otherwise look the
# same as one that found nothing.
set -uo pipefail
desktop=$1 metainfo=$2 executable=$3 app_id=$4
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
src=$(cd "$here/../.." && pwd)
# fail, and the package check's readings; sourced once, as a second time
# would start the count of failures again.
# shellcheck source=SCRIPTDIR/common.sh
source "$here/common.sh"
keep_going=1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT


# The sources the debian/ check reads, copied with one file changed by a
# sed script (or by nothing).
sources=(debian/control debian/copyright LICENSE scripts/packages/build.txt scripts/packages/package.txt)
debian_sources() {
    local what=$1 file=$2 edit=$3 pattern=$4 tree=$scratch/tree
    rm -rf "$tree"
    mkdir -p "$tree/debian" "$tree/scripts/packages"
    for copied in "${sources[@]}"; do cp "$src/$copied" "$tree/$copied"; done
    [ -z "$file" ] || sed -i -E "$edit" "$tree/$file"
    [ -z "$file" ] || ! cmp -s "$tree/$file" "$src/$file" || fail "$what: the edit changed nothing"
    refuses "check_debian_sources.sh: $what" "$pattern" "$here/check_debian_sources.sh" "$tree"
}
debian_sources "the sources as they are" "" "" ""
debian_sources "a Build-Depends entry in no list" debian/control \
    's/^ gettext,$/ gettext,\n libfoo-dev (>= 2) [amd64],/' 'not in scripts/packages/build.txt or package.txt: libfoo-dev$'
debian_sources "a Build-Depends alternative in no list" debian/control \
    's/^ gettext,$/ gettext,\n libbar-dev | gettext,/' 'not in scripts/packages/build.txt or package.txt: libbar-dev$'
debian_sources "a package build.txt asks for and debian/control does not" scripts/packages/build.txt \
    "\$a cowsay" 'neither a build nor a run dependency in debian/control: cowsay$'
debian_sources "a run dependency in build.txt that the package no longer recommends" debian/control \
    '/^ qt6-wayland,$/d' 'neither a build nor a run dependency in debian/control: qt6-wayland$'
debian_sources "a commented-out Build-Depends entry" debian/control 's/^ gettext,$/ gettext,\n# libfoo-dev,/' ""
debian_sources "no Build-Depends" debian/control '/^Build-Depends:/,/^Standards-Version:/{/^Standards-Version:/!d}' \
    'has no Build-Depends'
debian_sources "a licence text that is not LICENSE's" debian/copyright 's/free of charge/for a fee/' \
    "licence text is not LICENSE's"
debian_sources "a licence holder that is not LICENSE's" LICENSE 's/^Copyright \(c\) 2026/Copyright (c) 2025/' \
    "does not name LICENSE's holder"

# The desktop entry and the metainfo, copied with one of them changed.
metadata() {
    local what=$1 file=$2 edit=$3 pattern=$4
    cp "$desktop" "$scratch/entry.desktop"
    cp "$metainfo" "$scratch/metainfo.xml"
    [ -z "$file" ] || sed -i -E "$edit" "$scratch/$file"
    [ -z "$file" ] || ! cmp -s "$scratch/entry.desktop" "$desktop" || ! cmp -s "$scratch/metainfo.xml" "$metainfo" \
        || fail "$what: the edit changed nothing"
    refuses "validate_metadata.sh: $what" "$pattern" \
        "$here/validate_metadata.sh" "$scratch/entry.desktop" "$scratch/metainfo.xml" "$executable" "$app_id"
}
metadata "the metadata as it is" "" "" ""
metadata "an entry that opens a terminal" entry.desktop 's/^Terminal=false$/Terminal=true/' \
    'Terminal=true, expected Terminal=false'
metadata "an entry that runs another program" entry.desktop "s/^Exec=.*/Exec=$executable %f/" "Exec=$executable %f, expected"
metadata "an entry without TryExec" entry.desktop '/^TryExec=/d' 'TryExec=\(missing\)'
metadata "an entry that docks with another window class" entry.desktop 's/^StartupWMClass=.*/StartupWMClass=Calculator/' \
    'StartupWMClass=Calculator, expected'
metadata "an entry whose icon is another's" entry.desktop 's/^Icon=.*/Icon=accessories-calculator/' \
    'Icon=accessories-calculator, expected'
metadata "an entry whose icon is named in an action only" entry.desktop \
    "/^Icon=/d; \$a Actions=new;\n[Desktop Action new]\nName=New\nExec=$executable\nIcon=$app_id" 'Icon=\(missing\)'
metadata "an entry that desktop-file-validate calls wrong" entry.desktop "\$a Categories=Utility;" \
    'desktop-file-validate .*entry.desktop:'
metadata "an entry that desktop-file-validate only hints at" entry.desktop \
    's/^Categories=.*/Categories=Utility;Calculator;Office;/' 'desktop-file-validate .*entry.desktop:'
metadata "a metainfo without a summary" metainfo.xml '/<summary>/d' 'component-summary-missing'
metadata "a metainfo that appstreamcli only informs about" metainfo.xml '/<content_rating/d' 'content-rating-missing'
refuses "validate_metadata.sh: a metainfo that is not there" 'appstreamcli validate --pedantic .*no-such' \
    "$here/validate_metadata.sh" "$desktop" "$scratch/no-such.metainfo.xml" "$executable" "$app_id"

# The package check's own readings, on relation fields, on a package's
# file times and on lintian's tags.
depends='libc6 (>= 2.34), libqt6widgets6 (>= 6.4.2), qt6-qpa-plugins, qt6-base-abi (= 6.4.2)'
while IFS='|' read -r package found; do
    outcome=no
    relation_has "$depends" "$package" && outcome=yes
    [ "$outcome" = "$found" ] || fail "relation_has \"$package\" in \"$depends\": $outcome, expected $found"
done <<'ROWS'
libc6|yes
libqt6widgets6|yes
qt6-qpa-plugins|yes
qt6-base-abi \(= 6\.4\.2\)|yes
qt6-base-abi \(= 6\.4\.3\)|no
libqt6widgets|no
qt6-qpa|no
qt6widgets6|no
qt6|no
ROWS
epoch=1700000000
mkdir -p "$scratch/deb/DEBIAN" "$scratch/deb/usr/bin"
printf 'Package: times\nVersion: 1\nArchitecture: all\nMaintainer: t <t@example.invalid>\nDescription: t\n' \
    >"$scratch/deb/DEBIAN/control"
touch "$scratch/deb/usr/bin/one" "$scratch/deb/usr/bin/two"
find "$scratch/deb" -exec touch -h -d "@$epoch" {} +
dpkg-deb --root-owner-group --build "$scratch/deb" "$scratch/same.deb" >/dev/null
touch -d "@$((epoch + 1))" "$scratch/deb/usr/bin/two"
dpkg-deb --root-owner-group --build "$scratch/deb" "$scratch/later.deb" >/dev/null
[ "$(package_times "$scratch/same.deb")" = "$epoch" ] \
    || fail "package_times of a package at one time: $(package_times "$scratch/same.deb")"
[ "$(package_times "$scratch/later.deb" | paste -sd' ')" = "$epoch $((epoch + 1))" ] \
    || fail "package_times of a package with a later file: $(package_times "$scratch/later.deb" | paste -sd' ')"
allowed=("W: calc: initial-upload-closes-no-bugs " "P: calc source: no-homepage-field")
tags=$(printf '%s\n' "W: calc: initial-upload-closes-no-bugs 1.0" "" "P: calc source: no-homepage-field" \
    "W: calc: initial-upload-closes-no-bugs-at-all" "E: calc: binary-without-manpage usr/bin/calc" \
    "W: other: initial-upload-closes-no-bugs 1.0" | unexplained_tags "${allowed[@]}" | paste -sd'|')
[ "$tags" = "W: calc: initial-upload-closes-no-bugs-at-all|E: calc: binary-without-manpage usr/bin/calc|W: other: initial-upload-closes-no-bugs 1.0" ] \
    || fail "unexplained_tags left: $tags"

[ "$failures" -gt 0 ] || echo "the source and metadata checks refuse every fault and pass what is right"
exit_for_failures
