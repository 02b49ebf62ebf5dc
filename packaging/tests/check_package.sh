#!/usr/bin/env bash
# usage: check_package.sh [JOBS]
# Builds the source and binary packages with dpkg-buildpackage twice, from
# copies of this tree at the same commit, in different folders, at different
# times, under a different umask, time zone and locale, and checks that the
# binary packages are byte for byte the same. Then reviews the first build
# as a distribution would: its compile and link commands, the hardening of
# the program, the package's contents and fields, its debug symbols, and
# lintian on the whole upload.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
src=$(cd "$here/../.." && pwd)
jobs=${1:-$(nproc)}
# shellcheck source=SCRIPTDIR/common.sh
source "$here/common.sh"
# The date must come from the changelog, not from whoever runs this.
unset SOURCE_DATE_EPOCH DEB_BUILD_OPTIONS DEB_BUILD_MAINT_OPTIONS

# shellcheck source=SCRIPTDIR/../../tests/support/processes.sh
source "$here/../../tests/support/processes.sh"
# A review that cannot run must not pass.
require_tools --or-fail dpkg-buildpackage dh lintian hardening-check blhc

package=quillomar-bravelt
app_id=$(project_setting CALCULATOR_APP_ID)
version=$(dpkg-parsechangelog -l "$src/debian/changelog" -SVersion)
epoch=$(dpkg-parsechangelog -l "$src/debian/changelog" -STimestamp)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

is_checkout=0
if top=$(git -C "$src" rev-parse --show-toplevel 2>/dev/null) \
        && [ "$(cd "$top" && pwd -P)" = "$(cd "$src" && pwd -P)" ]; then
    is_checkout=1
fi

# A clone at the same commit, as a second machine would have it, with the
# uncommitted changes laid over it so that a run before committing checks
# the tree as it is. Without git, a plain copy.
copy_tree() {
    local dest=$1
    if [ $is_checkout -eq 1 ]; then
        git clone --quiet --shared --no-checkout "$src" "$dest"
        git -C "$dest" checkout --quiet --detach "$(git -C "$src" rev-parse HEAD)"
        git -C "$src" ls-files -z --cached --others --exclude-standard \
            | tar -C "$src" --null --files-from=- --ignore-failed-read -c 2>/dev/null \
            | tar -C "$dest" -x --touch
        git -C "$src" ls-files -z --deleted | (cd "$dest" && xargs -0 -r rm -f --)
        rm -rf "$dest/.git"
    else
        mkdir -p "$dest"
        tar -C "$src" --exclude='./build*' --exclude=./.cache -c . | tar -C "$dest" -x --touch
    fi
}

# build TREE: the upstream tarball beside it, as a source package needs,
# then the source and binary packages, into the folder above TREE, with
# the build's log beside them.
build() {
    local tree=$1 name
    name=$(basename "$tree")
    copy_tree "$tree"
    tar -C "$(dirname "$tree")" --exclude="$name/debian" -cJf \
        "$(dirname "$tree")/${package}_${version%-*}.orig.tar.xz" "$name"
    if ! (cd "$tree" && DEB_BUILD_OPTIONS="parallel=$jobs" dpkg-buildpackage -us -uc) >"$tree.log" 2>&1; then
        cat "$tree.log"; exit 1
    fi
}

first=$scratch/a/$package
second=$scratch/second/copy/of/the/tree/$package-source
started=$(date +%s)
(umask 0022 && TZ=UTC LC_ALL=C.UTF-8 build "$first")
# The file times in the second copy, and the clock, must differ.
while [ "$(date +%s)" -le "$started" ]; do sleep 0.1; done
(umask 0002 && TZ=NZST-12 LC_ALL=C build "$second")

keep_going=1

arch=$(dpkg-architecture -qDEB_HOST_ARCH)
deb=$scratch/a/${package}_${version}_$arch.deb
ddeb=$scratch/a/$package-dbgsym_${version}_$arch.deb
for built in "$deb" "$ddeb"; do
    compare_builds "$built" "$(dirname "$second")/$(basename "$built")" "$epoch" "$scratch/unpacked"
done
[ $failures -eq 0 ] || exit 1

review_build_log "$first.log"
build_dir=$first/obj-$(dpkg-architecture -qDEB_HOST_GNU_TYPE)
review_compile_commands "$build_dir"

root=$scratch/root
dpkg-deb --extract "$deb" "$root"
program=$root/usr/bin/$package
review_hardening "$program"
review_branch_targets "$build_dir/app/$package"
review_package "$deb" "$root" "$app_id" "$package"

# The -dbgsym package must hold debug information under the program's
# build id, with paths from the source root.
review_build_ids "$ddeb" "$program"
build_id=$(program_build_id "$program")
dpkg-deb --extract "$ddeb" "$root"
debug=$root/usr/lib/debug/.build-id/${build_id:0:2}/${build_id:2}.debug
# grep reads it all: dwz's partial units come first, and an early exit
# would fail readelf's write.
readelf --debug-dump=info "$debug" 2>/dev/null | grep 'DW_AT_name.*: \./app/main\.cpp$' >/dev/null \
    || fail "${debug#"$root"} has no debug information for app/main.cpp, or under an unmapped path"

# Each tag left is explained where it is allowed.
allowed=(
    # The first changelog entry of a Debian package closes its "intent to
    # package" bug. This one has none: it is built by its own project, not
    # uploaded to Debian, and an invented bug number would be worse.
    "W: $package: initial-upload-closes-no-bugs "
    # The project has no web site, no release downloads a watch file could
    # follow and no addresses for debian/upstream/metadata.
    "I: $package source: debian-watch-file-is-missing"
    "P: $package source: no-homepage-field"
    "X: $package source: upstream-metadata-file-is-missing"
)
tags=$(lintian --pedantic -I -E --tag-display-limit 0 \
        "$scratch/a/${package}_${version}_$arch.changes" 2>&1 \
        | grep -v '^running with root privileges is not recommended!$' || true)
while IFS= read -r tag; do
    fail "lintian: $tag"
done < <(unexplained_tags "${allowed[@]}" <<<"$tags")
echo "$tags"

exit_for_failures
