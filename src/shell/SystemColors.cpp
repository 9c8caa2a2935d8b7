#include "shell/SystemColors.h"

#include <QApplication>

QColor systemColor(SystemColor role) {
    return systemColor(role, QApplication::palette());
}

QColor systemColor(SystemColor role, const QPalette& palette) {
    switch (role) {
    case SystemColor::WindowBackground:
        return palette.color(QPalette::Active, QPalette::Base);
    case SystemColor::WindowText:
        return palette.color(QPalette::Active, QPalette::Text);
    case SystemColor::ButtonFace:
        return palette.color(QPalette::Active, QPalette::Button);
    case SystemColor::ButtonText:
        return palette.color(QPalette::Active, QPalette::ButtonText);
    case SystemColor::HighlightText:
        return palette.color(QPalette::Active, QPalette::HighlightedText);
    case SystemColor::GrayText: {
        // The entity pages tell an open row from a closed one by this colour alone, so it must
        // never equal the window background, whatever the theme.
        const QColor background = palette.color(QPalette::Active, QPalette::Base);
        QColor grey = palette.color(QPalette::Disabled, QPalette::Text);
        if (grey == background)
            grey = palette.color(QPalette::Active, QPalette::Mid);
        if (grey == background)
            grey = background.lightness() > 127 ? background.darker(140) : background.lighter(160);
        return grey;
    }
    case SystemColor::MenuText:
        // Menu text is drawn only on the active-border colour, which has no palette role and
        // stays light; a palette colour here could vanish into it under a dark theme.
        return QColor(0x00, 0x00, 0x00);
    case SystemColor::WindowFrame:
        return QColor(0x00, 0x00, 0x00);
    case SystemColor::TitleBarText:
        return QColor(0xff, 0xff, 0xff);
    case SystemColor::ActiveBorder:
        return QColor(0xd4, 0xd0, 0xc8);
    case SystemColor::ApplicationWorkspace:
        return QColor(0x80, 0x80, 0x80);
    case SystemColor::InactiveCaptionText:
        return QColor(0xd4, 0xd0, 0xc8);
    }
    return QColor();
}
