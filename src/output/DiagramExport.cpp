// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "output/DiagramExport.h"

#include "output/DiagramText.h"
#include "output/SvgWriter.h"
#include "shell/WholeFile.h"

#include "shell/Twips.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QPainter>

#include <png.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <csetjmp>

#include <unistd.h>

namespace {

// The characters that XML 1.0 forbids in any form: control characters but the tab and the line
// ends, halves of characters, U+FFFE and U+FFFF.
bool forbiddenInXml(char32_t c) {
    return (c < 0x20 && c != u'\t' && c != u'\n' && c != u'\r') || (c >= 0xd800 && c <= 0xdfff) ||
           c == 0xfffe || c == 0xffff;
}

// A name as a document's title: one line, every control character a blank as the diagram draws
// it, and nothing that XML forbids.
QString titleText(const QString& name) {
    QString text;
    for (const char32_t c : QStringView(name).toUcs4()) {
        const bool blank = QChar::category(c) == QChar::Other_Control ||
                           QChar::category(c) == QChar::Separator_Line ||
                           QChar::category(c) == QChar::Separator_Paragraph;
        if (blank)
            text += u' ';
        else if (forbiddenInXml(c))
            text += QChar::ReplacementCharacter;
        else
            text += QChar::fromUcs4(c);
    }
    return text;
}

// Measured on a 6/6 diagram at 1518 x 1314 pixels (callgrind): Qt's writer, which tries every
// filter on every row of RGBA, took 1,093 M instructions for 133 KB. Rows of RGB filtered
// against the row above and zlib level 3 take 182 M for 131 KB; level 6 saves 14 KB for
// twice the instructions, no filter at level 1 adds 17 KB. A diagram's flat fills and
// horizontal lines repeat from row to row, which is what that filter finds.
constexpr int pngFilter = PNG_FILTER_UP;
constexpr int pngCompressionLevel = 3;

void writePngData(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<QIODevice*>(png_get_io_ptr(png));
    if (out->write(reinterpret_cast<const char*>(data), static_cast<qint64>(length)) !=
        static_cast<qint64>(length))
        png_error(png, "the PNG data could not be written");
}

void flushPngData(png_structp) {}

// libpng reports an error by jumping back here, so this frame holds no object with a
// destructor.
bool writePngRows(png_structp png, png_infop info, const QImage& rows, int colorType,
                  QIODevice* out) {
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_set_write_fn(png, out, &writePngData, &flushPngData);
    png_set_IHDR(png, info, static_cast<png_uint_32>(rows.width()),
                 static_cast<png_uint_32>(rows.height()), 8, colorType, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (rows.dotsPerMeterX() > 0 && rows.dotsPerMeterY() > 0)
        png_set_pHYs(png, info, static_cast<png_uint_32>(rows.dotsPerMeterX()),
                     static_cast<png_uint_32>(rows.dotsPerMeterY()), PNG_RESOLUTION_METER);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, pngFilter);
    png_set_compression_level(png, pngCompressionLevel);
    png_write_info(png, info);
    for (int y = 0; y < rows.height(); ++y)
        png_write_row(png, rows.constScanLine(y));
    png_write_end(png, info);
    return true;
}

bool opaque(const QImage& image) {
    if (!image.hasAlphaChannel())
        return true;
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        if (!std::all_of(line, line + argb.width(),
                         [](QRgb pixel) { return qAlpha(pixel) == 255; }))
            return false;
    }
    return true;
}

// The pixels of an ordinary screen: an output's size does not depend on the desktop's.
constexpr int screenDpi = 96;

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

QByteArray encodePng(const QImage& image) {
    if (image.isNull())
        return {};
    const bool rgb = opaque(image);
    const QImage rows =
        image.convertToFormat(rgb ? QImage::Format_RGB888 : QImage::Format_RGBA8888);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    const bool written =
        info &&
        writePngRows(png, info, rows, rgb ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGBA, &buffer);
    png_destroy_write_struct(png ? &png : nullptr, info ? &info : nullptr);
    return written ? buffer.data() : QByteArray();
}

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
    return QSize(Twips::toPixels(qRound(twipsSize.width()), screenDpi),
                 Twips::toPixels(qRound(twipsSize.height()), screenDpi));
}

QSize defaultPngSize(const QSizeF& twipsSize) {
    return pixelSize(twipsSize) * 2;
}

QByteArray render(Format format, const QSizeF& twipsSize, const QString& title,
                  const PageLayout::PaintFunction& paint, QSize pngSize) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    const QString shownTitle = titleText(title);
    switch (format) {
    case Format::Pdf:
        if (!PageLayout::writePdf(buffer, PageLayout::pageFor(QPageSize(), twipsSize), twipsSize,
                                  shownTitle, paint, PageLayout::Orientation::AsGiven))
            return {};
        break;
    case Format::Svg: {
        // Shown at the drawing's size on an ordinary screen, drawn in twips: the captions keep
        // their exact places.
        SvgWriter svg(pixelSize(twipsSize), screenDpi, twipsSize / Twips::perInch * 25.4,
                      QRectF(QPointF(0, 0), twipsSize), shownTitle,
                      QStringLiteral("Drawn by Tessaline"));
        QPainter painter;
        if (!painter.begin(&svg))
            return {};
        paint(painter);
        if (!painter.end())
            return {};
        return svg.data();
    }
    case Format::Png: {
        if (pngSize.isEmpty())
            pngSize = defaultPngSize(twipsSize);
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
        return encodePng(image);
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

QString writeFile(const QString& path, const QByteArray& bytes, WholeFile::PipeReader reader) {
    if (path == u"-")
        return WholeFile::writeInto(STDOUT_FILENO, bytes);
    return WholeFile::write(path, bytes, reader);
}

} // namespace DiagramExport
