// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "output/DiagramExport.h"

#include "shell/WholeFile.h"

#include "shell/Twips.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>

#include <cmath>
#include <cstdio>

namespace {

// The problems are told to the user in the windows, in the user's language.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(DiagramExport)
};

} // namespace

namespace DiagramExport {

std::optional<Format> formatNamed(const QString& name) {
    const QString n = name.toLower();
    if (n == u"pdf")
        return Format::Pdf;
    if (n == u"svg")
        return Format::Svg;
    if (n == u"png")
        return Format::Png;
    return std::nullopt;
}

std::optional<Format> formatOfPath(const QString& path) {
    return formatNamed(QFileInfo(path).suffix());
}

QString extension(Format format) {
    switch (format) {
    case Format::Pdf:
        return QStringLiteral("pdf");
    case Format::Svg:
        return QStringLiteral("svg");
    case Format::Png:
        return QStringLiteral("png");
    }
    return {};
}

QSize pixelSize(const QSizeF& twipsSize) {
    return QSize(Twips::toPixels(qRound(twipsSize.width())),
                 Twips::toPixels(qRound(twipsSize.height())));
}

QSize defaultPngSize(const QSizeF& twipsSize, qreal devicePixelRatio) {
    const QSize pixels = pixelSize(twipsSize);
    const qreal factor = 2 * std::max<qreal>(devicePixelRatio, 1);
    return QSize(qRound(pixels.width() * factor), qRound(pixels.height() * factor));
}

QByteArray render(Format format, const QSizeF& twipsSize, const QString& title,
                  const PageLayout::PaintFunction& paint, QSize pngSize) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    switch (format) {
    case Format::Pdf:
        if (!PageLayout::writePdf(buffer, PageLayout::defaultLayout(), twipsSize, title, paint))
            return {};
        break;
    case Format::Svg: {
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setTitle(title);
        svg.setDescription(QStringLiteral("Drawn by Tessaline"));
        // Shown at the window's size, drawn in twips: the captions keep their exact places.
        svg.setSize(pixelSize(twipsSize));
        svg.setViewBox(QRectF(QPointF(0, 0), twipsSize));
        svg.setResolution(qRound(Twips::designDpi()));
        QPainter painter;
        if (!painter.begin(&svg))
            return {};
        paint(painter);
        if (!painter.end())
            return {};
        break;
    }
    case Format::Png: {
        if (pngSize.isEmpty())
            pngSize = defaultPngSize(twipsSize, 1);
        QImage image(pngSize, QImage::Format_ARGB32_Premultiplied);
        if (image.isNull())
            return {};
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            painter.setTransform(
                PageLayout::fitTransform(QRectF(QPointF(0, 0), QSizeF(pngSize)), twipsSize));
            paint(painter);
        }
        if (!image.save(&buffer, "PNG"))
            return {};
        break;
    }
    }
    return buffer.data();
}

QString writeFile(const QString& path, const QByteArray& bytes) {
    if (path == u"-") {
        QFile out;
        if (!out.open(stdout, QIODevice::WriteOnly) || out.write(bytes) != bytes.size() ||
            !out.flush())
            return Tr::tr("standard output cannot be written (%1)").arg(out.errorString());
        return QString();
    }
    return WholeFile::write(path, bytes);
}

} // namespace DiagramExport
