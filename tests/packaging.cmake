# SPDX-FileCopyrightText: 2026 Tessaline Project
# SPDX-License-Identifier: GPL-3.0-or-later

# The install and package checks: they run the installed files through the desktop's own
# validators and unpack the Debian package, so they need desktop-file-utils, appstream,
# dpkg-dev, man-db, lintian and devscripts (scripts/setup.sh installs them).
include(${PROJECT_SOURCE_DIR}/cmake/ApplicationId.cmake)

# The program must announce the same id that the launcher, metainfo and icon are named by.
target_compile_definitions(tst_applicationid PRIVATE TESSALINE_APP_ID="${TESSALINE_APP_ID}")

foreach(check IN ITEMS install deb)
    add_test(NAME packaging_${check}
        COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/packaging/check-packaging.sh
            ${check} ${PROJECT_BINARY_DIR} ${TESSALINE_APP_ID} ${PROJECT_VERSION}
            ${PROJECT_SOURCE_DIR} ${TESSALINE_PRINTING_INSTALL_DIR})
    # Both read the build's install script, which records what it installed in the build folder.
    set_tests_properties(packaging_${check} PROPERTIES
        LABELS packaging
        RESOURCE_LOCK tessaline_install
        TIMEOUT 300)
endforeach()
