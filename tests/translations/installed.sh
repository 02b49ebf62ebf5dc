#!/usr/bin/env bash
# The translations as installed: installs the build into a scratch folder
# under /usr, as a package would, and runs the translation test against the
# program's folder there.
#   installed.sh BUILD_DIR COMPONENT TRANSLATION_TEST LANGUAGE SEPARATOR
# Installing the one component writes its own manifest and leaves the
# user's install_manifest.txt alone.
set -euo pipefail
build=$1 component=$2 test=$3 language=$4 separator=$5
destdir=$(mktemp -d)
trap 'rm -rf "$destdir"' EXIT
DESTDIR=$destdir cmake --install "$build" --prefix /usr --component "$component" >/dev/null
ls "$destdir"/usr/share/quillomar-bravelt/translations
exec "$test" "$language" "$separator" "$destdir/usr/bin"
