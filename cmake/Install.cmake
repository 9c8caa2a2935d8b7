# SPDX-FileCopyrightText: 2026 Tessaline Project
# SPDX-License-Identifier: GPL-3.0-or-later

# What `cmake --install` puts where, and the Debian package `make package` builds from it.
include(GNUInstallDirs)
include(${CMAKE_CURRENT_LIST_DIR}/ApplicationId.cmake)

set(TESSALINE_DATA_DIR ${PROJECT_SOURCE_DIR}/data)

# The program links only system libraries, so the installed copy needs no run-time search path.
set_target_properties(tessaline PROPERTIES INSTALL_RPATH "")
install(TARGETS tessaline RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The printing library, which the program loads from here on its first print.
set_target_properties(tessaline_printing PROPERTIES INSTALL_RPATH "")
install(TARGETS tessaline_printing LIBRARY DESTINATION ${TESSALINE_PRINTING_INSTALL_DIR})
install(FILES ${TESSALINE_DATA_DIR}/${TESSALINE_APP_ID}.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
# The metainfo's release entry comes from the project's version, date and notes.
set(TESSALINE_METAINFO ${PROJECT_BINARY_DIR}/data/${TESSALINE_APP_ID}.metainfo.xml)
configure_file(${TESSALINE_DATA_DIR}/${TESSALINE_APP_ID}.metainfo.xml.in ${TESSALINE_METAINFO} @ONLY)
install(FILES ${TESSALINE_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# The answers file's type, which the launcher opens.
install(FILES ${TESSALINE_DATA_DIR}/${TESSALINE_APP_ID}.mime.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME ${TESSALINE_APP_ID}.xml)

# The icon theme looks for the vector icon under scalable/ and for each bitmap under its size.
install(FILES ${TESSALINE_DATA_DIR}/icons/${TESSALINE_APP_ID}.svg
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size IN ITEMS 48 128 256)
    install(FILES ${TESSALINE_DATA_DIR}/icons/${size}x${size}/${TESSALINE_APP_ID}.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Tessaline Project <maintainers@tessaline.invalid>")

# The release date as a Debian changelog writes it (RFC 2822, at noon UTC).
execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C
                        date -u -R -d "${TESSALINE_RELEASE_DATE} 12:00:00 UTC"
    OUTPUT_VARIABLE TESSALINE_RELEASE_DATE_RFC2822 OUTPUT_STRIP_TRAILING_WHITESPACE
    COMMAND_ERROR_IS_FATAL ANY)

# The manual page and the Debian changelog carry the version; both are installed compressed,
# as Debian expects, and -n keeps the archive reproducible.
find_program(TESSALINE_GZIP gzip REQUIRED)
function(tessaline_compressed_file template output)
    configure_file(${template} ${output} @ONLY)
    add_custom_command(OUTPUT ${output}.gz
        COMMAND ${TESSALINE_GZIP} -9 -n -k -f ${output}
        DEPENDS ${output}
        COMMENT "Compressing ${output}"
        VERBATIM)
endfunction()
set(TESSALINE_MAN_PAGE ${PROJECT_BINARY_DIR}/man/tessaline.1)
tessaline_compressed_file(${TESSALINE_DATA_DIR}/tessaline.1.in ${TESSALINE_MAN_PAGE})
set(TESSALINE_CHANGELOG ${PROJECT_BINARY_DIR}/doc/changelog)
tessaline_compressed_file(${TESSALINE_DATA_DIR}/debian/changelog.in ${TESSALINE_CHANGELOG})
# A language with a page of its own in data/man gets its name, synopsis and a pointer to the
# English manual, where man finds it for that language.
set(TESSALINE_TRANSLATED_MAN_PAGES)
foreach(language IN LISTS TESSALINE_LANGUAGES)
    set(template ${TESSALINE_DATA_DIR}/man/tessaline.${language}.1.in)
    if(EXISTS ${template})
        set(page ${PROJECT_BINARY_DIR}/man/${language}/tessaline.1)
        tessaline_compressed_file(${template} ${page})
        list(APPEND TESSALINE_TRANSLATED_MAN_PAGES ${page}.gz)
        install(FILES ${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/${language}/man1)
    endif()
endforeach()
add_custom_target(tessaline_compressed_docs ALL
    DEPENDS ${TESSALINE_MAN_PAGE}.gz ${TESSALINE_CHANGELOG}.gz ${TESSALINE_TRANSLATED_MAN_PAGES})
install(FILES ${TESSALINE_MAN_PAGE}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# Debian looks for the copyright and changelog of a package under its lower-case name. A
# version without a Debian revision makes a native package, whose changelog is changelog.gz.
set(TESSALINE_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/tessaline)
install(FILES ${TESSALINE_DATA_DIR}/debian/copyright ${TESSALINE_CHANGELOG}.gz
    DESTINATION ${TESSALINE_DOC_DIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tessaline)
set(CPACK_PACKAGE_VENDOR "Tessaline Project")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "draw a system context diagram and print it")
# The long description, wrapped as a Debian control field wants it.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Tessaline asks, page by page, for the names that describe a system and its\n"
    "surroundings: its process and control function, its user interface\n"
    "processing, its maintenance and self-test function, and one to six input and\n"
    "output entities with their data flows. It then draws a system context diagram\n"
    "on a fixed template, ready to print on the default CUPS printer.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# dpkg-shlibdeps adds every library the program and its printing library link (Qt, CUPS,
# C++ and C); naming one of them here as well would list it twice. Only what no linked library
# brings is named: the windows' fonts are Liberation's, and Qt's own texts come translated from
# qt6-translations-l10n. Names in CJK scripts need a font with those glyphs.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-wqy-microhei | fonts-noto-cjk, qt6-wayland")
include(CPack)
