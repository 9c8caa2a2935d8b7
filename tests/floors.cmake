# SPDX-FileCopyrightText: 2026 Tessaline Project
# SPDX-License-Identifier: GPL-3.0-or-later

# The floor check reads the includes of the sources in the source tree; it needs no window and
# runs with the offscreen suites, and on its own with `ctest -L floors`.
target_compile_definitions(tst_floors PRIVATE TESSALINE_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
set_tests_properties(tst_floors PROPERTIES LABELS "offscreen;floors")
