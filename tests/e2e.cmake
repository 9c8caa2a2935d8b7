# SPDX-FileCopyrightText: 2026 Tessaline Project
# SPDX-License-Identifier: GPL-3.0-or-later

# End-to-end runs: each starts its own X server (Xvfb) and drives the built program from
# outside with xdotool, so they need no display of their own and can run side by side.
find_package(Python3 COMPONENTS Interpreter)

if(NOT Python3_Interpreter_FOUND)
    message(WARNING "No Python 3 interpreter: the end-to-end runs are not registered")
    return()
endif()

set(TESSALINE_E2E_DRIVER ${CMAKE_CURRENT_LIST_DIR}/e2e/scenarios.py)

function(tessaline_add_e2e name)
    add_test(NAME e2e_${name}
             COMMAND ${Python3_EXECUTABLE} ${TESSALINE_E2E_DRIVER} $<TARGET_FILE:tessaline> ${ARGN})
    set_tests_properties(e2e_${name} PROPERTIES LABELS e2e TIMEOUT 180)
endfunction()

tessaline_add_e2e(splash splash)
tessaline_add_e2e(empty_next empty-next)
tessaline_add_e2e(wizard_2_5 wizard 2 5)
tessaline_add_e2e(wizard_6_1 wizard 6 1)
tessaline_add_e2e(back_smaller back-smaller)
tessaline_add_e2e(help help)
tessaline_add_e2e(exit exit)
tessaline_add_e2e(save_open save-open)
tessaline_add_e2e(open_file open-file)
tessaline_add_e2e(export_copy export-copy)
tessaline_add_e2e(keys keys)
tessaline_add_e2e(icon icon)
# A whole walk on small and scaled screens: each size is the screen as the desktop gives it,
# in pixels at the scale factor, so the X screen is that size times the factor.
foreach(screen IN ITEMS 800x600 1024x600 1366x768 1920x1080)
    string(REPLACE "x" ";" size ${screen})
    foreach(factor IN ITEMS 1 1.25 1.5 2)
        string(REPLACE "." "_" factor_name ${factor})
        tessaline_add_e2e(fit_${screen}_${factor_name} fit ${size} ${factor})
    endforeach()
endforeach()
# The software-centre screenshots, taken afresh and held against the ones in data/screenshots.
tessaline_add_e2e(screenshots screenshots ${CMAKE_CURRENT_BINARY_DIR}/screenshots
                  ${PROJECT_SOURCE_DIR}/data/screenshots)

# The program interrupted while the user types, then started again: a kill while the typing
# rests and in the middle of a word, a SIGTERM and an exit with Yes, on each page.
set(TESSALINE_E2E_INTERRUPTIONS ${CMAKE_CURRENT_LIST_DIR}/e2e/interruptions.py)
foreach(page IN ITEMS qa1 qa2 qa3)
    foreach(how IN ITEMS kill-resting kill-typing term exit-yes)
        string(REPLACE "-" "_" name "interrupt_${page}_${how}")
        add_test(NAME e2e_${name}
                 COMMAND ${Python3_EXECUTABLE} ${TESSALINE_E2E_INTERRUPTIONS}
                         $<TARGET_FILE:tessaline> interrupt ${page} ${how})
        set_tests_properties(e2e_${name} PROPERTIES LABELS e2e TIMEOUT 180)
    endforeach()
endforeach()
foreach(run IN ITEMS torn-file two-programs)
    string(REPLACE "-" "_" name ${run})
    add_test(NAME e2e_${name}
             COMMAND ${Python3_EXECUTABLE} ${TESSALINE_E2E_INTERRUPTIONS} $<TARGET_FILE:tessaline>
                     ${run})
    set_tests_properties(e2e_${name} PROPERTIES LABELS e2e TIMEOUT 180)
endforeach()

# The print run goes to the default queue of a private scheduler, which the sandbox starts
# around it and stops afterwards.
foreach(run IN ITEMS print print-stopped print-double-click)
    string(REPLACE "-" "_" name ${run})
    add_test(NAME e2e_${name}
             COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/cups-sandbox.sh --
                     ${Python3_EXECUTABLE} ${TESSALINE_E2E_DRIVER} $<TARGET_FILE:tessaline> ${run})
    set_tests_properties(e2e_${name} PROPERTIES LABELS e2e TIMEOUT 180)
endforeach()
