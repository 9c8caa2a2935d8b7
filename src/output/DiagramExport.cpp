// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "output/DiagramExport.h"

#include "output/DiagramText.h"
#include "shell/WholeFile.h"

#include "shell/Twips.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>

#include <array>
#include <cmath>
#include <cstdio>

namespace {

// The problems are told to the user in the windows, in the user's language.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(DiagramExport)
};

} // namespace

namespace DiagramExport {

namespace {

// Each format's name for --format and its extensions (the first is the one a name gets).
struct FormatInfo {
    Format format;
    const char* name;
    std::array<const char*, 2> extensions; // the second may be nullptr
};
// clang-format off
const FormatInfo formats[] = {
    {Format::Pdf,      "pdf",      {"pdf",  nullptr}},
    {Format::Svg,      "svg",      {"svg",  nullptr}},
    {Format::Png,      "png",      {"png",  nullptr}},
    {Format::Mermaid,  "mermaid",  {"mmd",  "mermaid"}},
    {Format::Markdown, "md",       {"md",   nullptr}},
    {Format::PlantUml, "plantuml", {"puml", "plantuml"}},
    {Format::Dot,      "dot",      {"dot",  "gv"}},
};
// clang-format on

const FormatInfo& infoOf(Format format) {
    for (const FormatInfo& info : formats) {
        if (info.format == format)
            return info;
    }
    Q_UNREACHABLE();
}

} // namespace

std::optional<Format> formatNamed(const QString& name) {
    for (const FormatInfo& info : formats) {
        if (name.compare(QLatin1String(info.name), Qt::CaseInsensitive) == 0)
            return info.format;
    }
    return std::nullopt;
}

std::optional<Format> formatOfPath(const QString& path) {
    const QString suffix = QFileInfo(path).suffix();
    for (const FormatInfo& info : formats) {
        for (const char* extension : info.extensions) {
            if (extension && suffix.compare(QLatin1String(extension), Qt::CaseInsensitive) == 0)
                return info.format;
        }
    }
    return std::nullopt;
}

QString extension(Format format) {
    return QLatin1String(infoOf(format).extensions[0]);
}

bool isText(Format format) {
    return format != Format::Pdf && format != Format::Svg && format != Format::Png;
}

QByteArray renderText(Format format, const TemplateRecord& record) {
    switch (format) {
    case Format::Mermaid:
        return DiagramText::source(DiagramText::Syntax::Mermaid, record).toUtf8();
    case Format::Markdown:
        return DiagramText::source(DiagramText::Syntax::Markdown, record).toUtf8();
    case Format::PlantUml:
        return DiagramText::source(DiagramText::Syntax::PlantUml, record).toUtf8();
    case Format::Dot:
        return DiagramText::source(DiagramText::Syntax::Dot, record).toUtf8();
    case Format::Pdf:
    case Format::Svg:
    case Format::Png:
        break;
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
    case Format::Mermaid:
    case Format::Markdown:
    case Format::PlantUml:
    case Format::Dot:
        // Written from the record by renderText, not drawn.
        return {};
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
