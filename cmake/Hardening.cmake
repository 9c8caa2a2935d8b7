# SPDX-FileCopyrightText: 2026 Tessaline Project
# SPDX-License-Identifier: GPL-3.0-or-later

# The hardening Debian asks of a packaged program: a position-independent executable, stack
# protection, checked string and memory functions, and relocations made read-only at start-up
# (full RELRO with immediate binding). The packaging checks run hardening-check on the result.
include(CheckPIESupported)
check_pie_supported()
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

add_compile_options(-fstack-protector-strong)
# _FORTIFY_SOURCE needs the optimiser, and AddressSanitizer checks the same calls itself.
# Level 2 finds no copy whose size the compiler knows; level 3 also checks copies whose size
# is known only at run time, which is most of ours.
if(NOT TESSALINE_SANITIZE)
    add_compile_definitions($<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:_FORTIFY_SOURCE=3>)
endif()
add_link_options(LINKER:-z,relro LINKER:-z,now)
