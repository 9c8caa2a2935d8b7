# SPDX-FileCopyrightText: 2026 Tessaline Project
# SPDX-License-Identifier: GPL-3.0-or-later

# The font set under which the pictures in tests/data were drawn: exactly the font files that
# scripts/setup.sh installs. Debian's fonts-liberation2 puts Liberation 2 (the same family
# names, other glyphs) under liberation2/, and fonts-dejavu-extra puts more faces beside
# DejaVu's core ones, so every file is named, not only its folder. A test runs under the set
# when FONTCONFIG_FILE names TESSALINE_TEST_FONTCONFIG.
set(TESSALINE_TEST_FONT_ROOT /usr/share/fonts/truetype)
set(TESSALINE_TEST_FONT_FILES
    # fonts-liberation, version 1.
    liberation/LiberationMono-Bold.ttf liberation/LiberationMono-BoldItalic.ttf
    liberation/LiberationMono-Italic.ttf liberation/LiberationMono-Regular.ttf
    liberation/LiberationSans-Bold.ttf liberation/LiberationSans-BoldItalic.ttf
    liberation/LiberationSans-Italic.ttf liberation/LiberationSans-Regular.ttf
    liberation/LiberationSansNarrow-Bold.ttf liberation/LiberationSansNarrow-BoldItalic.ttf
    liberation/LiberationSansNarrow-Italic.ttf liberation/LiberationSansNarrow-Regular.ttf
    liberation/LiberationSerif-Bold.ttf liberation/LiberationSerif-BoldItalic.ttf
    liberation/LiberationSerif-Italic.ttf liberation/LiberationSerif-Regular.ttf
    # fonts-dejavu-core.
    dejavu/DejaVuSans.ttf dejavu/DejaVuSans-Bold.ttf
    dejavu/DejaVuSansMono.ttf dejavu/DejaVuSansMono-Bold.ttf
    dejavu/DejaVuSerif.ttf dejavu/DejaVuSerif-Bold.ttf
    # fonts-wqy-microhei.
    wqy/wqy-microhei.ttc)

set(dirs "")
set(globs "")
foreach(file IN LISTS TESSALINE_TEST_FONT_FILES)
    if(NOT EXISTS ${TESSALINE_TEST_FONT_ROOT}/${file})
        message(WARNING "${TESSALINE_TEST_FONT_ROOT}/${file} is missing: the comparisons with "
                        "stored pictures will fail (scripts/setup.sh installs it)")
    endif()
    get_filename_component(dir ${file} DIRECTORY)
    list(APPEND dirs "  <dir>${TESSALINE_TEST_FONT_ROOT}/${dir}</dir>")
    list(APPEND globs "      <glob>${TESSALINE_TEST_FONT_ROOT}/${file}</glob>")
endforeach()
list(REMOVE_DUPLICATES dirs)
string(JOIN "\n" TESSALINE_TEST_FONT_DIRS ${dirs})
string(JOIN "\n" TESSALINE_TEST_FONT_GLOBS ${globs})
# Fontconfig keeps what it read of the files here, so each test run does not read them again.
set(TESSALINE_TEST_FONT_CACHE ${CMAKE_CURRENT_BINARY_DIR}/fonts/cache)
set(TESSALINE_TEST_FONTCONFIG ${CMAKE_CURRENT_BINARY_DIR}/fonts/fonts.conf)
configure_file(${CMAKE_CURRENT_LIST_DIR}/fonts.conf.in ${TESSALINE_TEST_FONTCONFIG} @ONLY)
target_compile_definitions(tessaline_test_support
    PUBLIC TESSALINE_TEST_FONTCONFIG="${TESSALINE_TEST_FONTCONFIG}")
