# SPDX-FileCopyrightText: 2026 Tessaline Project
# SPDX-License-Identifier: GPL-3.0-or-later

# The splash suite compares the logo it shows with the picture file in the source tree.
target_compile_definitions(tst_splash PRIVATE TESSALINE_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
