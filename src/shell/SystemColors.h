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
