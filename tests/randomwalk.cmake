# SPDX-FileCopyrightText: 2026 Tessaline Project
# SPDX-License-Identifier: GPL-3.0-or-later

# The random walk runs twice beside each other, from two seeds, so CTest covers twice as many
# sequences in the same time.
add_test(NAME tst_randomwalk_second_seed COMMAND tst_randomwalk)
set_tests_properties(tst_randomwalk_second_seed PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=${TESSALINE_OFFSCREEN};QT_QPA_PLATFORMTHEME=;QT_ACCESSIBILITY=1;TESSALINE_WALK_SEED=7340861"
    LABELS offscreen
    TIMEOUT 600)
