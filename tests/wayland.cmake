# The program on a real Wayland compositor: each run starts its own headless Weston through
# tests/weston-session.sh and stops it afterwards.
find_program(TESSALINE_WESTON weston)
if(NOT TESSALINE_WESTON)
    message(WARNING "weston is missing: the Wayland runs are not registered "
                    "(scripts/setup.sh installs it)")
    return()
endif()
set(TESSALINE_WESTON_SESSION ${CMAKE_CURRENT_LIST_DIR}/weston-session.sh)

# Built like the other suites, but run on Wayland rather than offscreen.
set_tests_properties(tst_wayland PROPERTIES DISABLED TRUE)
add_test(NAME tst_wayland_weston
         COMMAND bash ${TESSALINE_WESTON_SESSION} -- $<TARGET_FILE:tst_wayland>)
set_tests_properties(tst_wayland_weston PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORMTHEME=;QT_ACCESSIBILITY=1"
    LABELS wayland
    TIMEOUT 120)
