// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/Twips.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace Twips {

// Without a screen, 96 dpi stands in, which makes a pixel 15 twips.
qreal designDpi() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInchY() : 96.0;
}

// Rounds to the nearest pixel: 7000 twips at 96 dpi are 466.67, so 467.
int toPixels(int twips, qreal dpi) {
    return static_cast<int>(std::lround(twips * dpi / perInch));
}

// The size is the distance between the rounded edges. At 96 dpi, left 20 and width 20 give edges 1
// and 3, so 2 pixels, where the width converted alone would give 1.
QRect toPixels(int left, int top, int width, int height, qreal dpi) {
    const int x = toPixels(left, dpi);
    const int y = toPixels(top, dpi);
    return QRect(x, y, toPixels(left + width, dpi) - x, toPixels(top + height, dpi) - y);
}

QLine toPixels(const QLine& twipsLine, qreal dpi) {
    return QLine(toPixels(twipsLine.x1(), dpi), toPixels(twipsLine.y1(), dpi),
                 toPixels(twipsLine.x2(), dpi), toPixels(twipsLine.y2(), dpi));
}

qreal fitScale(const QSize& designed, const QRect& available) {
    // An empty size has no meaningful ratio and could divide by zero.
    if (designed.isEmpty() || available.isEmpty())
        return 1;
    // The allowance takes 8 pixels off the width and 42 off the height. A 1200 x 800 design on
    // 1000 x 800 has 992 x 758 left, so the width decides and the factor is about 0.83.
    const QSize room = available.size().shrunkBy(frameAllowance);
    const qreal scale = std::min(
        {1.0, qreal(room.width()) / designed.width(), qreal(room.height()) / designed.height()});
    return std::max(minimumFitScale, scale);
}

QPoint centredPosition(const QSize& size, const QRect& available) {
    const QSize framed = size.grownBy(frameAllowance);
    const int left = available.left() + std::max(0, (available.width() - framed.width()) / 2);
    const int top = available.top() + std::max(0, (available.height() - framed.height()) / 2);
    return QPoint(left, top);
}

QPoint centredPosition(const QSize& size, const QRect& over, const QRect& available) {
    const QSize framed = size.grownBy(frameAllowance);
    // The low bound is applied last and wins when the frame is larger than the screen and high
    // falls below low.
    const auto clamp = [](int wanted, int low, int high) {
        return std::max(low, std::min(wanted, high));
    };
    const int left = clamp(over.center().x() - framed.width() / 2, available.left(),
                           available.left() + available.width() - framed.width());
    const int top = clamp(over.center().y() - framed.height() / 2, available.top(),
                          available.top() + available.height() - framed.height());
    return QPoint(left, top);
}

QRect lineBounds(const QLine& twipsLine, qreal dpi) {
    const QLine line = toPixels(twipsLine, dpi);
    return QRect(line.p1(), line.p2()).normalized().adjusted(0, 0, 1, 1);
}

} // namespace Twips
