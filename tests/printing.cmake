# The print suite runs against a private CUPS scheduler that tests/cups-sandbox.sh starts
# around it and stops afterwards: once with a file-backed default queue, once with no printer.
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
tessaline_set_compile_options(tst_printing)

set(TESSALINE_CUPS_SANDBOX ${CMAKE_CURRENT_LIST_DIR}/cups-sandbox.sh)
add_test(NAME tst_printing
         COMMAND bash ${TESSALINE_CUPS_SANDBOX} -- $<TARGET_FILE:tst_printing>
                 printsTheDiagramOnOnePage refusedJobIsReported)
add_test(NAME tst_printing_noprinter
         COMMAND bash ${TESSALINE_CUPS_SANDBOX} --no-printer -- $<TARGET_FILE:tst_printing>
                 noPrinterIsReported)
set_tests_properties(tst_printing tst_printing_noprinter PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_QPA_PLATFORMTHEME=;QT_ACCESSIBILITY=1"
    LABELS printing
    TIMEOUT 300)
