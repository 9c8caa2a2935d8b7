# SPDX-FileCopyrightText: 2026 Tessaline Project
# SPDX-License-Identifier: GPL-3.0-or-later

# The program on a real Wayland compositor: each run starts its own headless Weston through
# tests/weston-session.sh and stops it afterwards.
find_program(TESSALINE_WESTON weston)
if(NOT TESSALINE_WESTON)
    message(WARNING "weston is missing: the Wayland runs are not registered "
                    "(scripts/setup.sh installs it)")
    return()
endif()
set(TESSALINE_WESTON_SESSION ${CMAKE_CURRENT_LIST_DIR}/weston-session.sh)

qt_add_executable(tst_wayland ${CMAKE_CURRENT_LIST_DIR}/wayland/tst_wayland.cpp)
target_link_libraries(tst_wayland PRIVATE tessaline_test_support)
tessaline_set_compile_options(tst_wayland)
add_test(NAME tst_wayland_weston
         COMMAND bash ${TESSALINE_WESTON_SESSION} -- $<TARGET_FILE:tst_wayland>)
set_tests_properties(tst_wayland_weston PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORMTHEME=;QT_ACCESSIBILITY=1"
    LABELS wayland
    TIMEOUT 120)

# The whole wizard to a printed diagram on Wayland, driven through the accessibility bus, with
# Weston's screenshots left in build/tests/wayland-artifacts/.
find_program(TESSALINE_SYSTEM_PYTHON NAMES python3 PATHS /usr/bin NO_DEFAULT_PATH)
if(TESSALINE_SYSTEM_PYTHON)
    add_test(NAME e2e_wayland_walk
             COMMAND bash ${TESSALINE_WESTON_SESSION} --debug --
                     bash ${CMAKE_CURRENT_LIST_DIR}/cups-sandbox.sh --
                     ${TESSALINE_SYSTEM_PYTHON} ${CMAKE_CURRENT_LIST_DIR}/wayland/wayland_walk.py
                     $<TARGET_FILE:tessaline> ${CMAKE_CURRENT_BINARY_DIR}/wayland-artifacts)
    set_tests_properties(e2e_wayland_walk PROPERTIES LABELS "e2e;wayland" TIMEOUT 300)
endif()
