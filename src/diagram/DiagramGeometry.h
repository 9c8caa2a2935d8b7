// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "diagram/DiagramCanvasData.h"

#include <QLineF>
#include <QRectF>

#include <vector>

// Where the drawing's lines end and where a caption may lie, worked out from the design table.
// Every line keeps its place and direction; only its ends move: a connector starts and ends on
// the border of the box it joins and its head follows its tip, and a rule runs on to the line or
// edge it meets. A caption keeps clear of the lines that cross its label.
namespace DiagramGeometry {

// One pixel of the drawing at the design density, in twips.
qreal designPixel();

// The radius of the system shape's rounded corners.
qreal cornerRadius(const QRectF& shape);

// A box's outline as it is drawn: the middle of its one-pixel border, half a pixel inside its
// rectangle.
QRectF borderMiddle(const CanvasElementDesign& box, qreal pixel);

// Every element's line as drawn with a painter whose pixel is `pixel` twips wide, in stacking
// order; an element that is no line has a null line. The lines are given in design terms: the
// painter still moves them half a pixel, onto the middle of their pixels.
std::vector<QLineF> drawnLines(qreal pixel);

// The gap that a caption keeps from a line that crosses its label, on either side.
constexpr qreal gapPixels = 2;
// The margin that a centred name keeps at its sides, inside a box's border. Above and below, the
// font's line spacing already leaves room over and under the letters, so the lines may take the
// box's whole height as they always could.
constexpr qreal paddingPixels = 2;

// Where a label's caption may lie, in twips from the label's top left: inside its border and
// padding, and clear of every shown line that crosses it. A label crossed by lines keeps the
// widest free part of it, beside them, or above a line that crosses it lengthwise.
// `shown[i]` says whether element i is drawn; `lines` are the lines as drawn at the design
// density, from drawnLines().
QRectF captionRoom(int label, const std::vector<bool>& shown, const std::vector<QLineF>& lines);
// A shown line, with the span of its ends.
struct ShownLine {
    QLineF line;
    qreal left = 0, top = 0, right = 0, bottom = 0;
};
// The lines that are shown and are lines, in stacking order.
std::vector<ShownLine> shownLines(const std::vector<bool>& shown, const std::vector<QLineF>& lines);
// The same room from the shown lines: a drawing that finds the room of every label picks them
// out once.
QRectF captionRoom(int label, const std::vector<ShownLine>& shownLines);

} // namespace DiagramGeometry
