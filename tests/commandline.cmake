# SPDX-FileCopyrightText: 2026 Tessaline Project
# SPDX-License-Identifier: GPL-3.0-or-later

# The command line runs as a real process with no display; the suite needs the program's path.
# So does the outputs suite, which compares the windows' outputs with the command line's.
foreach(suite tst_commandline tst_outputs)
    if(TARGET ${suite})
        target_compile_definitions(${suite} PRIVATE TESSALINE_PROGRAM="$<TARGET_FILE:tessaline>")
        add_dependencies(${suite} tessaline)
    endif()
endforeach()
