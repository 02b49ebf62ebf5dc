#!/usr/bin/env bash
# Takes the desktop entry's and the metainfo's texts from their templates
# into quillomar-bravelt.pot, and brings every .po file here up to date with
# it, all written into OUT_FOLDER: po/ itself to update the tree, or a
# scratch folder to see what an update would change.
#   update.sh SOURCE_FOLDER METAINFO_ITS DESKTOP_TEMPLATE METAINFO_TEMPLATE OUT_FOLDER
# The templates are named from SOURCE_FOLDER, as the .pot file names them.
set -euo pipefail
source_folder=$1 its=$2 desktop=$3 metainfo=$4 out=$5
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$out"
out=$(cd "$out" && pwd)
cd "$source_folder"
common=(--package-name=quillomar-bravelt "--copyright-holder=The Quillomar Bravelt developers")
# The program's name is left out: it stays as the window's title does.
xgettext "${common[@]}" --language=Desktop \
    --keyword= --keyword=GenericName --keyword=Comment --keyword=Keywords \
    -o "$scratch/desktop.pot" "$desktop"
xgettext "${common[@]}" "--its=$its" -o "$scratch/metainfo.pot" "$metainfo"
msgcat -o "$out/quillomar-bravelt.pot" "$scratch/desktop.pot" "$scratch/metainfo.pot"
for po in "$here"/*.po; do
    msgmerge --quiet -o "$out/$(basename "$po")" "$po" "$out/quillomar-bravelt.pot"
done
