// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "output/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

namespace Clipboard {

void putPicture(const QByteArray& png, const QByteArray& svg, const QString& text) {
    auto* data = new QMimeData;
    data->setImageData(QImage::fromData(png, "PNG"));
    data->setData(QStringLiteral("image/png"), png);
    data->setData(QStringLiteral("image/svg+xml"), svg);
    if (!text.isEmpty())
        data->setText(text);
    // The clipboard owns the data from here on.
    QGuiApplication::clipboard()->setMimeData(data);
}

} // namespace Clipboard
