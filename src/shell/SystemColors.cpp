// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/SystemColors.h"

#include <QApplication>

#include <algorithm>
#include <cmath>

namespace {

bool isDarkPalette(const QPalette& palette) {
    return palette.color(QPalette::Active, QPalette::Window).lightness() < 128;
}

// A fixed colour that the program writes palette-coloured text on. On a dark palette it takes
// the mirror of its classic lightness, so it goes along with the theme; then it moves away
// from the text, one step of lightness at a time, until the text on it is legible.
QColor behindText(const QColor& classic, const QColor& text, const QPalette& palette) {
    int lightness = isDarkPalette(palette) ? 255 - classic.lightness() : classic.lightness();
    // Past this luminance black gives more contrast than white, so the background darkens.
    const bool darken = relativeLuminance(text) > 0.179;
    auto at = [&](int l) {
        return QColor::fromHsl(classic.hslHue(), classic.hslSaturation(), l);
    };
    while (contrastRatio(at(lightness), text) < legibleTextContrast && lightness > 0 &&
           lightness < 255)
        lightness += darken ? -1 : 1;
    return at(lightness);
}

} // namespace

double relativeLuminance(const QColor& color) {
    auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = color.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) +
           0.0722 * linear(rgb.blueF());
}

double contrastRatio(const QColor& a, const QColor& b) {
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QPalette lightDesktopPalette() {
    QPalette palette;
    const QColor face(0xef, 0xef, 0xef);
    const QColor text(0x00, 0x00, 0x00);
    const QColor white(0xff, 0xff, 0xff);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const bool off = group == QPalette::Disabled;
        palette.setColor(group, QPalette::Window, face);
        palette.setColor(group, QPalette::Button, face);
        palette.setColor(group, QPalette::Base, white);
        palette.setColor(group, QPalette::Text, off ? QColor(0xbe, 0xbe, 0xbe) : text);
        palette.setColor(group, QPalette::WindowText, off ? QColor(0xbe, 0xbe, 0xbe) : text);
        palette.setColor(group, QPalette::ButtonText, off ? QColor(0xbe, 0xbe, 0xbe) : text);
        palette.setColor(group, QPalette::Mid, QColor(0xa0, 0xa0, 0xa0));
        palette.setColor(group, QPalette::HighlightedText, white);
    }
    return palette;
}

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
        // The help texts are written in button text on this colour.
        return behindText(QColor(0xff, 0xff, 0xff),
                          palette.color(QPalette::Active, QPalette::ButtonText), palette);
    case SystemColor::ActiveBorder:
        return QColor(0xd4, 0xd0, 0xc8);
    case SystemColor::ApplicationWorkspace:
        // The help windows' title bands are written in highlight text on this colour.
        return behindText(QColor(0x80, 0x80, 0x80),
                          palette.color(QPalette::Active, QPalette::HighlightedText), palette);
    case SystemColor::InactiveCaptionText:
        return QColor(0xd4, 0xd0, 0xc8);
    }
    return QColor();
}
