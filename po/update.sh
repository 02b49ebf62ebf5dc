#!/usr/bin/env bash
# Takes the desktop entry's and the metainfo's texts from their templates
# into quillomar-bravelt.pot, and brings every .po file here up to date with
# it, all written into OUT_FOLDER: po/ itself to update the tree, or a
# scratch folder to see what an update would change. A file whose texts
# are as they were is left as it is: xgettext dates every .pot it writes,
# and msgmerge carries that date into every .po file.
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
common=(--package-name=quillomar-bravelt "--copyright-holder=The Quillomar Bravelt developers"
        --add-comments=Translators:)
# The program's name is left out: it stays as the window's title does.
xgettext "${common[@]}" --language=Desktop \
    --keyword= --keyword=GenericName --keyword=Comment --keyword=Keywords \
    -o "$scratch/desktop.pot" "$desktop"
xgettext "${common[@]}" "--its=$its" -o "$scratch/metainfo.pot" "$metainfo"
msgcat -o "$scratch/quillomar-bravelt.pot" "$scratch/desktop.pot" "$scratch/metainfo.pot"
without_date() { grep -v '^"POT-Creation-Date: ' "$1"; }
# The tree's .pot file, when only its date would change, so that the .po
# files merged with it keep theirs too.
if [ -f "$here/quillomar-bravelt.pot" ] \
    && cmp -s <(without_date "$here/quillomar-bravelt.pot") <(without_date "$scratch/quillomar-bravelt.pot"); then
    cp "$here/quillomar-bravelt.pot" "$scratch/quillomar-bravelt.pot"
fi
mkdir "$scratch/merged"
for po in "$here"/*.po; do
    msgmerge --quiet -o "$scratch/merged/$(basename "$po")" "$po" "$scratch/quillomar-bravelt.pot"
done
for file in "$scratch/quillomar-bravelt.pot" "$scratch"/merged/*.po; do
    name=$(basename "$file")
    if ! cmp -s "$file" "$here/$name"; then
        cp "$file" "$out/$name"
    elif [ "$out" != "$here" ]; then
        cp "$here/$name" "$out/$name"
    fi
done
