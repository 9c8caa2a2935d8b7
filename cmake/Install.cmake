# What `cmake --install` puts where, and the Debian package `make package` builds from it.
include(GNUInstallDirs)
include(${CMAKE_CURRENT_LIST_DIR}/ApplicationId.cmake)

set(TESSALINE_DATA_DIR ${PROJECT_SOURCE_DIR}/data)

# The program links only system libraries, so the installed copy needs no run-time search path.
set_target_properties(tessaline PROPERTIES INSTALL_RPATH "")
install(TARGETS tessaline RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The printing library, which the program loads from here on its first print.
set_target_properties(tessaline_printing PROPERTIES INSTALL_RPATH "")
install(TARGETS tessaline_printing LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}/tessaline)
install(FILES ${TESSALINE_DATA_DIR}/${TESSALINE_APP_ID}.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${TESSALINE_DATA_DIR}/${TESSALINE_APP_ID}.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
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

# Manual pages are installed compressed, as Debian expects; -n keeps the archive reproducible.
find_program(TESSALINE_GZIP gzip REQUIRED)
set(TESSALINE_MAN_PAGE ${PROJECT_BINARY_DIR}/man/tessaline.1)
add_custom_command(OUTPUT ${TESSALINE_MAN_PAGE}.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${TESSALINE_DATA_DIR}/tessaline.1 ${TESSALINE_MAN_PAGE}
    COMMAND ${TESSALINE_GZIP} -9 -n -f ${TESSALINE_MAN_PAGE}
    DEPENDS ${TESSALINE_DATA_DIR}/tessaline.1
    COMMENT "Compressing the manual page"
    VERBATIM)
add_custom_target(tessaline_man_page ALL DEPENDS ${TESSALINE_MAN_PAGE}.gz)
install(FILES ${TESSALINE_MAN_PAGE}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tessaline)
set(CPACK_PACKAGE_VENDOR "Tessaline Project")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "draw a system context diagram and print it")
# The long description, wrapped as a Debian control field wants it.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Tessaline asks, page by page, for the names that describe a system and its\n"
    "surroundings: its process and control function, its user interface processing,\n"
    "its maintenance and self-test function, and one to six input and output entities\n"
    "with their data flows. It then draws a system context diagram on a fixed\n"
    "template, ready to print on the default CUPS printer.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Tessaline Project <maintainers@tessaline.invalid>")
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# dpkg-shlibdeps adds the Qt, C++ and C libraries the program links. Printing reaches CUPS
# through the print plugin that libqt6printsupport6 ships and Qt loads at run time, and the
# windows' fonts are Liberation's and Qt's own texts come translated from qt6-translations-l10n;
# none of that shows up as a linked library, so it is named.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, libcups2, libqt6printsupport6, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
include(CPack)
