# Run by cpack on the packages it made. CPack writes each archive with the
# modes the umask gives: its ar members and the directories in it are
# group-writable for a user whose umask is 002. And CMake 3.25's -dbgsym
# package is not one dpkg and lintian take as it is: its md5sums names the
# files by their absolute path in the build folder, the debug files are
# executable, and it has no copyright. This unpacks each package, sets those
# right the way Debian's own packages have them, and builds it again with
# dpkg-deb, which sorts the archive, gives its members fixed modes and holds
# its times to SOURCE_DATE_EPOCH.
foreach(package IN LISTS CPACK_PACKAGE_FILES)
    if(NOT package MATCHES "\\.d?deb$")
        continue()
    endif()
    set(root "${package}.contents")
    file(REMOVE_RECURSE "${root}")
    execute_process(COMMAND dpkg-deb --raw-extract "${package}" "${root}"
        RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "dpkg-deb --raw-extract ${package} failed")
    endif()

    if(package MATCHES "-dbgsym_[^/]*\\.ddeb$")
        file(GLOB_RECURSE debug_files LIST_DIRECTORIES false RELATIVE "${root}" "${root}/usr/*")
        list(SORT debug_files)
        set(md5sums "")
        foreach(path IN LISTS debug_files)
            file(CHMOD "${root}/${path}" FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
            file(MD5 "${root}/${path}" md5)
            string(APPEND md5sums "${md5}  ${path}\n")
        endforeach()
        file(WRITE "${root}/DEBIAN/md5sums" "${md5sums}")

        # Its documentation is the program's own, which it depends on.
        file(MAKE_DIRECTORY "${root}/usr/share/doc")
        file(CREATE_LINK "${CPACK_PACKAGE_NAME}" "${root}/usr/share/doc/${CPACK_PACKAGE_NAME}-dbgsym" SYMBOLIC)
    endif()

    # Unpacking as a user other than root follows the umask, and so does the
    # directory made above: directories and programs 0755, the rest 0644.
    execute_process(COMMAND chmod -R u+rwX,go=rX "${root}" RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "chmod -R ${root} failed")
    endif()

    execute_process(COMMAND dpkg-deb --root-owner-group -Zxz --build "${root}" "${package}"
        OUTPUT_QUIET RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "dpkg-deb --build ${package} failed")
    endif()
    file(REMOVE_RECURSE "${root}")
endforeach()
