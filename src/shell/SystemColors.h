// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QPalette>

// The classic system colours, by their index. Where Qt's palette has the same role the
// desktop's own colour is used, so a dark theme carries through; the others have no Qt
// counterpart and keep their classic value.
enum class SystemColor {
    WindowBackground = 5,
    WindowFrame = 6,
    MenuText = 7,
    WindowText = 8,
    TitleBarText = 9,
    ActiveBorder = 10,
    ApplicationWorkspace = 12,
    HighlightText = 14,
    ButtonFace = 15,
    GrayText = 17,
    ButtonText = 18,
    InactiveCaptionText = 19,
};

QColor systemColor(SystemColor role);
QColor systemColor(SystemColor role, const QPalette& palette);

// The palette of a light desktop, as the program's design was drawn on: what outputs are
// coloured from, whatever theme the desktop has.
QPalette lightDesktopPalette();

// Relative luminance and contrast ratio as the accessibility guidelines define them: black on
// white is 21, a colour on itself 1. Text needs 4.5 to be legible to most readers.
double relativeLuminance(const QColor& color);
double contrastRatio(const QColor& a, const QColor& b);
inline constexpr double legibleTextContrast = 4.5;
