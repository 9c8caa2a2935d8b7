// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLine>
#include <QRect>

// Design geometry is in twips, 1440 to the inch. The window layer turns it into device-
// independent pixels through the screen's logical DPI, so the layout keeps its proportions on
// any desktop and Qt's scale factor takes care of high-density screens.
namespace Twips {

constexpr int perInch = 1440;

qreal designDpi();
int toPixels(int twips, qreal dpi = designDpi());

// A rectangle is converted edge by edge, so two rectangles that touch in twips still touch
// in pixels.
QRect toPixels(int left, int top, int width, int height, qreal dpi = designDpi());
QLine toPixels(const QLine& twipsLine, qreal dpi = designDpi());
// The pixels that a one-pixel line drawn from end to end fills, both ends included.
QRect lineBounds(const QLine& twipsLine, qreal dpi = designDpi());

} // namespace Twips
