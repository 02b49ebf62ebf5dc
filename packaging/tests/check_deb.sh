#!/usr/bin/env bash
# usage: check_deb.sh BUILD_DIR APP_ID EXECUTABLE
# Builds the Debian package into a scratch folder and checks its contents and
# the fields apt needs to install it on a machine that has none of Qt.
set -euo pipefail
build=$1 app_id=$2 executable=$3
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/expected_files.sh"

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
if ! log=$(cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" 2>&1); then
    echo "$log"; exit 1
fi
debs=("$out"/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || { echo "expected one .deb in:"; ls -R "$out"; exit 1; }
deb=${debs[0]}

failures=0
fail() { echo "$*"; failures=$((failures + 1)); }

listing=$(dpkg-deb --contents "$deb")
if ! diff -u <(expected_files "$app_id" "$executable" | sort) \
        <(awk '$1 !~ /^d/ { sub(/^\.\//, "", $6); print $6 }' <<<"$listing" | sort); then
    fail "package contents differ from the expected files (- expected, + packaged)"
fi
grep -q "^-rwxr-xr-x root/root .* ./usr/bin/$executable\$" <<<"$listing" \
    || fail "program is not packaged as root-owned and executable: $(grep "usr/bin/" <<<"$listing")"

field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = quillomar-bravelt ] || fail "Package: $(field Package)"
[ "$(field Section)" = utils ] || fail "Section: $(field Section)"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
depends=$(field Depends)
# libqt6widgets6 shows that dpkg-shlibdeps ran; the display plugin is loaded
# at run time and has to be named by hand.
for package in libqt6widgets6 qt6-qpa-plugins; do
    grep -Eq "(^|, )$package( |,|$)" <<<"$depends" || fail "Depends lacks $package: $depends"
done

exit $((failures > 0))
