#!/usr/bin/env bash
# usage: validate_metadata.sh DESKTOP_FILE METAINFO_FILE
set -euo pipefail
desktop=$1 metainfo=$2
status=0

# desktop-file-validate exits 0 on warnings and hints, so any output fails.
if ! report=$(desktop-file-validate "$desktop" 2>&1) || [ -n "$report" ]; then
    echo "desktop-file-validate $desktop:"; echo "$report"; status=1
fi

# Every issue fails, pedantic hints too, except the one explained here:
# AppStream would have component ids in lower case, while desktop ids follow
# D-Bus names (org.gnome.Calculator, which gets the same hint in Debian). Our
# id names the desktop entry, the icon and the Wayland app id at once.
allowed=(cid-contains-uppercase-letter)
report=$(appstreamcli validate --pedantic --no-net --no-color "$metainfo" 2>&1) || status=1
unexplained=$(awk '$1 ~ /^[EWIP]:$/ { print }' <<<"$report" | while read -r severity where tag rest; do
    [[ " ${allowed[*]} " == *" $tag "* ]] || echo "$severity $where $tag $rest"
done)
if [ $status -ne 0 ] || [ -n "$unexplained" ]; then
    echo "appstreamcli validate --pedantic $metainfo:"; echo "$report"; status=1
fi
exit $status
