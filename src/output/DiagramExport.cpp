// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "output/DiagramExport.h"

#include "shell/WholeFile.h"

#include "shell/Twips.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>

#include <cmath>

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

// Qt's SVG writer puts the title in as it is given, markup and all; it goes in as a word of ours
// and is replaced by the escaped title afterwards.
constexpr char titleWord[] = "TessalineTitleMark";

// The drawing's own texts pass through Qt's writer, which escapes markup but not the characters
// XML forbids; in UTF-8, a byte below 0x20 is always such a character itself.
QByteArray withoutForbiddenCharacters(QByteArray svg) {
    for (char& c : svg) {
        if (uchar(c) < 0x20 && c != '\t' && c != '\n' && c != '\r')
            c = ' ';
    }
    return svg.replace("\xef\xbf\xbe", "\xef\xbf\xbd").replace("\xef\xbf\xbf", "\xef\xbf\xbd");
}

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

QString mimeType(Format format) {
    switch (format) {
    case Format::Pdf:
        return QStringLiteral("application/pdf");
    case Format::Svg:
        return QStringLiteral("image/svg+xml");
    case Format::Png:
        return QStringLiteral("image/png");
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
    const QString shownTitle = titleText(title);
    switch (format) {
    case Format::Pdf:
        if (!PageLayout::writePdf(buffer, PageLayout::defaultLayout(), twipsSize, shownTitle,
                                  paint))
            return {};
        break;
    case Format::Svg: {
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setTitle(QLatin1String(titleWord));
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
        QByteArray bytes = withoutForbiddenCharacters(buffer.data());
        const QByteArray mark = QByteArray("<title>") + titleWord + "</title>";
        const qsizetype at = bytes.indexOf(mark);
        if (at < 0)
            return {};
        return bytes.replace(at, mark.size(),
                             "<title>" + shownTitle.toHtmlEscaped().toUtf8() + "</title>");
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

QString writeFile(const QString& path, const QByteArray& bytes, WholeFile::PipeReader reader) {
    if (path == u"-")
        return WholeFile::writeInto(STDOUT_FILENO, bytes);
    return WholeFile::write(path, bytes, reader);
}

} // namespace DiagramExport
