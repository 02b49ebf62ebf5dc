#!/usr/bin/env bash
# usage: validate_metadata.sh DESKTOP_FILE METAINFO_FILE EXECUTABLE APP_ID
set -euo pipefail
desktop=$1 metainfo=$2 executable=$3 app_id=$4
status=0

# desktop-file-validate exits 0 on warnings and hints, so any output fails.
if ! report=$(desktop-file-validate "$desktop" 2>&1) || [ -n "$report" ]; then
    echo "desktop-file-validate $desktop:"; echo "$report"; status=1
fi

# What the validator accepts but this program needs otherwise: it has no
# terminal output and takes no command line, docks match its window on X11
# by the class Qt gives it (the program's name), and the icon is installed
# under the application id. Read from the [Desktop Entry] group only.
entry() {
    awk -v key="$1" '
        /^\[/ { group = $0; next }
        group == "[Desktop Entry]" && index($0, key "=") == 1 { print substr($0, length(key) + 2) }
    ' "$desktop"
}
expect() {
    local key=$1 wanted=$2 found
    found=$(entry "$key")
    if [ "$found" != "$wanted" ]; then
        echo "$desktop: $key=${found:-(missing)}, expected $key=$wanted"; status=1
    fi
}
expect Terminal false
expect Exec "$executable"
expect TryExec "$executable"
expect StartupWMClass "$executable"
expect Icon "$app_id"

# Every issue fails, pedantic hints too, except the one explained here:
# AppStream would have component ids in lower case, while desktop ids follow
# D-Bus names (org.gnome.Calculator, which gets the same hint in Debian). Our
# id names the desktop entry, the icon and the Wayland app id at once.
allowed=(cid-contains-uppercase-letter)
appstream=0
report=$(appstreamcli validate --pedantic --no-net --no-color "$metainfo" 2>&1) || appstream=1
unexplained=$(awk '$1 ~ /^[EWIP]:$/ { print }' <<<"$report" | while read -r severity where tag rest; do
    [[ " ${allowed[*]} " == *" $tag "* ]] || echo "$severity $where $tag $rest"
done)
if [ $appstream -ne 0 ] || [ -n "$unexplained" ]; then
    echo "appstreamcli validate --pedantic $metainfo:"; echo "$report"; status=1
fi
exit $status
