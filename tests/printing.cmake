# SPDX-FileCopyrightText: 2026 Tessaline Project
# SPDX-License-Identifier: GPL-3.0-or-later

# The print suite runs against a private CUPS scheduler that tests/cups-sandbox.sh starts
# around it and stops afterwards, with a file-backed default queue.
find_program(TESSALINE_CUPSD cupsd PATHS /usr/sbin /sbin)
find_program(TESSALINE_LPADMIN lpadmin PATHS /usr/sbin /sbin)
find_program(TESSALINE_PDFTOTEXT pdftotext)
find_program(TESSALINE_PDFTOPPM pdftoppm)
if(NOT TESSALINE_CUPSD OR NOT TESSALINE_LPADMIN OR NOT TESSALINE_PDFTOTEXT
   OR NOT TESSALINE_PDFTOPPM)
    message(WARNING "cups or poppler-utils is missing: the print tests are not built "
                    "(scripts/setup.sh installs them)")
    return()
endif()

qt_add_executable(tst_printing ${CMAKE_CURRENT_LIST_DIR}/printing/tst_printing.cpp)
target_link_libraries(tst_printing PRIVATE tessaline_test_support)
# Print faults come from a small proxy in front of the sandbox's scheduler.
target_compile_definitions(tst_printing PRIVATE
    TESSALINE_IPP_PROXY="${CMAKE_CURRENT_LIST_DIR}/printing/ipp-proxy.py")
tessaline_set_compile_options(tst_printing)

set(TESSALINE_CUPS_SANDBOX ${CMAKE_CURRENT_LIST_DIR}/cups-sandbox.sh)
# Every situation runs in one scheduler, which the suite reconfigures row by row.
add_test(NAME tst_printing
         COMMAND bash ${TESSALINE_CUPS_SANDBOX} -- $<TARGET_FILE:tst_printing>)
set_tests_properties(tst_printing PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=${TESSALINE_OFFSCREEN};QT_QPA_PLATFORMTHEME=;QT_ACCESSIBILITY=1"
    LABELS printing
    TIMEOUT 300)
