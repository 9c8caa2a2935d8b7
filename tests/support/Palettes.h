// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QApplication>
#include <QPalette>
#include <QStyle>

// The two desktop themes the colour tests run under: the style's own light palette and a
// common dark one (light text on dark grey, as dark desktop themes have it).
inline QPalette lightPalette() {
    // Asked from the style and not from the application, so a palette set on the application does
    // not show through. Needs a QApplication to exist.
    return QApplication::style()->standardPalette();
}

inline QPalette darkPalette() {
    QPalette p;
    const QColor window(0x35, 0x35, 0x35);
    const QColor base(0x2a, 0x2a, 0x2a);
    const QColor text(0xff, 0xff, 0xff);
    const QColor disabled(0x7f, 0x7f, 0x7f);
    // setColor() with a group touches that group alone, so each role is set three times; a role
    // missing here keeps what the default-constructed palette holds.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const bool off = group == QPalette::Disabled;
        p.setColor(group, QPalette::Window, window);
        p.setColor(group, QPalette::WindowText, off ? disabled : text);
        p.setColor(group, QPalette::Base, base);
        p.setColor(group, QPalette::AlternateBase, QColor(0x42, 0x42, 0x42));
        p.setColor(group, QPalette::Text, off ? disabled : text);
        p.setColor(group, QPalette::Button, window);
        p.setColor(group, QPalette::ButtonText, off ? disabled : text);
        p.setColor(group, QPalette::BrightText, QColor(0xff, 0x40, 0x40));
        // The bevel shades keep their order around the window grey 0x35: 0x50 and 0x45 are
        // lighter, then 0x28, 0x23 and 0x14 get darker.
        p.setColor(group, QPalette::Light, QColor(0x50, 0x50, 0x50));
        p.setColor(group, QPalette::Midlight, QColor(0x45, 0x45, 0x45));
        p.setColor(group, QPalette::Mid, QColor(0x28, 0x28, 0x28));
        p.setColor(group, QPalette::Dark, QColor(0x23, 0x23, 0x23));
        p.setColor(group, QPalette::Shadow, QColor(0x14, 0x14, 0x14));
        p.setColor(group, QPalette::Highlight,
                   off ? QColor(0x50, 0x50, 0x50) : QColor(0x2a, 0x82, 0xda));
        p.setColor(group, QPalette::HighlightedText, off ? disabled : text);
        p.setColor(group, QPalette::ToolTipBase, base);
        p.setColor(group, QPalette::ToolTipText, text);
        // Grey in all three groups, so a placeholder stands apart from white entered text; in the
        // disabled group the two share the same grey.
        p.setColor(group, QPalette::PlaceholderText, disabled);
    }
    return p;
}
