#!/usr/bin/env bash
# Makes FOLDER hold what a user's desktop has and a bare Debian root does
# not, without changing the machine: the C library's locales for the
# program's languages, compiled with localedef, and the common desktop
# fonts, unpacked from their Debian packages. Then prints the environment
# that makes a program see them, one NAME=VALUE a line:
#   desktop_env=$(tests/support/desktop_like.sh build-desktop)
#   mapfile -t desktop_env <<<"$desktop_env"
#   env "${desktop_env[@]}" ctest ...
# With LOCPATH set the C library looks only there, not in /usr/lib/locale,
# just as on a machine where every one of these locales is generated.
# What is made once is kept for the next run.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
mkdir -p "$1"
folder=$(cd "$1" && pwd)
# shellcheck source=SCRIPTDIR/processes.sh
source "$here/processes.sh"
require_tools --or-fail localedef apt-get dpkg-deb fc-cache

# Each language's main country; C.UTF-8, which LOCPATH would hide, and the
# English and German ones most desktops have besides, which the translation
# tests' rows name.
declare -A country=([ar]=ar_EG [cs]=cs_CZ [de]=de_DE [es]=es_ES [fr]=fr_FR [it]=it_IT
    [ja]=ja_JP [ko]=ko_KR [nl]=nl_NL [pl]=pl_PL [pt_BR]=pt_BR [pt_PT]=pt_PT [ru]=ru_RU
    [sv]=sv_SE [tr]=tr_TR [uk]=uk_UA [zh_CN]=zh_CN)
locales=(C en_US en_GB de_AT)
read -ra languages < <(project_setting CALCULATOR_LANGUAGES)
for language in "${languages[@]}"; do
    [ -n "${country[$language]:-}" ] || fail "no locale named for the language $language in ${BASH_SOURCE[0]}"
    locales+=("${country[$language]}")
done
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
    # Its progress goes to stderr: stdout is the environment printed below.
    (cd "$folder/debs" && apt-get download -q "$package" >&2) || fail "apt-get could not download $package"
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

echo "LOCPATH=$folder/locales"
echo "FONTCONFIG_FILE=$folder/fonts.conf"
