#!/usr/bin/env bash
# Every text the sources mark for translation has a finished translation in
# every .ts file, no .ts file keeps a text the sources no longer have, and
# each file is marked with the language its name gives; an update, as
# update_translations does it, would leave every file as it is.
#   check_translations.sh LUPDATE SOURCE_FOLDER TS_FILE...
# The update works on copies, so the tree is never written.
set -euo pipefail
lupdate=$1
sources=$2
shift 2
[ $# -gt 0 ] || { echo "no .ts files given" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for ts in "$@"; do
    # A file copied from another language keeps that language's name, and
    # Linguist would offer the translator its plural forms.
    code=$(basename "$ts" .ts)
    code=${code#*_}
    if ! grep -q "<TS version=\"[^\"]*\" language=\"$code\">" "$ts"; then
        echo "$(basename "$ts"): not marked as language $code"
        status=1
    fi
    copy=$work/$(basename "$ts")
    cp "$ts" "$copy"
    "$sources/translations/update.sh" "$lupdate" "$sources" "$copy" >/dev/null
    # lupdate marks a new text "unfinished" and a text gone from the sources
    # "vanished"; an empty translation would show the English text.
    problems=$(grep -B2 -E 'type="(unfinished|vanished|obsolete)"|<translation></translation>' "$copy" \
                   | sed -n 's/^ *<source>\(.*\)<\/source>$/\1/p' || true)
    if [ -n "$problems" ]; then
        echo "$(basename "$ts"): untranslated or no longer used:"
        printf '    %s\n' "$problems"
        status=1
    elif ! cmp -s "$copy" "$ts"; then
        # Nothing to translate, yet an update would change the file: it lost
        # its credits, or is not as update_translations writes it.
        echo "$(basename "$ts"): update_translations would change it:"
        diff "$ts" "$copy" | sed 's/^/    /' || true
        status=1
    fi
done
[ $status -eq 0 ] && echo "$# translation files complete"
exit $status
