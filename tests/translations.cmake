# SPDX-FileCopyrightText: 2026 Tessaline Project
# SPDX-License-Identifier: GPL-3.0-or-later

# The translation suites read the catalogues from the source tree, one for each of the build's
# languages, and the German run starts in a German session.
list(JOIN TESSALINE_LANGUAGES " " TESSALINE_LANGUAGE_WORDS)
target_compile_definitions(tst_translations PRIVATE
    TESSALINE_SOURCE_DIR="${PROJECT_SOURCE_DIR}" TESSALINE_LANGUAGES="${TESSALINE_LANGUAGE_WORDS}")
set_tests_properties(tst_germanrun PROPERTIES ENVIRONMENT
    "QT_QPA_PLATFORM=offscreen;QT_QPA_PLATFORMTHEME=;QT_ACCESSIBILITY=1;LC_ALL=de_DE.UTF-8;LANG=de_DE.UTF-8;LANGUAGE=de")
