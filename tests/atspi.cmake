# SPDX-FileCopyrightText: 2026 Tessaline Project
# SPDX-License-Identifier: GPL-3.0-or-later

# The program on the desktop's accessibility bus (AT-SPI), read as a screen reader reads it.
# The harness starts its own X server, session bus and accessibility bus, and stops them.
find_program(TESSALINE_SYSTEM_PYTHON NAMES python3 PATHS /usr/bin NO_DEFAULT_PATH)
if(TESSALINE_SYSTEM_PYTHON)
    add_test(NAME atspi_diagram
        COMMAND ${TESSALINE_SYSTEM_PYTHON} ${CMAKE_CURRENT_SOURCE_DIR}/atspi/atspi_diagram.py
                $<TARGET_FILE:tessaline>)
    set_tests_properties(atspi_diagram PROPERTIES LABELS atspi TIMEOUT 300)
endif()
