# SPDX-FileCopyrightText: 2026 Tessaline Project
# SPDX-License-Identifier: GPL-3.0-or-later

# The translation suites read the catalogue from the source tree, and the German run starts
# in a German session.
target_compile_definitions(tst_translations PRIVATE
    TESSALINE_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
set_tests_properties(tst_germanrun PROPERTIES ENVIRONMENT
    "QT_QPA_PLATFORM=offscreen;QT_QPA_PLATFORMTHEME=;QT_ACCESSIBILITY=1;LC_ALL=de_DE.UTF-8;LANG=de_DE.UTF-8;LANGUAGE=de")
