# SPDX-FileCopyrightText: 2026 Tessaline Project
# SPDX-License-Identifier: GPL-3.0-or-later

# The text formats drawn by the real tools: Graphviz's dot, PlantUML, and Mermaid's command
# line (installed by scripts/setup.sh into tests/mermaid from its lock file) in Chromium.
find_program(TESSALINE_DOT dot)
find_program(TESSALINE_PLANTUML plantuml)
find_program(TESSALINE_CHROMIUM NAMES chromium chromium-browser)
set(TESSALINE_MMDC ${CMAKE_CURRENT_LIST_DIR}/mermaid/node_modules/.bin/mmdc)
if(NOT TESSALINE_DOT OR NOT TESSALINE_PLANTUML OR NOT TESSALINE_CHROMIUM)
    message(WARNING "graphviz, plantuml or chromium is missing: the text formats' rendering "
                    "tests are not built (scripts/setup.sh installs them)")
    return()
endif()

qt_add_executable(tst_textrender ${CMAKE_CURRENT_LIST_DIR}/textformats/tst_textrender.cpp)
target_link_libraries(tst_textrender PRIVATE tessaline_test_support)
target_compile_definitions(tst_textrender PRIVATE
    TESSALINE_DOT="${TESSALINE_DOT}"
    TESSALINE_PLANTUML="${TESSALINE_PLANTUML}"
    TESSALINE_CHROMIUM="${TESSALINE_CHROMIUM}"
    TESSALINE_MMDC="${TESSALINE_MMDC}")
tessaline_set_compile_options(tst_textrender)
add_test(NAME tst_textrender COMMAND tst_textrender)
set_tests_properties(tst_textrender PROPERTIES LABELS textformats TIMEOUT 600)
