# usage: cmake -D CALCULATOR_MANIFEST=install_manifest.txt
#              -D CALCULATOR_PROGRAM=bin/quillomar-bravelt
#              -D CALCULATOR_SHARED_DIRS=bin:share:... -P uninstall.cmake
# Removes the files an install wrote, as its manifest lists them, and then the
# directories that this leaves empty, up to the prefix the program went to.
# It removes nothing the manifest does not name, except empty directories,
# and never the prefix or the directories other software installs into.
cmake_minimum_required(VERSION 3.25)

if(NOT EXISTS "${CALCULATOR_MANIFEST}")
    message(FATAL_ERROR "No ${CALCULATOR_MANIFEST}: nothing was installed from this build folder")
endif()
file(STRINGS "${CALCULATOR_MANIFEST}" installed)

# The prefix is taken from where the program went, not from the cache:
# `cmake --install --prefix` and DESTDIR both move it.
set(prefix "")
foreach(path IN LISTS installed)
    if(path MATCHES "^(/.*)/${CALCULATOR_PROGRAM}$")
        set(prefix "${CMAKE_MATCH_1}")
    endif()
endforeach()
string(REPLACE ":" ";" shared_dirs "${CALCULATOR_SHARED_DIRS}")
set(kept "${prefix}")
foreach(dir IN LISTS shared_dirs)
    list(APPEND kept "${prefix}/${dir}")
endforeach()

set(parents "")
foreach(path IN LISTS installed)
    if(NOT IS_ABSOLUTE "${path}")
        message(WARNING "Skipping ${path}: not an absolute path")
    elseif(IS_DIRECTORY "${path}" AND NOT IS_SYMLINK "${path}")
        message(WARNING "Skipping ${path}: a directory, not an installed file")
    elseif(EXISTS "${path}" OR IS_SYMLINK "${path}")
        message(STATUS "Removing ${path}")
        file(REMOVE "${path}")
        get_filename_component(parent "${path}" DIRECTORY)
        list(APPEND parents "${parent}")
    else()
        message(STATUS "Already gone: ${path}")
    endif()
endforeach()

if(NOT prefix)
    message(STATUS "${CALCULATOR_PROGRAM} is not in the manifest: directories are left as they are")
    return()
endif()
# rmdir refuses a directory that is not empty, so a file some other package
# put beside ours keeps its directory.
list(REMOVE_DUPLICATES parents)
foreach(dir IN LISTS parents)
    while(TRUE)
        cmake_path(IS_PREFIX prefix "${dir}" NORMALIZE inside)
        if(NOT inside OR dir IN_LIST kept OR NOT IS_DIRECTORY "${dir}" OR IS_SYMLINK "${dir}")
            break()
        endif()
        execute_process(COMMAND rmdir -- "${dir}" RESULT_VARIABLE result ERROR_QUIET)
        if(NOT result EQUAL 0)
            break()
        endif()
        message(STATUS "Removed empty ${dir}")
        get_filename_component(dir "${dir}" DIRECTORY)
    endwhile()
endforeach()
