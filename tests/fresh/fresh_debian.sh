#!/usr/bin/env bash
# The README's routes on a Debian 12 that has nothing but its base system, as
# a newcomer would meet them: a minbase root made with mmdebstrap from the
# same Debian archive this machine's apt uses, with the committed project
# copied into /root. There, in order:
#   1. scripts/run, as the README gives it: it must install what it needs,
#      build, and open the calculator's window.
#   2. The by-hand route, its cmake, build and ctest commands as written,
#      with the packages the README points to for it: build.txt and the
#      test-*.txt lists, installed by apt-get straight from the lists.
#   3. The package route as written, in a second fresh root, as a build
#      daemon would: only debian/control's Build-Depends, then
#      dpkg-buildpackage; the installed program must open its window, after
#      `apt-get purge` nothing of the package may be left, and the package's
#      own tests, debian/tests, pass under autopkgtest.
# A window counts as open when it is mapped on a headless weston outside the
# root (tests/wayland/wayland_weston.sh).
# The root's tarball and apt's downloads are cached under
# /var/cache/quillomar-bravelt-tests/ (or $QUILLOMAR_BRAVELT_TEST_CACHE) per
# week and archive, so a re-run makes no new root and downloads nothing again.
# Needs root (it mounts and chroots). Without a reachable archive it fails.
set -euo pipefail
export LC_ALL=C  # one collation for sort and comm
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
project=$(cd "$here/../.." && pwd)
# shellcheck source=SCRIPTDIR/../support/processes.sh
source "$here/../support/processes.sh"
app_id=$(project_setting CALCULATOR_APP_ID)
copy=/root/quillomar-bravelt

step() { printf '\n== %s (%d s)\n' "$*" "$SECONDS"; }

[ "$(id -u)" -eq 0 ] || fail "making and entering a Debian root needs root"
require_tools --or-fail mmdebstrap unshare git weston
git -C "$project" rev-parse --verify -q HEAD >/dev/null ||
    fail "$project is no git checkout with a commit: the fresh root gets the committed tree"

# The host's own Debian bookworm entries, one-line form, from sources.list
# and the deb822 .sources files; other vendors' entries stay out.
debian_sources() {
    {
        cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null |
            sed 's/#.*//' | awk '$1 == "deb" { sub(/\[[^]]*\] */, ""); print }'
        for file in /etc/apt/sources.list.d/*.sources; do
            [ -e "$file" ] || continue
            awk '
                function flush(   i, j, n, m, u, s) {
                    if (types ~ /(^| )deb( |$)/ && enabled != "no") {
                        n = split(uris, u, " "); m = split(suites, s, " ")
                        for (i = 1; i <= n; i++) for (j = 1; j <= m; j++)
                            print "deb " u[i] " " s[j] " " components
                    }
                    types = uris = suites = components = enabled = ""
                }
                /^[ \t]*#/ { next }
                /^[ \t]*$/ { flush(); next }
                {
                    key = tolower($1); sub(/:$/, "", key)
                    value = $0; sub(/^[^:]*:[ \t]*/, "", value)
                    if (key == "types") types = value
                    else if (key == "uris") uris = value
                    else if (key == "suites") suites = value
                    else if (key == "components") components = value
                    else if (key == "enabled") enabled = tolower(value)
                }
                END { flush() }
            ' "$file"
        done
    } | awk '$3 ~ /^bookworm(-updates|-security|\/updates)?$/' | tr -s ' ' | sort -u
}

sources=$(debian_sources)
[ -n "$sources" ] ||
    fail "this machine's apt has no Debian bookworm archive (/etc/apt/sources.list, /etc/apt/sources.list.d/), so no fresh Debian 12 root can be made"
echo "archive:"
while IFS= read -r line; do echo "  $line"; done <<<"$sources"

# A new root each week, or when the archive changes.
cache_base=${QUILLOMAR_BRAVELT_TEST_CACHE:-/var/cache/quillomar-bravelt-tests}
key="debian12-minbase-$(date -u +%G-w%V)-$(sha256sum <<<"$sources" | cut -c1-12)"
cache=$cache_base/$key
tarball=$cache/root.tar
mkdir -p "$cache/archives/partial"
for old in "$cache_base"/debian12-minbase-*; do
    [ "$old" = "$cache" ] || rm -rf "$old"
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if [ ! -s "$tarball" ]; then
    step "making a fresh Debian 12 root with mmdebstrap"
    printf '%s\n' "$sources" >"$work/sources.list"
    if ! mmdebstrap --variant=minbase --format=tar --quiet bookworm "$tarball.part" "$work/sources.list" \
        >"$work/mmdebstrap.log" 2>&1; then
        tail -n 20 "$work/mmdebstrap.log" >&2
        rm -f "$tarball.part"
        fail "mmdebstrap could not make a Debian 12 root from the archive above: is it reachable?"
    fi
    mv "$tarball.part" "$tarball"
else
    step "using the cached root $tarball"
fi

# An interrupted run leaves no mounts (in_root.sh keeps them in a namespace
# of their own), only the unpacked roots, which this removes.
# fresh_root DIR: a new root from the tarball, the committed tree in it.
fresh_root() {
    mkdir "$1"
    tar -xf "$tarball" -C "$1" --numeric-owner
    git -C "$project" archive --prefix="${copy#/}/" HEAD | tar -x -C "$1"
}
root=$work/root
fresh_root "$root"
if [ -n "$(git -C "$project" status --porcelain --untracked-files=no)" ]; then
    echo "note: uncommitted changes are not in the copy; it is commit $(git -C "$project" rev-parse --short HEAD)"
fi
in_root() { "$here/in_root.sh" "$root" "$cache/archives" "$@"; }
in_copy() { in_root bash -c "cd $copy && $1"; }
# Opens a window through COMMAND... in the root and waits for it.
window_opens() {
    local seconds=$1
    shift
    "$project/tests/wayland/wayland_weston.sh" "$app_id" "$seconds" "$here/in_root.sh" "$root" "$cache/archives" "$@"
}
# Every path outside what apt, dpkg, logs and scratch space keep.
system_paths() {
    in_root find / -xdev -path /proc -prune -o -path /root -prune -o -path /var/cache -prune \
        -o -path /var/log -prune -o -path /var/lib/apt -prune -o -path /var/lib/dpkg -prune \
        -o -path /tmp -prune -o -path /run -prune -o -print | sort
}

step "scripts/run"
# Building in the root takes minutes; this bounds the whole command.
window_opens 1800 bash -c "cd $copy && scripts/run" ||
    fail "scripts/run did not open the calculator on a fresh Debian 12"
# shellcheck disable=SC2016 # dpkg-query's own field, not the shell's
in_root dpkg-query -W -f='${Package}\n' >"$work/run-packages"
for package in googletest libgtest-dev xvfb weston mmdebstrap; do
    ! grep -qx "$package" "$work/run-packages" ||
        fail "scripts/run installed $package, which only the tests or packaging need"
done

# The lists as a by-hand reader would use them, not through scripts/deps,
# so that a package missing from them fails here.
# shellcheck disable=SC2016 # expanded by the shell in the root
lists() { printf 'apt-get install -y -q --no-install-recommends $(sed "s/#.*//" %s)' "$*"; }
step "the by-hand route: the build and test lists, then the README's commands"
in_copy "$(lists 'scripts/packages/build.txt scripts/packages/test-*.txt')" ||
    fail "the build and test lists do not install on a fresh Debian 12"
in_copy "cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo && cmake --build build" ||
    fail "the README's by-hand build failed on a fresh Debian 12"
# Without a session bus Qt starts one of its own; the PID namespace ends it.
# Offline, so the tests' X servers cannot meet this machine's.
"$here/in_root.sh" --offline "$root" "$cache/archives" bash -c "cd $copy && ctest --test-dir build --output-on-failure" ||
    fail "the README's ctest failed on a fresh Debian 12"

step "the package route, in a second fresh root: apt-get build-dep, dpkg-buildpackage, apt-get install"
root=$work/package-root
fresh_root "$root"
# A fresh root has no package lists yet; scripts/deps fetched them in the first.
in_root apt-get update -q || fail "apt-get update failed in the fresh root"
in_copy "apt-get build-dep -y -q ./" || fail "apt-get build-dep does not install the Build-Depends on a fresh Debian 12"
in_copy "DEB_BUILD_OPTIONS=parallel=\${CMAKE_BUILD_PARALLEL_LEVEL:-\$(nproc)} dpkg-buildpackage -us -uc -b" ||
    fail "dpkg-buildpackage failed on a fresh Debian 12 with only the Build-Depends"
deb=$(in_root bash -c "cd $copy/.. && ls quillomar-bravelt_*.deb")
in_root apt-get install -y -q "/root/$deb" || fail "apt-get install ./$deb failed on a fresh Debian 12"
# What the package pulls in stays after a purge (no autoremove), and with it
# whatever those packages' own scripts made (the GTK theme it recommends
# brings D-Bus and systemd's files); so the paths are taken with them in
# place and the package purged once, and it is installed again.
in_root apt-get purge -y -q quillomar-bravelt || fail "apt-get purge quillomar-bravelt failed"
system_paths >"$work/before"
in_root apt-get install -y -q "/root/$deb" || fail "apt-get install ./$deb failed again after a purge"
in_root dpkg -L quillomar-bravelt | sort >"$work/package-files"
grep -qx /usr/bin/quillomar-bravelt "$work/package-files" || fail "the package has no /usr/bin/quillomar-bravelt"

step "the installed program"
window_opens 60 /usr/bin/quillomar-bravelt || fail "the installed program did not open its window"

step "apt-get purge"
in_root apt-get purge -y quillomar-bravelt || fail "apt-get purge quillomar-bravelt failed"
system_paths >"$work/after"
# What is new since before the install and no installed package owns: the
# packages the .deb pulled in stay (no autoremove), nothing else may.
in_root bash -c 'cat /var/lib/dpkg/info/*.list' | sort -u >"$work/owned"
comm -13 "$work/before" "$work/after" | comm -23 - "$work/owned" >"$work/left"
# Of the package's own paths, only directories other packages share remain.
cp "$work/package-files" "$root/root/package-files"
# shellcheck disable=SC2016 # the script of the shell in the root
in_root bash -c 'while read -r path; do
    if [ -e "$path" ] || [ -L "$path" ]; then [ -d "$path" ] || echo "$path"; fi
done </root/package-files' >>"$work/left"
if [ -s "$work/left" ]; then
    sed 's/^/  left behind: /' "$work/left" >&2
    fail "the purged package left files behind"
fi
echo "purged: none of its $(wc -l <"$work/package-files") paths and nothing new is left"

step "autopkgtest on the built package"
in_copy "$(lists scripts/packages/test-autopkgtest.txt)" || fail "the autopkgtest list does not install on a fresh Debian 12"
in_root autopkgtest --output-dir /root/autopkgtest "/root/$deb" "$copy/" -- null ||
    fail "the package's autopkgtest failed"

step "passed"
echo "the README's routes and the package's autopkgtest work on a fresh Debian 12 ($SECONDS s)"
