# Read by cpack before it makes the package. CPack's DEB generator stamps the
# archive and every file in it with SOURCE_DATE_EPOCH when that is set; the
# time of the commit being packaged makes two builds of it identical.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
    set(epoch "")
    # Only when the source folder is itself the top of a checkout: a tarball
    # unpacked inside some other repository must not take that one's time.
    execute_process(COMMAND git -C "${CPACK_CALCULATOR_SOURCE_DIR}" rev-parse --show-toplevel
        OUTPUT_VARIABLE top OUTPUT_STRIP_TRAILING_WHITESPACE
        RESULT_VARIABLE result ERROR_QUIET)
    if(result EQUAL 0)
        file(REAL_PATH "${top}" top)
        file(REAL_PATH "${CPACK_CALCULATOR_SOURCE_DIR}" source)
        if(top STREQUAL source)
            execute_process(COMMAND git -C "${source}" log -1 --format=%ct
                OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE
                RESULT_VARIABLE result ERROR_QUIET)
            if(NOT result EQUAL 0)
                set(epoch "")
            endif()
        endif()
    endif()
    if(NOT epoch MATCHES "^[0-9]+$")
        set(epoch "${CPACK_CALCULATOR_CHANGELOG_EPOCH}")
    endif()
    set(ENV{SOURCE_DATE_EPOCH} "${epoch}")
endif()
