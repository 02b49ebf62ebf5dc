#!/usr/bin/env bash
# usage: install_refusal_test.sh BUILD_DIR APP_ID EXECUTABLE COMPONENT CMAKE UNINSTALL_ARGUMENTS...
# The install tree and uninstall checks, each run on a build folder of the
# test's own whose install script installs a copy of the real install with
# one fault in it, or runs an uninstall script with one, and the package
# check's review on packages made from that install with one fault: each
# must fail, and say what it found, and pass the copy as it is. A check that passed
# everything would otherwise look the same as one that found nothing.
# The CMake scripts written here hold CMake's own ${...}, for CMake.
# shellcheck disable=SC2016
set -uo pipefail
build=$1 app_id=$2 executable=$3 component=$4 cmake=$5
shift 5
uninstall_arguments=("$@")
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=SCRIPTDIR/common.sh
source "$here/common.sh"
keep_going=1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# The real install, once, as the copy every case starts from.
DESTDIR=$scratch/real "$cmake" --install "$build" --prefix /usr --component "$component" >/dev/null \
    || { echo "FAIL: the build does not install"; exit 1; }

# fake_build [KIND]: a build folder whose install script installs
# $scratch/stage/usr as the prefix and writes its manifest as CMake's does;
# or, by KIND, writes the user's install_manifest.txt too (user-manifest),
# or rewrites one already there with the same text (user-manifest-again),
# or puts its rules in another component (other-component), or one rule
# (other-rule).
fake=$scratch/build
fake_build() {
    local rule_component=$component more=""
    rm -rf "$fake" && mkdir -p "$fake"
    case ${1:-} in
    user-manifest) more="file(WRITE \"$fake/install_manifest.txt\" \"\${content}\")" ;;
    user-manifest-again)
        echo kept >"$fake/install_manifest.txt"
        more="file(WRITE \"$fake/install_manifest.txt\" \"kept\\n\")"
        ;;
    other-component) rule_component=other ;;
    other-rule)
        more="if(CMAKE_INSTALL_COMPONENT STREQUAL \"tests\" OR NOT CMAKE_INSTALL_COMPONENT)
  file(INSTALL DESTINATION \"\${CMAKE_INSTALL_PREFIX}/share/doc\" TYPE FILE FILES \"$scratch/main.c\")
endif()"
        ;;
    esac
    cat >"$fake/cmake_install.cmake" <<CMAKE
if(CMAKE_INSTALL_COMPONENT STREQUAL "$rule_component" OR NOT CMAKE_INSTALL_COMPONENT)
  file(INSTALL DESTINATION "\${CMAKE_INSTALL_PREFIX}" TYPE DIRECTORY USE_SOURCE_PERMISSIONS
       FILES "$scratch/stage/usr/")
endif()
string(REPLACE ";" "\\n" content "\${CMAKE_INSTALL_MANIFEST_FILES}")
file(WRITE "$fake/install_manifest_\${CMAKE_INSTALL_COMPONENT}.txt" "\${content}")
$more
CMAKE
}


# install_tree WHAT PATTERN [FAKE_BUILD_KIND] [-- COMMAND...]: the install
# check on the real install changed by COMMAND, run in the copy's /usr.
install_tree() {
    local what=$1 pattern=$2 kind=${3:-}
    shift 3
    rm -rf "$scratch/stage" && cp -a "$scratch/real" "$scratch/stage"
    [ $# -eq 0 ] || (cd "$scratch/stage/usr" && "$@") || fail "$what: the change could not be made"
    fake_build "$kind"
    refuses "check_install_tree.sh: $what" "$pattern" \
        "$here/check_install_tree.sh" "$fake" "$app_id" "$executable" "$component"
}
program=bin/$executable
page=share/man/man1/$executable.1
metainfo=share/metainfo/$app_id.metainfo.xml
entry=share/applications/$app_id.desktop
icons=share/icons/hicolor
printf 'int main(void) { return 0; }\n' >"$scratch/main.c"
cc -o "$scratch/with-runpath" -Wl,-rpath,/opt/qt "$scratch/main.c" || fail "no compiler for the run path case"

install_tree "the install as it is" "" ""
install_tree "a static library besides" 'installed tree differs' "" \
    sh -c "mkdir lib && touch lib/libcalculator_engine.a"
install_tree "an icon size missing" 'installed tree differs' "" rm "$icons/48x48/apps/$app_id.png"
install_tree "a program that is not executable" "$program is not executable" "" chmod -x "$program"
install_tree "a program that is a script" "$program is not a program" "" \
    sh -c "printf '#!/bin/sh\n' >$program"
install_tree "a program with a run path" "$program has a run path" "" cp "$scratch/with-runpath" "$program"
install_tree "a manual page that man warns about" "man warns about" "" sh -c "echo '.NOSUCHMACRO' >>$page"
install_tree "a manual page of another day" "manual page is not dated" "" \
    sed -i -E '1s/"[0-9]{4}-[0-9]{2}-[0-9]{2}"/"1999-01-01"/' "$page"
install_tree "a metainfo release of another day" "metainfo's release is not dated" "" \
    sed -i -E 's/date="[0-9-]+"/date="1999-01-01"/' "$metainfo"
install_tree "a scalable icon that is a PNG" "scalable icon is not SVG" "" \
    cp "$icons/48x48/apps/$app_id.png" "$icons/scalable/apps/$app_id.svg"
install_tree "a PNG icon of another size" "48x48/apps/$app_id.png is not a 48x48 PNG" "" \
    cp "$icons/16x16/apps/$app_id.png" "$icons/48x48/apps/$app_id.png"
install_tree "a menu entry that runs no installed program" "Exec=other is not an installed program" "" \
    sed -i 's/^Exec=.*/Exec=other/' "$entry"
install_tree "a menu entry with another icon" "Icon=other, not the installed icon name" "" \
    sed -i 's/^Icon=.*/Icon=other/' "$entry"
install_tree "a metainfo the catalogue builder rejects" "appstreamcli validate-tree" "" \
    sed -i '/<summary>/d' "$metainfo"
install_tree "an install that rewrites the user's manifest" "rewrote .*install_manifest.txt" user-manifest
install_tree "an install that rewrites the user's manifest as it was" "rewrote .*install_manifest.txt" \
    user-manifest-again
install_tree "install rules in another component" "not all in component $component" other-component
install_tree "one install rule in another component" "not all in component $component" other-rule

# uninstall WHAT PATTERN [SCRIPT [KIND [EXTRA]]]: the uninstall check on
# the real install, with the uninstall script replaced by the CMake script
# SCRIPT where given, from a fake_build of KIND, with the file EXTRA
# installed besides.
uninstall() {
    local what=$1 pattern=$2 arguments=("${uninstall_arguments[@]}") i
    if [ -n "${3:-}" ]; then
        printf '%s\n' "$3" >"$scratch/uninstall.cmake"
        for i in "${!arguments[@]}"; do
            [ "${arguments[i]}" != -P ] || arguments[i + 1]=$scratch/uninstall.cmake
        done
    fi
    rm -rf "$scratch/stage" && cp -a "$scratch/real" "$scratch/stage"
    [ -z "${5:-}" ] || touch "$scratch/stage/usr/$5"
    fake_build "${4:-}"
    refuses "check_uninstall.sh: $what" "$pattern" \
        "$here/check_uninstall.sh" "$fake" "$app_id" "$executable" "$component" "$cmake" "${arguments[@]}"
}
# Each removes the files the manifest names, or does worse.
read_manifest='file(STRINGS "${CALCULATOR_MANIFEST}" installed)'
uninstall "the real uninstall" ""
uninstall "an install that rewrites the user's manifest" "rewrote .*install_manifest.txt" "" user-manifest
uninstall "an install of a file more" "manifest does not list the expected files" "" "" share/extra.txt
uninstall "an uninstall that removes nothing" "left under the prefix" "# nothing"
uninstall "an uninstall that leaves the directories it emptied" "left under the prefix" \
    "$read_manifest"$'\nforeach(path IN LISTS installed)\n  file(REMOVE "${path}")\nendforeach()'
uninstall "an uninstall that removes whatever the manifest names" "removed a directory the manifest named" \
    "$read_manifest"$'\nforeach(path IN LISTS installed)\n  file(REMOVE_RECURSE "${path}")\nendforeach()'
uninstall "an uninstall that fails" "cannot uninstall" 'message(FATAL_ERROR "cannot uninstall")'
for i in "${!uninstall_arguments[@]}"; do
    [ "${uninstall_arguments[i]}" != -P ] || real_uninstall=${uninstall_arguments[i + 1]}
done
uninstall "an uninstall that does its work and fails the first time" "failed the first time" \
    "include(\"$real_uninstall\")
if(NOT EXISTS \"$scratch/failed-once\")
  file(WRITE \"$scratch/failed-once\" \"\")
  message(FATAL_ERROR \"failed the first time\")
endif()"
uninstall "an uninstall that fails once the files are gone" "a second uninstall failed" \
    "$read_manifest"$'\nforeach(path IN LISTS installed)\n  if(NOT EXISTS "${path}" AND path MATCHES "^/")\n    message(FATAL_ERROR "${path} is gone")\n  endif()\n  file(REMOVE "${path}")\nendforeach()'

# The package check's review of the binary package, on packages that
# dpkg-deb makes from the real install laid out as debhelper lays it out,
# with one fault each, the COMMAND run in the package's tree.
qt_abi=$(dpkg-query -W -f='${Version}' qt6-base-dev | sed 's/[+~-].*//')
# The review in a shell of its own, with a count of failures of its own;
# refuses calls it.
# shellcheck disable=SC2317
reviewed() {
    bash -c 'source "$1"; keep_going=1; review_package "$2" "$3" "$4" "$5"; exit_for_failures' \
        review "$here/common.sh" "$1" "$2" "$app_id" "$executable"
}
package_review() {
    local what=$1 pattern=$2 tree=$scratch/package doc
    shift 2
    rm -rf "$tree" && cp -a "$scratch/real" "$tree"
    doc=$tree/usr/share/doc/$executable
    mkdir -p "$doc" "$tree/DEBIAN"
    gzip -n9 "$tree/usr/share/man/man1/$executable.1"
    cp "$here/../../debian/copyright" "$doc/copyright"
    gzip -n9 <"$here/../../debian/changelog" >"$doc/changelog.Debian.gz"
    strip "$tree/usr/bin/$executable"
    printf '%s\n' "Package: $executable" "Version: 1.0.0-1" "Architecture: all" "Section: math" \
        "Maintainer: Tests <tests@example.invalid>" \
        "Depends: libc6 (>= 2.34), libqt6widgets6 (>= 6.4.2), qt6-qpa-plugins, qt6-base-abi (= $qt_abi)" \
        "Recommends: qt6-gtk-platformtheme, qt6-translations-l10n, qt6-wayland" "Description: the review's case" \
        >"$tree/DEBIAN/control"
    [ $# -eq 0 ] || (cd "$tree" && "$@") || fail "$what: the change could not be made"
    dpkg-deb --root-owner-group --build "$tree" "$scratch/package.deb" >/dev/null
    refuses "review_package: $what" "$pattern" reviewed "$scratch/package.deb" "$tree"
}
control=DEBIAN/control
package_review "the package as it is" ""
package_review "a package in another section" "Section: utils" sed -i 's/^Section: .*/Section: utils/' "$control"
package_review "a package tied to another Qt" "Depends lacks qt6-base-abi" \
    sed -i 's/qt6-base-abi (= [^)]*)/qt6-base-abi (= 6.0.0)/' "$control"
package_review "a package without its display plugins" "Depends lacks qt6-qpa-plugins" \
    sed -i 's/ qt6-qpa-plugins,//' "$control"
package_review "a package that does not recommend Wayland" "Recommends lacks qt6-wayland" \
    sed -i 's/, qt6-wayland$//' "$control"
package_review "a package that does not recommend the desktop's palette" "Recommends lacks qt6-gtk-platformtheme" \
    sed -i 's/ qt6-gtk-platformtheme,//' "$control"
package_review "a program packaged without its execute bits" "not packaged as root-owned and executable" \
    chmod 0644 "usr/$program"
package_review "a file more in the package" "package contents differ" touch "usr/share/doc/$executable/README"
package_review "a program with a run path" "program has a run path" \
    sh -c "cp '$scratch/with-runpath' 'usr/$program' && strip 'usr/$program'"
package_review "a program not stripped" "program is not stripped" \
    sh -c "cc -g -o 'usr/$program' '$scratch/main.c'"

[ "$failures" -gt 0 ] || echo "the install, uninstall and package checks refuse every fault and pass what is right"
exit_for_failures
