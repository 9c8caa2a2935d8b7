# SPDX-FileCopyrightText: 2026 Tessaline Project
# SPDX-License-Identifier: GPL-3.0-or-later

# Full disks are small tmpfs mounts that the suite makes in a mount namespace of its own
# (tests/private-mounts.sh), so the machine's own mounts are never touched.
qt_add_executable(tst_fulldisk ${CMAKE_CURRENT_LIST_DIR}/fulldisk/tst_fulldisk.cpp)
target_link_libraries(tst_fulldisk PRIVATE tessaline_test_support)
target_compile_definitions(tst_fulldisk PRIVATE TESSALINE_PROGRAM="$<TARGET_FILE:tessaline>")
add_dependencies(tst_fulldisk tessaline)
tessaline_set_compile_options(tst_fulldisk)
add_test(NAME tst_fulldisk
         COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/private-mounts.sh -- $<TARGET_FILE:tst_fulldisk>)
set_tests_properties(tst_fulldisk PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_QPA_PLATFORMTHEME=;QT_ACCESSIBILITY=1"
    LABELS offscreen
    TIMEOUT 300)
