#!/usr/bin/env bash
# usage: validate_metadata.sh DESKTOP_FILE METAINFO_FILE
set -euo pipefail
desktop=$1 metainfo=$2
status=0

# desktop-file-validate exits 0 on warnings and hints, so any output fails.
if ! report=$(desktop-file-validate "$desktop" 2>&1) || [ -n "$report" ]; then
    echo "desktop-file-validate $desktop:"; echo "$report"; status=1
fi

# --strict also fails on infos. Pedantic hints are left out: the one it gives
# is against the capitals in the application id, which is settled.
if ! report=$(appstreamcli validate --no-net --strict --no-color "$metainfo" 2>&1); then
    echo "appstreamcli validate $metainfo:"; echo "$report"; status=1
fi
exit $status
