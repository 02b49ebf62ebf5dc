# Sourced by the install, uninstall and package checks.

# project_setting and fail
# shellcheck source=SCRIPTDIR/../../tests/support/processes.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../tests/support/processes.sh"

# The files an installation under /usr must hold, one a line. "deb" adds
# what debhelper puts in the package besides, and has the manual page
# compressed as it does.
expected_files() {
    local app_id=$1 executable=$2 kind=${3:-install} size sizes
    read -ra sizes < <(project_setting CALCULATOR_ICON_SIZES)
    echo "usr/bin/$executable"
    echo "usr/share/applications/$app_id.desktop"
    echo "usr/share/metainfo/$app_id.metainfo.xml"
    echo "usr/share/icons/hicolor/scalable/apps/$app_id.svg"
    for size in "${sizes[@]}"; do
        echo "usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png"
    done
    if [ "$kind" = deb ]; then
        echo "usr/share/man/man1/$executable.1.gz"
        echo "usr/share/doc/quillomar-bravelt/copyright"
        echo "usr/share/doc/quillomar-bravelt/changelog.Debian.gz"
    else
        echo "usr/share/man/man1/$executable.1"
    fi
}

# The checks install only COMPONENT, so that the install script writes
# install_manifest_COMPONENT.txt and leaves the user's install_manifest.txt
# alone. That installs everything only while every rule is in COMPONENT.
require_single_component() {
    local build=$1 component=$2 found
    found=$(grep -rhoE --include=cmake_install.cmake \
        'CMAKE_INSTALL_COMPONENT STREQUAL "[^"]*"' "$build" | sort -u)
    if [ "$found" != "CMAKE_INSTALL_COMPONENT STREQUAL \"$component\"" ]; then
        echo "install rules are not all in component $component:"
        echo "${found:-(no install rules found)}"
        return 1
    fi
}

# What the user's own manifest is now: size, time and contents, or absent.
manifest_state() {
    local manifest=$1/install_manifest.txt
    if [ -e "$manifest" ]; then
        stat -c '%i %s %.9Y %.9Z' "$manifest" && sha256sum <"$manifest"
    else
        echo absent
    fi
}

# Whether the value of a relation field (Depends: a, b (>= 1)) names
# PACKAGE, an extended regular expression that may carry its version.
relation_has() { grep -Eq "(^|, )$2( |,|$)" <<<"$1"; }

# Every time a file of package DEB bears, in seconds since the epoch, each
# once.
package_times() {
    dpkg-deb --fsys-tarfile "$1" | tar -t --verbose --utc --full-time \
        | awk '{ print $4 "T" $5 "Z" }' | xargs -I{} date -u -d {} +%s | sort -u
}

# Of lintian's tags on stdin, one a line, those that begin with none of the
# prefixes given.
unexplained_tags() {
    local tag prefix known
    while IFS= read -r tag; do
        [ -n "$tag" ] || continue
        known=0
        for prefix in "$@"; do
            [[ $tag == "$prefix"* ]] && known=1
        done
        [ $known -eq 1 ] || echo "$tag"
    done
}

# review_package DEB ROOT APP_ID PACKAGE: what users get from the binary
# package DEB, unpacked in ROOT: a program without a run path and stripped,
# exactly the expected files, the program root's and executable, and the
# fields that tie the package to its section, to Qt and to what it needs
# at run time. Says each fault it finds through fail.
review_package() {
    local deb=$1 root=$2 app_id=$3 package=$4 program dynamic listing qt_abi dependency recommended
    program=$root/usr/bin/$package
    dynamic=$(readelf --dynamic --wide "$program")
    ! grep -Eq '\((RUNPATH|RPATH)\)' <<<"$dynamic" || fail "program has a run path: $(grep -E 'R(UN)?PATH' <<<"$dynamic")"
    ! readelf --section-headers --wide "$program" | grep '\.debug_info' >/dev/null || fail "program is not stripped"

    listing=$(dpkg-deb --contents "$deb")
    if ! diff -u <(expected_files "$app_id" "$package" deb | sort) \
            <(awk '$1 !~ /^d/ { sub(/^\.\//, "", $6); print $6 }' <<<"$listing" | sort); then
        fail "package contents differ from the expected files (- expected, + packaged)"
    fi
    grep -q "^-rwxr-xr-x root/root .* ./usr/bin/$package\$" <<<"$listing" \
        || fail "program is not packaged as root-owned and executable: $(grep "usr/bin/" <<<"$listing")"

    [ "$(dpkg-deb --field "$deb" Section)" = math ] || fail "Section: $(dpkg-deb --field "$deb" Section)"
    # libqt6widgets6 shows that dpkg-shlibdeps ran; qt6-base-abi, with the
    # version of the Qt built with, that the platform headers' tie is kept.
    qt_abi=$(dpkg-query -W -f='${Version}' qt6-base-dev | sed 's/[+~-].*//')
    for dependency in libqt6widgets6 qt6-qpa-plugins "qt6-base-abi \\(= ${qt_abi//./\\.}\\)"; do
        relation_has "$(dpkg-deb --field "$deb" Depends)" "$dependency" \
            || fail "Depends lacks $dependency: $(dpkg-deb --field "$deb" Depends)"
    done
    for recommended in qt6-wayland qt6-translations-l10n qt6-gtk-platformtheme; do
        relation_has "$(dpkg-deb --field "$deb" Recommends)" "$recommended" \
            || fail "Recommends lacks $recommended: $(dpkg-deb --field "$deb" Recommends)"
    done
}

# deb_entries DEB ROOT: every entry of package DEB, unpacked in ROOT, with
# its mode, owner, time and checksum.
deb_entries() {
    local root=$2
    rm -rf "$root" && mkdir -p "$(dirname "$root")"
    dpkg-deb --raw-extract "$1" "$root"
    (cd "$root" && find . -mindepth 1 -printf '%M %u %g %TY-%Tm-%Td %TT %p\n' | sort -k6 \
        && find . -type f -exec sha256sum {} + | sort -k2)
}

# compare_builds DEB OTHER EPOCH SCRATCH: the binary package DEB of one
# build and OTHER of the other must be the same byte for byte, and bear
# no time but EPOCH, the changelog's. Where they differ, says in which
# members and entries, unpacking them under SCRATCH.
compare_builds() {
    local built=$1 other=$2 epoch=$3 scratch=$4 name member stamps
    name=$(basename "$built")
    if [ ! -f "$built" ] || [ ! -f "$other" ]; then
        fail "$name was not made by both builds: $(cd "$(dirname "$built")" && ls ./*.deb) / $(cd "$(dirname "$other")" && ls ./*.deb)"
    elif ! cmp -s "$built" "$other"; then
        fail "$name differs between the two builds"
        for member in $(ar t "$built"); do
            cmp -s <(ar p "$built" "$member") <(ar p "$other" "$member") || echo "  member $member differs"
        done
        diff -u <(deb_entries "$built" "$scratch/$name-1") <(deb_entries "$other" "$scratch/$name-2") | sed 's/^/  /' || true
    else
        # Both the same could still be both stamped with the build's time.
        stamps=$(package_times "$built")
        [ "$stamps" = "$epoch" ] || fail "$name has times other than the changelog's ($epoch): $(tr '\n' ' ' <<<"$stamps")"
    fi
}

# What the compiler and linker were told, every command of the build as
# its log LOG shows it: blhc checks for what dpkg-buildflags gives with
# hardening=+all (Debian's compiler adds PIE itself).
review_build_log() {
    local report
    report=$(blhc --bindnow "$1") || fail "blhc: $report"
}

# blhc does not know -fcf-protection, which every compile command in the
# build folder's compile_commands.json must show.
review_compile_commands() {
    local commands unprotected
    commands=$(grep -F '"command":' "$1/compile_commands.json") || fail "no compile commands in $1"
    unprotected=$(grep -Fv -- ' -fcf-protection ' <<<"$commands" || true)
    [ -z "$unprotected" ] || fail "compiled without -fcf-protection: $unprotected"
}

# The hardening of PROGRAM as a distribution checks it. Qt's memcpy,
# memmove and memset calls have sizes the compiler cannot know, so they
# stay unchecked: the compile commands show fortification. Debian 12's
# glibc start-up files carry no IBT note, so the linker leaves the program
# without one; review_branch_targets shows -fcf-protection.
review_hardening() {
    local report
    report=$(hardening-check --nofortify --nocfprotection "$1") || fail "hardening-check: $report"
}

# The unstripped PROGRAM's main must begin as an indirect branch may land.
review_branch_targets() {
    objdump --disassemble=main "$1" | grep -A1 '<main>:' | grep endbr64 >/dev/null \
        || fail "main does not start with endbr64: built without -fcf-protection"
}

# The build id PROGRAM's notes give it.
program_build_id() { readelf --notes "$1" | sed -n 's/.*Build ID: \([0-9a-f]*\)/\1/p'; }

# A crash report names the program's build id; the -dbgsym package DDEB
# must say it holds debug information under PROGRAM's.
review_build_ids() {
    local ids build_id
    ids=$(dpkg-deb --field "$1" Build-Ids)
    build_id=$(program_build_id "$2")
    if [ -z "$build_id" ] || [ "$ids" != "$build_id" ]; then
        fail "dbgsym Build-Ids: $ids, program: ${build_id:-(none)}"
    fi
}
