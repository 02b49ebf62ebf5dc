#!/usr/bin/env bash
# Brings each .ts file up to date with the sources, as "update_translations"
# does. lupdate rewrites every file it is given and drops the comment at the
# top that says who translated and reviewed it; this puts that comment back
# and leaves a file whose texts are as they were untouched, so that its .qm
# file is not built again for nothing.
#   update.sh LUPDATE SOURCE_FOLDER TS_FILE...
set -euo pipefail
lupdate=$1 sources=$2
shift 2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
for ts in "$@"; do
    copy=$scratch/$(basename "$ts")
    cp "$ts" "$copy"
    "$lupdate" -locations none "$sources" -ts "$copy"
    # The comment sits between the DOCTYPE line and the TS element: lupdate
    # and Qt Linguist read past it, but neither writes it back.
    {
        sed '/^<TS /,$d' "$copy"
        sed -n '/^<!DOCTYPE TS>$/,/^<TS /{/^<!DOCTYPE TS>$/d;/^<TS /d;p}' "$ts"
        sed -n '/^<TS /,$p' "$copy"
    } >"$copy.kept"
    cmp -s "$copy.kept" "$ts" || cp "$copy.kept" "$ts"
done
