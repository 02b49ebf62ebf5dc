# The desktop entry's and the metainfo's texts in every language of
# CALCULATOR_LANGUAGES, each from its .po file here, merged at build time
# with gettext's msgfmt, which knows desktop entries and, through
# AppStream's ITS rules, metainfo files.
#
# calculator_translate_metadata(DESKTOP <template> <variable>
#                               METAINFO <template> <variable>)
# Each template is the source the strings are taken from, beside the
# calling CMakeLists.txt; each variable names the file configured from it
# on the way in and the merged one, built by the "translated_metadata"
# target, on the way out, so that the install rules and checks that follow
# take the merged files.
#
# The target "update_metadata_translations" writes po/quillomar-bravelt.pot
# from the templates and brings every .po file up to date with it.

find_program(CALCULATOR_MSGFMT msgfmt REQUIRED)
set(CALCULATOR_PO_DIR "${CMAKE_CURRENT_LIST_DIR}")
# AppStream installs the rules msgfmt and xgettext need for metainfo.
find_file(CALCULATOR_METAINFO_ITS metainfo.its PATHS /usr/share/gettext/its REQUIRED)

function(calculator_translate_metadata)
    cmake_parse_arguments(PARSE_ARGV 0 arg "" "" "DESKTOP;METAINFO")
    # msgfmt takes the languages from a LINGUAS file beside the .po files;
    # one made from the program's language list cannot forget one, and a
    # language without its .po file stops the configure step.
    set(po_copy_dir "${CMAKE_CURRENT_BINARY_DIR}/po")
    set(po_copies)
    foreach(language IN LISTS CALCULATOR_LANGUAGES)
        configure_file("${CALCULATOR_PO_DIR}/${language}.po" "${po_copy_dir}/${language}.po" COPYONLY)
        list(APPEND po_copies "${po_copy_dir}/${language}.po")
    endforeach()
    list(JOIN CALCULATOR_LANGUAGES "\n" linguas)
    file(CONFIGURE OUTPUT "${po_copy_dir}/LINGUAS" CONTENT "${linguas}\n")

    set(merged_files)
    foreach(kind IN ITEMS DESKTOP METAINFO)
        list(GET arg_${kind} 0 template)
        list(GET arg_${kind} 1 variable)
        cmake_path(ABSOLUTE_PATH template BASE_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}")
        # As the tree names it, so that the .pot file says where each text is
        # wherever the tree was checked out.
        file(RELATIVE_PATH ${kind}_template "${PROJECT_SOURCE_DIR}" "${template}")
        set(configured "${${variable}}")
        cmake_path(GET configured FILENAME name)
        set(merged "${CMAKE_CURRENT_BINARY_DIR}/translated/${name}")
        if(kind STREQUAL "DESKTOP")
            set(mode --desktop)
        else()
            set(mode --xml)
        endif()
        add_custom_command(OUTPUT "${merged}"
            COMMAND "${CALCULATOR_MSGFMT}" ${mode} "--template=${configured}" -d "${po_copy_dir}" -o "${merged}"
            DEPENDS "${configured}" ${po_copies} "${po_copy_dir}/LINGUAS"
            COMMENT "Translating ${name}"
            VERBATIM)
        list(APPEND merged_files "${merged}")
        set(${variable} "${merged}" PARENT_SCOPE)
    endforeach()
    add_custom_target(translated_metadata ALL DEPENDS ${merged_files})

    # xgettext reads the templates as they are in the tree; the @...@
    # fields are all in lines that are not translated.
    set(update "${CALCULATOR_PO_DIR}/update.sh" "${PROJECT_SOURCE_DIR}" "${CALCULATOR_METAINFO_ITS}"
        "${DESKTOP_template}" "${METAINFO_template}")
    add_custom_target(update_metadata_translations
        COMMAND ${update} "${CALCULATOR_PO_DIR}"
        VERBATIM)

    if(BUILD_TESTING)
        # In every language the program speaks.
        string(JOIN ":" program_languages ${CALCULATOR_LANGUAGES})
        add_test(NAME translations_metadata
            COMMAND "${PROJECT_SOURCE_DIR}/tests/translations/check_metadata_translations.sh"
                ${merged_files} "${program_languages}" ${update})
        # The check itself, on a .po file it must refuse.
        list(GET merged_files 0 merged_desktop)
        list(GET merged_files 1 merged_metainfo)
        add_test(NAME translation_checks_refuse_metadata
            COMMAND "${PROJECT_SOURCE_DIR}/tests/translations/check_tools_test.py" metadata
                --source-dir "${PROJECT_SOURCE_DIR}" --its "${CALCULATOR_METAINFO_ITS}"
                --desktop "${merged_desktop}" --metainfo "${merged_metainfo}")
    endif()
endfunction()
