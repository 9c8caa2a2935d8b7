# SPDX-FileCopyrightText: 2026 Tessaline Project
# SPDX-License-Identifier: GPL-3.0-or-later

# The splash screen's organisation line and developer lines are build settings,
# so a distributor can brand the program without touching the code.
set(TESSALINE_ORGANISATION "Tessaline Project" CACHE STRING "Organisation line on the splash screen")
set(TESSALINE_DEVELOPER1 "Ada Marlow" CACHE STRING "First developer line on the splash screen")
set(TESSALINE_DEVELOPER2 "Bram Okafor" CACHE STRING "Second developer line on the splash screen")
set(TESSALINE_DEVELOPER3 "Chen Ilves" CACHE STRING "Third developer line on the splash screen")
