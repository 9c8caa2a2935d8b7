# SPDX-FileCopyrightText: 2026 Tessaline Project
# SPDX-License-Identifier: GPL-3.0-or-later

# The command line runs as a real process with no display; the suite needs the program's path.
if(TARGET tst_commandline)
    target_compile_definitions(tst_commandline PRIVATE TESSALINE_PROGRAM="$<TARGET_FILE:tessaline>")
    add_dependencies(tst_commandline tessaline)
endif()
