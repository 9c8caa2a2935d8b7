# SPDX-FileCopyrightText: 2026 Tessaline Project
# SPDX-License-Identifier: GPL-3.0-or-later

# The translation suites read the catalogues from the source tree, one for each of the build's
# languages, and the German run starts in a German session.
list(JOIN TESSALINE_LANGUAGES " " TESSALINE_LANGUAGE_WORDS)
target_compile_definitions(tst_translations PRIVATE
    TESSALINE_SOURCE_DIR="${PROJECT_SOURCE_DIR}" TESSALINE_LANGUAGES="${TESSALINE_LANGUAGE_WORDS}")
set_tests_properties(tst_germanrun PROPERTIES ENVIRONMENT
    "QT_QPA_PLATFORM=${TESSALINE_OFFSCREEN};QT_QPA_PLATFORMTHEME=;QT_ACCESSIBILITY=1;LC_ALL=de_DE.UTF-8;LANG=de_DE.UTF-8;LANGUAGE=de")

# The language run starts the program once in a session of each language it speaks besides
# German, which has its own run; its plain registration reads the design's English.
set(TESSALINE_LANGUAGE_RUN_LOCALES fr=fr_FR es=es_ES pt_BR=pt_BR ru=ru_RU zh_CN=zh_CN ja=ja_JP)
foreach(pair IN LISTS TESSALINE_LANGUAGE_RUN_LOCALES)
    string(REPLACE "=" ";" pair "${pair}")
    list(GET pair 0 language)
    list(GET pair 1 locale)
    add_test(NAME tst_languagerun_${language} COMMAND tst_languagerun)
    set_tests_properties(tst_languagerun_${language} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=${TESSALINE_OFFSCREEN};QT_QPA_PLATFORMTHEME=;QT_ACCESSIBILITY=1;LC_ALL=${locale}.UTF-8;LANG=${locale}.UTF-8;LANGUAGE=${language}"
        LABELS offscreen
        TIMEOUT 300)
endforeach()
