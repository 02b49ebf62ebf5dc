#!/usr/bin/env bash
# The translations as installed: installs the build into a scratch folder
# under /usr, as a package would, and runs a test command with the
# program's folder there as its last argument.
#   installed.sh BUILD_DIR COMPONENT COMMAND [ARGUMENT...]
# Installing the one component writes its own manifest and leaves the
# user's install_manifest.txt alone.
set -euo pipefail
build=$1 component=$2
shift 2
destdir=$(mktemp -d)
trap 'rm -rf "$destdir"' EXIT
DESTDIR=$destdir cmake --install "$build" --prefix /usr --component "$component" >/dev/null
ls "$destdir"/usr/share/quillomar-bravelt/translations
"$@" "$destdir/usr/bin"
