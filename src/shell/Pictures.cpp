// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/Pictures.h"

#include <QList>

#include "LogoPicture.inc"

namespace {

QImage imageOf(const Picture& picture) {
    // The image reads the compiled-in pixels in place; the pixmap makes its own copy.
    QImage image(picture.bits, picture.width, picture.height, picture.bytesPerLine, picture.format);
    if (picture.colorCount > 0)
        image.setColorTable(QList<QRgb>(picture.colors, picture.colors + picture.colorCount));
    return image;
}

} // namespace

QPixmap designPicture(const QString& path) {
    if (path == QLatin1String("logo"))
        return QPixmap::fromImage(imageOf(Embedded::logo));
    return QPixmap(path);
}
