#!/usr/bin/env bash
# The desktop entry and the metainfo speak every language the program does:
# each .po file is finished against the templates as they are now, there is
# one for each of the program's languages and no other, and the merged files
# carry every translated field in each.
#   check_metadata_translations.sh DESKTOP METAINFO LANGUAGES UPDATE_COMMAND...
# LANGUAGES is colon-separated; UPDATE_COMMAND, given a folder, writes the
# up-to-date .pot and .po files there (po/update.sh), so the tree is never
# written.
set -euo pipefail
desktop=$1 metainfo=$2
IFS=: read -ra languages <<<"$3"
shift 3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# shellcheck source=SCRIPTDIR/../support/processes.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/processes.sh"
keep_going=1

"$@" "$work"
# Texts as they are in the templates give an update nothing to change, not
# even a date.
po_folder=$(dirname "$1")
for file in "$work"/*.pot "$work"/*.po; do
    cmp -s "$file" "$po_folder/$(basename "$file")" \
        || fail "update_metadata_translations would change $(basename "$file")"
done
found=()
for po in "$work"/*.po; do
    language=$(basename "$po" .po)
    found+=("$language")
    # A text changed in a template comes back untranslated or fuzzy, and one
    # gone from it as obsolete; msgfmt merges only finished translations,
    # and its --check finds a header left incomplete or a broken format.
    statistics=$(msgfmt --check --statistics -o /dev/null "$po" 2>&1)
    [[ $statistics =~ ^[0-9]+\ translated\ messages?\.$ ]] || fail "$language.po: $statistics"
    if grep -q '^#~' "$po"; then
        fail "$language.po keeps texts the templates no longer have:"
        grep '^#~ msgid' "$po" | sed 's/^/    /'
    fi
done
[ "$(printf '%s\n' "${found[@]}" | sort)" = "$(printf '%s\n' "${languages[@]}" | sort)" ] \
    || fail "the .po files are for ${found[*]}, the program speaks ${languages[*]}"

# The same count of each translated element in every language as in English.
english_texts=$(grep -cE '^ *<(summary|p)>' "$metainfo")
for language in "${languages[@]}"; do
    for key in GenericName Comment Keywords; do
        grep -q "^$key\[$language\]=." "$desktop" || fail "$desktop has no ${key}[$language]"
    done
    texts=$(grep -cE "^ *<(summary|p) xml:lang=\"$language\">" "$metainfo" || true)
    [ "$texts" = "$english_texts" ] \
        || fail "$metainfo has $texts of $english_texts texts in $language"
done
# As a German user's menu says it, written out so that a file merged from
# the wrong language cannot pass.
grep -qx 'GenericName\[de\]=Taschenrechner' "$desktop" || fail "the German menu does not say Taschenrechner"
[ $failures -eq 0 ] && echo "${#languages[@]} languages in $(basename "$desktop") and $(basename "$metainfo")"
exit_for_failures
