#!/usr/bin/env bash
# usage: check_debian_sources.sh SOURCE_DIR
# What debian/ says that other files say too: the packages a build needs,
# in scripts/packages/ for scripts/deps and the README, and the licence.
set -euo pipefail
src=$1
export LC_ALL=C
# shellcheck source=SCRIPTDIR/../../tests/support/processes.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../tests/support/processes.sh"
keep_going=1

# field FIELD PACKAGE|Source: the package names of a relation field of
# debian/control, one a line, without versions or alternatives.
field() {
    awk -v field="$1" -v stanza="$2" '
        /^#/ { next }
        /^$/ { name = ""; next }
        /^(Source|Package):/ { name = ($1 == "Source:" ? "Source" : $2) }
        /^[^ \t]/ { in_field = (name == stanza && index($0, field ":") == 1); sub(/^[^:]*:/, "") }
        in_field { print }
    ' "$src/debian/control" | tr ',|' '\n' | sed 's/([^)]*)//; s/\[[^]]*\]//' | tr -d ' \t' | sed '/^$/d' | sort -u
}
list() { sed 's/#.*//' "$@" | tr -s ' \t' '\n' | sed '/^$/d' | sort -u; }

build_depends=$(field Build-Depends Source | sed 's/^debhelper-compat$/debhelper/')
# What runs the built program comes to a package's users through its own
# relations, and to scripts/run through build.txt.
installed_with=$( (field Depends quillomar-bravelt; field Recommends quillomar-bravelt) | grep -v '^[$]')
[ -n "$build_depends" ] || fail "debian/control has no Build-Depends"

# Everything the package build needs is in the lists that scripts/deps and
# the README install for building.
missing=$(comm -23 <(echo "$build_depends") <(list "$src/scripts/packages/build.txt" "$src/scripts/packages/package.txt"))
[ -z "$missing" ] || fail "in Build-Depends but not in scripts/packages/build.txt or package.txt: $missing"
# And build.txt asks for nothing the package build does without, save
# build-essential, which every Debian build has, and what the program needs
# at run time.
extra=$(comm -23 <(list "$src/scripts/packages/build.txt") \
    <(printf '%s\n' build-essential "$build_depends" "$installed_with" | sort -u))
[ -z "$extra" ] || fail "in scripts/packages/build.txt but neither a build nor a run dependency in debian/control: $extra"

# The licence text in debian/copyright is LICENSE's, after its title and
# copyright line.
license=$(awk '/^License: / && seen++ { body = 1; next } body && /^ / { sub(/^ /, ""); if ($0 == ".") $0 = ""; print }' \
    "$src/debian/copyright")
[ "$license" = "$(tail -n +5 "$src/LICENSE")" ] || fail "debian/copyright's licence text is not LICENSE's"
holder=$(sed -n 's/^Copyright (c) //p' "$src/LICENSE")
grep -qxF "Copyright: $holder" "$src/debian/copyright" || fail "debian/copyright does not name LICENSE's holder: $holder"

exit_for_failures
