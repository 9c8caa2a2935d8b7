// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "shell/Design.h"

#include <QString>

#include <optional>
#include <vector>

// What an element of the diagram's drawing is: a one-pixel line, an opaque label with a
// caption, or the rounded rectangle that stands for the system.
enum class CanvasKind { Line, Label, Shape };

// One element of the drawing as designed, in twips from the top left of the client area. A line
// uses x1, y1, x2, y2; a label and the shape use the rectangle.
struct CanvasElementDesign {
    QString name{};
    CanvasKind kind = CanvasKind::Line;
    QString caption{};
    int left = 0, top = 0, width = 0, height = 0;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    std::optional<FontSpec> font{};
    // A label's background or the shape's fill.
    SystemColor backColor = SystemColor::ButtonFace;
    // A label's text, a line, or the shape's border.
    SystemColor foreColor = SystemColor::WindowText;
    bool border = false; // a flat single border one pixel wide
    TextAlign align = TextAlign::Left;
    bool visible = true;
};

namespace DiagramCanvasData {

constexpr int clientWidth = 11385;
constexpr int clientHeight = 9855;

// Every element of the drawing except the three buttons, which are real push buttons over it.
// The table is in stacking order from the BOTTOM up: an element is drawn over every element
// that comes before it.
const std::vector<CanvasElementDesign>& elements();

} // namespace DiagramCanvasData
