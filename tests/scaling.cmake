# SPDX-FileCopyrightText: 2026 Tessaline Project
# SPDX-License-Identifier: GPL-3.0-or-later

# The scaling suite runs once at the design scale and once on a screen of twice the density.
set_property(TEST tst_scaling APPEND PROPERTY ENVIRONMENT QT_SCALE_FACTOR=1)
add_test(NAME tst_scaling_2x COMMAND tst_scaling)
set_tests_properties(tst_scaling_2x PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=${TESSALINE_OFFSCREEN};QT_QPA_PLATFORMTHEME=;QT_ACCESSIBILITY=1;QT_SCALE_FACTOR=2"
    LABELS offscreen
    TIMEOUT 300)
