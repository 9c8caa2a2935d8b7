// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLine>
#include <QMargins>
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

// A window larger than the screen it opens on is drawn smaller, layout and text alike, by one
// factor on the design density. Never below three quarters: the pages' 8.25 pt text then
// comes out at 6.2 pt, 8 pixels on a screen of the design density, the smallest that stays
// legible.
constexpr qreal minimumFitScale = 0.75;

// What a window manager puts around a client area, which a window cannot ask for before it is
// first shown: a title bar as tall as the tallest common desktop's and thin borders. A window
// is fitted and placed with this room kept, so its title bar stays on the screen.
inline constexpr QMargins frameAllowance{4, 38, 4, 4};

// The factor that fits a client area of `designed` pixels, with its frame, into `available`:
// 1 where it fits as designed, never more, and never less than the floor.
qreal fitScale(const QSize& designed, const QRect& available);

// Where the frame of a client area of `size` goes on `available`, as a window is moved: centred,
// and where it does not fit, at the top left, so its title bar stays on the screen.
QPoint centredPosition(const QSize& size, const QRect& available);
// The same, centred on `over` (another window's frame) as far as `available` allows.
QPoint centredPosition(const QSize& size, const QRect& over, const QRect& available);

} // namespace Twips
