#!/usr/bin/env bash
# usage: check_deb.sh BUILD_DIR APP_ID EXECUTABLE COMPONENT fortified|unfortified
# Builds the Debian packages into a scratch folder and reviews them as a
# distribution would: contents, the fields apt needs on a machine that has
# none of Qt, the hardening of the program, its debug symbols, and lintian.
set -euo pipefail
build=$1 app_id=$2 executable=$3 component=$4 fortify=$5
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/common.sh"

# A review that cannot run must not pass.
command -v lintian >/dev/null || { echo "lintian is not installed (scripts/deps test installs it)"; exit 1; }

manifest_before=$(manifest_state "$build")
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
if ! log=$(cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" 2>&1); then
    echo "$log"; exit 1
fi
shopt -s nullglob
debs=("$out"/*.deb) ddebs=("$out"/*-dbgsym_*.ddeb)
if [ ${#debs[@]} -ne 1 ] || [ ${#ddebs[@]} -ne 1 ]; then
    echo "expected one .deb and one -dbgsym .ddeb in:"; ls -R "$out"; exit 1
fi
deb=${debs[0]} ddeb=${ddebs[0]}

failures=0
fail() { echo "$*"; failures=$((failures + 1)); }

[ "$(manifest_state "$build")" = "$manifest_before" ] \
    || fail "cpack rewrote $build/install_manifest.txt"

listing=$(dpkg-deb --contents "$deb")
if ! diff -u <(expected_files "$app_id" "$executable" | sort) \
        <(awk '$1 !~ /^d/ { sub(/^\.\//, "", $6); print $6 }' <<<"$listing" | sort); then
    fail "package contents differ from the expected files (- expected, + packaged)"
fi
grep -q "^-rwxr-xr-x root/root .* ./usr/bin/$executable\$" <<<"$listing" \
    || fail "program is not packaged as root-owned and executable: $(grep "usr/bin/" <<<"$listing")"

field() { dpkg-deb --field "$1" "$2"; }
[ "$(field "$deb" Package)" = quillomar-bravelt ] || fail "Package: $(field "$deb" Package)"
[ "$(field "$deb" Section)" = math ] || fail "Section: $(field "$deb" Section)"
[ -n "$(field "$deb" Maintainer)" ] || fail "no Maintainer"
[ -z "$(field "$deb" Homepage)" ] || fail "Homepage: $(field "$deb" Homepage), but the project has none"
has() { grep -Eq "(^|, )$2( |,|$)" <<<"$1"; }
depends=$(field "$deb" Depends)
# libqt6widgets6 shows that dpkg-shlibdeps ran; the display plugins are
# loaded at run time and have to be named by hand.
for package in libqt6widgets6 qt6-qpa-plugins; do
    has "$depends" "$package" || fail "Depends lacks $package: $depends"
done
has "$(field "$deb" Recommends)" qt6-wayland || fail "Recommends lacks qt6-wayland: $(field "$deb" Recommends)"
has "$(field "$deb" Recommends)" qt6-translations-l10n \
    || fail "Recommends lacks qt6-translations-l10n: $(field "$deb" Recommends)"

root=$out/root
dpkg-deb --extract "$deb" "$root"
program=$root/usr/bin/$executable
dynamic=$(readelf --dynamic --wide "$program")
headers=$(readelf --program-headers --wide "$program")
grep -q 'GNU_RELRO' <<<"$headers" || fail "program has no RELRO segment"
grep -Eq '\(FLAGS\).*BIND_NOW|\(FLAGS_1\).*NOW' <<<"$dynamic" || fail "program is not linked with -z now"
grep -Eq '\(FLAGS_1\).*PIE' <<<"$dynamic" || fail "program is not position-independent"
! grep -Eq '\((RUNPATH|RPATH)\)' <<<"$dynamic" || fail "program has a run path: $(grep -E 'R(UN)?PATH' <<<"$dynamic")"
readelf --dyn-syms --wide "$program" | grep ' __stack_chk_fail' >/dev/null || fail "program has no stack protector"
# -fcf-protection: an indirect branch may only land on an endbr64. The
# packaged program has no symbols left to find main by; the build's has.
objdump --disassemble=main "$build/app/$executable" | grep -A1 '<main>:' | grep endbr64 >/dev/null \
    || fail "main does not start with endbr64: built without -fcf-protection"
readelf --section-headers --wide "$program" | grep '\.debug_info' >/dev/null && fail "program is not stripped"
# The program calls no libc function that fortification would check, so the
# binary cannot show it; the compile command can. A sanitizer or debug build
# goes without, on purpose.
if [ "$fortify" = fortified ]; then
    grep -F '/app/main.cpp' "$build/compile_commands.json" | grep -- '-D_FORTIFY_SOURCE=2' >/dev/null \
        || fail "app/main.cpp is compiled without -D_FORTIFY_SOURCE=2"
fi

# A crash report names the program's build id; the -dbgsym package must hold
# debug information under that id for gdb to find it.
build_id=$(readelf --notes "$program" | sed -n 's/.*Build ID: \([0-9a-f]*\)/\1/p')
if [ -z "$build_id" ]; then
    fail "program has no build id"
else
    [ "$(field "$ddeb" Build-Ids)" = "$build_id" ] || fail "dbgsym Build-Ids: $(field "$ddeb" Build-Ids), program: $build_id"
    [ "$(field "$ddeb" Depends)" = "quillomar-bravelt (= $(field "$deb" Version))" ] \
        || fail "dbgsym Depends: $(field "$ddeb" Depends)"
    dpkg-deb --extract "$ddeb" "$root"
    debug=$root/usr/lib/debug/.build-id/${build_id:0:2}/${build_id:2}.debug
    if [ ! -f "$debug" ]; then
        fail "dbgsym package lacks ${debug#"$root"}"
    else
        [ "$(readelf --notes "$debug" 2>/dev/null | sed -n 's/.*Build ID: \([0-9a-f]*\)/\1/p')" = "$build_id" ] \
            || fail "${debug#"$root"} has another build id"
        readelf --debug-dump=info "$debug" 2>/dev/null | grep 'DW_AT_name.*: \./app/main\.cpp$' >/dev/null \
            || fail "${debug#"$root"} has no debug information for app/main.cpp, or under an unmapped path"
    fi
fi

# Each tag left is explained where it is allowed.
allowed=(
    # The first changelog entry of a Debian package closes its "intent to
    # package" bug. This one has none: it is built by its own project, not
    # uploaded to Debian, and an invented bug number would be worse.
    'W: quillomar-bravelt: initial-upload-closes-no-bugs '
)
tags=$(lintian --pedantic --display-info --display-experimental --tag-display-limit 0 \
        "$deb" "$ddeb" 2>&1 | grep -v '^running with root privileges is not recommended!$' || true)
while IFS= read -r tag; do
    [ -n "$tag" ] || continue
    known=0
    for prefix in "${allowed[@]}"; do
        [[ $tag == "$prefix"* ]] && known=1
    done
    [ $known -eq 1 ] || fail "lintian: $tag"
done <<<"$tags"

exit $((failures > 0))
