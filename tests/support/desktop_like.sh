#!/usr/bin/env bash
# Runs COMMAND with what a user's desktop has and a bare Debian root does
# not, without changing the machine: the C library's locales that BUILD's
# translation tests name, compiled with localedef, and the common desktop
# fonts, unpacked from their Debian packages, all kept in FOLDER:
#   tests/support/desktop_like.sh build build-desktop ctest --preset dev
# BUILD is the configured build whose suite COMMAND runs; its list of
# locales is written when it is configured, from the translation tests'
# rows. With LOCPATH set the C library looks only there, not in
# /usr/lib/locale, just as on a machine where every one of these locales is
# generated. What is made once is kept for the next run.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=SCRIPTDIR/processes.sh
source "$here/processes.sh"
[ $# -ge 3 ] || fail "usage: desktop_like.sh BUILD FOLDER COMMAND..."
build=$1
shift
mkdir -p "$1"
folder=$(cd "$1" && pwd)
shift

# A run that tests nothing, or no language, would pass without showing
# anything: both are refused before the long setup.
tests=$(ctest --test-dir "$build" -N 2>/dev/null | sed -n 's/^Total Tests: //p' || true)
[ "${tests:-0}" -gt 0 ] || fail "$build holds no tests: configure it with the tests (cmake --preset dev)"
locale_list=$build/tests/suite/desktop_locales.txt
[ -f "$locale_list" ] || fail "$build has no $locale_list: configure it with the translation tests (cmake --preset dev)"
mapfile -t named < <(sed '/^$/d' "$locale_list")
[ ${#named[@]} -gt 0 ] || fail "$locale_list names no locale"
require_tools --or-fail localedef apt-get dpkg-deb fc-cache

# C.UTF-8 too, which LOCPATH would hide.
locales=(C "${named[@]}")
mkdir -p "$folder/locales"
for locale in "${locales[@]}"; do
    [ -e "$folder/locales/$locale.UTF-8/LC_CTYPE" ] && continue
    # localedef warns about some of Debian's own sources and still writes
    # them; what counts is that the locale is there afterwards.
    localedef --no-archive -i "$locale" -f UTF-8 "$folder/locales/$locale.UTF-8" 2>/dev/null || true
    [ -e "$folder/locales/$locale.UTF-8/LC_CTYPE" ] || fail "localedef could not compile $locale.UTF-8"
done

fonts=(fonts-noto-core fonts-noto-cjk)
mkdir -p "$folder/debs" "$folder/fonts"
for package in "${fonts[@]}"; do
    [ -e "$folder/fonts/$package.unpacked" ] && continue
    (cd "$folder/debs" && apt-get download -q "$package") || fail "apt-get could not download $package"
    dpkg-deb -x "$folder/debs/${package}"_*.deb "$folder/fonts"
    touch "$folder/fonts/$package.unpacked"
done
# The cache first: fontconfig writes to the first folder it may, and the
# system's would otherwise get the new fonts' caches.
cat >"$folder/fonts.conf" <<EOF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <cachedir>$folder/fontconfig-cache</cachedir>
  <include ignore_missing="yes">/etc/fonts/fonts.conf</include>
  <dir>$folder/fonts/usr/share/fonts</dir>
  <include ignore_missing="yes">$folder/fonts/etc/fonts/conf.d</include>
</fontconfig>
EOF
FONTCONFIG_FILE="$folder/fonts.conf" fc-cache "$folder/fonts/usr/share/fonts"

exec env LOCPATH="$folder/locales" FONTCONFIG_FILE="$folder/fonts.conf" "$@"
