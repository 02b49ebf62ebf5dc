# Run by cpack on the staged files, before its DEB generator splits the debug
# information off into the -dbgsym package and strips the programs. Its strip
# keeps .comment, the compiler's name and version, which Debian's own builds
# remove as of no use in an installed program.
file(GLOB_RECURSE staged LIST_DIRECTORIES false "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*")
foreach(file IN LISTS staged)
    if(IS_SYMLINK "${file}")
        continue()
    endif()
    file(READ "${file}" magic LIMIT 4 HEX)
    if(magic STREQUAL "7f454c46")
        execute_process(COMMAND "${CPACK_CALCULATOR_OBJCOPY}" --remove-section=.comment "${file}"
            RESULT_VARIABLE result)
        if(NOT result EQUAL 0)
            message(FATAL_ERROR "objcopy --remove-section=.comment ${file} failed")
        endif()
    endif()
endforeach()
