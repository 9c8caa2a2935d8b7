// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/Twips.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace Twips {

qreal designDpi() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInchY() : 96.0;
}

int toPixels(int twips, qreal dpi) {
    return static_cast<int>(std::lround(twips * dpi / perInch));
}

QRect toPixels(int left, int top, int width, int height, qreal dpi) {
    const int x = toPixels(left, dpi);
    const int y = toPixels(top, dpi);
    return QRect(x, y, toPixels(left + width, dpi) - x, toPixels(top + height, dpi) - y);
}

QLine toPixels(const QLine& twipsLine, qreal dpi) {
    return QLine(toPixels(twipsLine.x1(), dpi), toPixels(twipsLine.y1(), dpi),
                 toPixels(twipsLine.x2(), dpi), toPixels(twipsLine.y2(), dpi));
}

QRect lineBounds(const QLine& twipsLine, qreal dpi) {
    const QLine line = toPixels(twipsLine, dpi);
    return QRect(line.p1(), line.p2()).normalized().adjusted(0, 0, 1, 1);
}

} // namespace Twips
