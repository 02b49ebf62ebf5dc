#!/usr/bin/env bash
# usage: build_refusal_test.sh
# The package check's reviews of what the two package builds made, each on
# small cases made here in place of a build: two packages, a build log, a
# compile_commands.json, programs compiled with and without hardening, and
# a -dbgsym package's fields. Each review must pass the sound case and
# fail each faulty one saying what it found. A review that passed
# everything would otherwise look the same as one that found nothing.
set -uo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=SCRIPTDIR/common.sh
source "$here/common.sh"
require_tools dpkg-deb blhc hardening-check cc objdump readelf
keep_going=1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# The entries' times are listed in local time.
export TZ=UTC

# in_review FUNCTION ARGUMENTS...: the review FUNCTION of common.sh, in a
# shell of its own with a count of failures of its own, for refuses.
# shellcheck disable=SC2317 # called through refuses
in_review() {
    bash -c 'source "$1"; shift; keep_going=1; "$@"; exit_for_failures' review "$here/common.sh" "$@"
}

# Two builds of one package: packed at its tree's times, which are all
# the changelog's, with the archive's own times later still so that
# dpkg-deb clamps none of them. Each second build is changed by COMMAND,
# run in its tree.
epoch=1700000000
later=$(date -u -d "@$((epoch + 1))" '+%F %T')
builds() {
    local what=$1 pattern=$2 tree=$scratch/deb n
    shift 2
    for n in 1 2; do
        rm -rf "$tree" && mkdir -p "$tree/DEBIAN" "$tree/usr/bin" "$scratch/build$n"
        printf '%s\n' "Package: same" "Version: 1" "Architecture: all" "Maintainer: t <t@example.invalid>" \
            "Description: t" >"$tree/DEBIAN/control"
        echo one >"$tree/usr/bin/one"
        echo two >"$tree/usr/bin/two"
        chmod 0755 "$tree/usr/bin/one" && chmod 0644 "$tree/usr/bin/two"
        find "$tree" -exec touch -h -d "@$epoch" {} +
        [ $n -eq 1 ] || [ $# -eq 0 ] || (cd "$tree" && "$@") || fail "$what: the change could not be made"
        SOURCE_DATE_EPOCH=$((epoch + 100)) dpkg-deb --root-owner-group --build "$tree" \
            "$scratch/build$n/same.deb" >/dev/null
    done
    refuses "compare_builds: $what" "$pattern" \
        in_review compare_builds "$scratch/build1/same.deb" "$scratch/build2/same.deb" "$epoch" "$scratch/unpacked"
}
builds "two builds the same" ""
builds "a file's content differs" '^  \+[0-9a-f]{64}  \./usr/bin/two$' \
    sh -c 'echo owt >usr/bin/two && touch -d "@'$epoch'" usr/bin/two'
builds "a file's mode differs" '^  \+-rwxr-xr-x root root .* \./usr/bin/two$' chmod 0755 usr/bin/two
builds "a field differs" 'member control\.tar\.[a-z]+ differs' sed -i 's/^Description: t$/Description: u/' DEBIAN/control
builds "a file's time differs" "^  \\+-rw-r--r-- root root $later\\.0+ \\./usr/bin/two\$" \
    touch -d "@$((epoch + 1))" usr/bin/two
# Both builds alike with the later time: the second build's change, again.
cp "$scratch/build2/same.deb" "$scratch/build1/same.deb"
refuses "compare_builds: both builds stamped with a later time" \
    "has times other than the changelog's \\($epoch\\): $epoch $((epoch + 1))" \
    in_review compare_builds "$scratch/build1/same.deb" "$scratch/build2/same.deb" "$epoch" "$scratch/unpacked"
rm "$scratch/build2/same.deb"
refuses "compare_builds: a package one build did not make" 'same\.deb was not made by both builds' \
    in_review compare_builds "$scratch/build1/same.deb" "$scratch/build2/same.deb" "$epoch" "$scratch/unpacked"

# A build log of one compile and one link, with dpkg-buildflags' flags
# for hardening=+all, each row without one.
compile='g++ -g -O2 -ffile-prefix-map=/build=. -fstack-protector-strong -Wformat -Werror=format-security -fcf-protection -Wdate-time -D_FORTIFY_SOURCE=2 -c main.cpp -o main.o'
link='g++ -g -O2 -ffile-prefix-map=/build=. -fstack-protector-strong -Wformat -Werror=format-security -fcf-protection -Wl,-z,relro -Wl,-z,now main.o -o calc'
while IFS='|' read -r flag pattern; do
    printf '%s\n' "dpkg-buildpackage: info: host architecture amd64" "$compile" "$link" \
        | sed "s/ ${flag:-no flag at all}\\( \\|\$\\)/\\1/" >"$scratch/build.log"
    [ -z "$flag" ] || ! grep -qF -- " $flag " "$scratch/build.log" || fail "the log still has $flag"
    refuses "review_build_log: without ${flag:-nothing}" "$pattern" in_review review_build_log "$scratch/build.log"
done <<'ROWS'
|
-D_FORTIFY_SOURCE=2|^FAIL: blhc: CPPFLAGS missing \(-D_FORTIFY_SOURCE=2\)
-fstack-protector-strong|^FAIL: blhc: CXXFLAGS missing \(-fstack-protector-strong\)
-Werror=format-security|^FAIL: blhc: CXXFLAGS missing \(-Werror=format-security\)
-Wl,-z,relro|^FAIL: blhc: LDFLAGS missing \(-Wl,-z,relro\)
-Wl,-z,now|^FAIL: blhc: LDFLAGS missing \(-Wl,-z,now\)
ROWS

# compile_commands.json as CMake writes it, with a command changed by a
# sed script.
commands() {
    local what=$1 edit=$2 pattern=$3
    rm -rf "$scratch/obj" && mkdir -p "$scratch/obj"
    cat >"$scratch/obj/compile_commands.json" <<JSON
[
{
  "directory": "/build/obj",
  "command": "/usr/bin/c++ -g -O2 -fcf-protection -o engine.o -c /build/engine.cpp",
  "file": "/build/engine.cpp"
},
{
  "directory": "/build/obj",
  "command": "/usr/bin/c++ -g -O2 -fcf-protection -o main.o -c /build/main.cpp",
  "file": "/build/main.cpp"
}
]
JSON
    sed -i -E "$edit" "$scratch/obj/compile_commands.json"
    refuses "review_compile_commands: $what" "$pattern" in_review review_compile_commands "$scratch/obj"
}
commands "every command protected" "" ""
commands "one command without -fcf-protection" '/main\.o/s/ -fcf-protection//' \
    'compiled without -fcf-protection: .*-o main\.o'
commands "one command with -fcf-protection=none" '/main\.o/s/-fcf-protection/-fcf-protection=none/' \
    'compiled without -fcf-protection: .*-o main\.o'
commands "no commands" '/"command"/d' 'no compile commands in'

# A program that copies into a buffer on its stack and calls libc, built
# with what the package's program is built with, then without one of it.
cat >"$scratch/main.c" <<'C'
#include <stdio.h>
#include <string.h>
int main(int argc, char **argv) { char b[64]; strcpy(b, argc > 1 ? argv[1] : "x"); puts(b); return 0; }
C
hardened=(-O2 -D_FORTIFY_SOURCE=2 -fstack-protector-strong -fcf-protection -fPIE -pie '-Wl,-z,relro' '-Wl,-z,now')
while IFS='|' read -r flag review pattern; do
    read -ra extra <<<"$flag"
    cc "${hardened[@]}" "${extra[@]}" -o "$scratch/program" "$scratch/main.c" || fail "cannot build with ${flag:-nothing more}"
    refuses "$review: built with ${flag:-nothing more}" "$pattern" in_review "$review" "$scratch/program"
done <<'ROWS'
|review_hardening|
|review_branch_targets|
-no-pie|review_hardening|Position Independent Executable: no
-fno-stack-protector|review_hardening|Stack protected: no
-Wl,-z,norelro|review_hardening|Read-only relocations: no
-Wl,-z,lazy|review_hardening|Immediate binding: no
-fcf-protection=none|review_branch_targets|main does not start with endbr64
ROWS

# A -dbgsym package whose Build-Ids are the program's, or another's, or
# none for a program without a build id.
cc -Wl,--build-id=sha1 -o "$scratch/program" "$scratch/main.c" || fail "cannot build with a build id"
cc -Wl,--build-id=none -o "$scratch/no-id" "$scratch/main.c" || fail "cannot build without a build id"
id=$(program_build_id "$scratch/program")
[[ $id =~ ^[0-9a-f]{40}$ ]] || fail "program_build_id: '$id'"
while IFS='|' read -r ids program pattern; do
    rm -rf "$scratch/ddeb" && mkdir -p "$scratch/ddeb/DEBIAN"
    printf '%s\n' "Package: same-dbgsym" "Version: 1" "Architecture: all" "Maintainer: t <t@example.invalid>" \
        "Description: t" ${ids:+"Build-Ids: ${ids/ID/$id}"} >"$scratch/ddeb/DEBIAN/control"
    dpkg-deb --root-owner-group --build "$scratch/ddeb" "$scratch/dbgsym.deb" >/dev/null
    refuses "review_build_ids: Build-Ids $ids for $program" "$pattern" \
        in_review review_build_ids "$scratch/dbgsym.deb" "$scratch/$program"
done <<'ROWS'
ID|program|
0123456789abcdef0123456789abcdef01234567|program|dbgsym Build-Ids: 0123456789abcdef0123456789abcdef01234567, program: [0-9a-f]{40}$
ID 0123456789abcdef0123456789abcdef01234567|program|dbgsym Build-Ids: [0-9a-f]{40} 0123456789abcdef0123456789abcdef01234567, program:
|no-id|dbgsym Build-Ids: , program: \(none\)
ROWS

[ "$failures" -gt 0 ] || echo "the package build's reviews refuse every fault and pass what is right"
exit_for_failures
