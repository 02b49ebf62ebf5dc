# Sourced by the install and package checks: the files an installation under
# /usr must hold, one a line, given APP_ID and EXECUTABLE.
expected_files() {
    local app_id=$1 executable=$2 size
    echo "usr/bin/$executable"
    echo "usr/share/applications/$app_id.desktop"
    echo "usr/share/metainfo/$app_id.metainfo.xml"
    echo "usr/share/icons/hicolor/scalable/apps/$app_id.svg"
    for size in 16 32 48 64 128; do
        echo "usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png"
    done
    echo "usr/share/doc/quillomar-bravelt/copyright"
}
