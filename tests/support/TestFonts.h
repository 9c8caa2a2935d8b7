// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFontDatabase>
#include <QString>
#include <QStringList>

// The tests' own font set (tests/fonts/fonts.conf.in): exactly the fonts that the set-up
// installs, under which the pictures in tests/data were drawn. A suite runs under it when its
// test names that configuration in FONTCONFIG_FILE; otherwise it sees the machine's own fonts.
namespace TestFonts {

inline bool inUse() {
    return qEnvironmentVariable("FONTCONFIG_FILE") == QLatin1String(TESSALINE_TEST_FONTCONFIG);
}

// The families of the set, as the font database lists them: Liberation 1, DejaVu's core faces
// and WenQuanYi Micro Hei, and the three generic names that the font database adds.
inline QStringList families() {
    return {QStringLiteral("DejaVu Sans"),         QStringLiteral("DejaVu Sans Mono"),
            QStringLiteral("DejaVu Serif"),        QStringLiteral("Liberation Mono"),
            QStringLiteral("Liberation Sans"),     QStringLiteral("Liberation Sans Narrow"),
            QStringLiteral("Liberation Serif"),    QStringLiteral("Monospace"),
            QStringLiteral("Sans Serif"),          QStringLiteral("Serif"),
            QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("WenQuanYi Micro Hei Mono")};
}

} // namespace TestFonts
