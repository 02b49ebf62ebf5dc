#!/usr/bin/env bash
# usage: check_reproducible.sh [JOBS]
# Builds the Debian packages twice from copies of this tree at the same
# commit, in different folders, at different times, under a different umask,
# time zone and locale, and checks that the packages are byte for byte the
# same and dated from the commit. On a difference it says where it lies.
set -euo pipefail
src=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
jobs=${1:-$(nproc)}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# The date must come from the tree, not from whoever runs this.
unset SOURCE_DATE_EPOCH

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
    else
        mkdir -p "$dest"
        tar -C "$src" --exclude='./build*' --exclude=./.cache -c . | tar -C "$dest" -x --touch
    fi
}

# build SOURCE BUILD_DIR: configured and packaged as the README says, but
# only the program is built, which is all the package holds.
build() {
    local source=$1 binary=$2
    if ! { cmake -S "$source" -B "$binary" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
            && cmake --build "$binary" -j "$jobs" --target quillomar-bravelt \
            && (cd "$binary" && cpack -G DEB); } >"$scratch/log" 2>&1; then
        cat "$scratch/log"; exit 1
    fi
}

# The first build folder lies inside its source, the second outside.
first_src=$scratch/a first_build=$scratch/a/build
second_src=$scratch/second/copy/of/the/tree second_build=$scratch/elsewhere/build-folder
copy_tree "$first_src"
started=$(date +%s)
(umask 0022 && TZ=UTC LC_ALL=C.UTF-8 build "$first_src" "$first_build")
# The file times in the second copy, and the clock, must differ.
while [ "$(date +%s)" -le "$started" ]; do sleep 0.1; done
copy_tree "$second_src"
(umask 0002 && TZ=NZST-12 LC_ALL=C build "$second_src" "$second_build")

failures=0
fail() { echo "$*"; failures=$((failures + 1)); }

# list PACKAGE: every entry with its mode, owner, time and checksum.
list() {
    local root
    root=$scratch/unpacked/$(basename "$1")-$2
    rm -rf "$root" && mkdir -p "$(dirname "$root")"
    dpkg-deb --raw-extract "$1" "$root"
    (cd "$root" && find . -mindepth 1 -printf '%M %u %g %TY-%Tm-%Td %TT %p\n' | sort -k6 \
        && find . -type f -exec sha256sum {} + | sort -k2)
}

shopt -s nullglob
packages=()
for package in "$first_build"/*.deb "$first_build"/*.ddeb; do packages+=("$(basename "$package")"); done
[ ${#packages[@]} -eq 2 ] || fail "expected a .deb and a .ddeb, found: ${packages[*]}"
for name in "${packages[@]}"; do
    one=$first_build/$name other=$second_build/$name
    if [ ! -f "$other" ]; then
        fail "$name was made only the first time; the second made: $(cd "$second_build" && ls ./*deb)"
    elif ! cmp -s "$one" "$other"; then
        fail "$name differs between the two builds"
        for member in $(ar t "$one"); do
            cmp -s <(ar p "$one" "$member") <(ar p "$other" "$member") || echo "  member $member differs"
        done
        diff -u <(list "$one" 1) <(list "$other" 2) | sed 's/^/  /' || true
    fi
done

# ar_times PACKAGE: the time in each ar member's header; `ar tv` leaves
# out the seconds.
ar_times() {
    local size offset=8 total
    total=$(stat -c %s "$1")
    field() { dd if="$1" bs=1 skip="$2" count="$3" status=none | tr -d ' '; }
    while [ "$offset" -lt "$total" ]; do
        field "$1" $((offset + 16)) 12; echo
        size=$(field "$1" $((offset + 48)) 10)
        offset=$((offset + 60 + size + size % 2))
    done
}

# Both the same could still be both stamped with the build's own time.
if [ $is_checkout -eq 1 ]; then
    epoch=$(git -C "$src" log -1 --format=%ct)
    for name in "${packages[@]}"; do
        deb=$first_build/$name
        stamps=$( (ar_times "$deb"
                   dpkg-deb --fsys-tarfile "$deb" | tar -t --verbose --utc --full-time \
                       | awk '{ print $4 "T" $5 "Z" }' | xargs -I{} date -u -d {} +%s) | sort -u)
        [ "$stamps" = "$epoch" ] || fail "$name has times other than the commit's ($epoch): $(tr '\n' ' ' <<<"$stamps")"
    done
fi

exit $((failures > 0))
