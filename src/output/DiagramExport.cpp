// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "output/DiagramExport.h"

#include "output/DiagramText.h"
#include "shell/WholeFile.h"

#include "shell/Twips.h"

#include <QBuffer>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>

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

// A font family as CSS names it: Qt's own generic names become CSS's, others are quoted.
QString cssFamily(QString family) {
    family.remove(u'\'').remove(u'"');
    family = family.trimmed();
    if (family.compare(u"Sans Serif", Qt::CaseInsensitive) == 0 || family == u"sans-serif")
        return QStringLiteral("sans-serif");
    if (family.compare(u"Serif", Qt::CaseInsensitive) == 0)
        return QStringLiteral("serif");
    if (family.compare(u"Monospace", Qt::CaseInsensitive) == 0)
        return QStringLiteral("monospace");
    return family.isEmpty() ? QString() : u'\'' + family + u'\'';
}

// The family list that every renderer can follow: the family drawn with, the families that
// share its metrics (so captions keep their widths on a system without it), then the
// generic family.
QString fontFamilies(const QString& family) {
    // clang-format off
    static const QList<QStringList> sameMetrics = {
        {QStringLiteral("Liberation Sans"), QStringLiteral("Arial"), QStringLiteral("Helvetica")},
        {QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("Helvetica")},
    };
    // clang-format on
    QStringList names;
    for (const QString& name : family.split(u',', Qt::SkipEmptyParts)) {
        QStringList wanted{name};
        for (const QStringList& group : sameMetrics) {
            if (cssFamily(group.constFirst()) == cssFamily(name))
                wanted = group;
        }
        for (const QString& each : std::as_const(wanted)) {
            const QString css = cssFamily(each);
            if (!css.isEmpty() && !names.contains(css))
                names.append(css);
        }
    }
    const QString last = names.isEmpty() ? QString() : names.constLast();
    if (last != u"serif" && last != u"sans-serif" && last != u"monospace")
        names.append(QStringLiteral("sans-serif"));
    return names.join(QStringLiteral(", "));
}

// An attribute's value as the text it stands for: the entities that Qt's writer uses.
QString attributeText(QByteArrayView value) {
    QString text = QString::fromUtf8(value);
    if (!text.contains(u'&'))
        return text;
    return text.replace(QStringLiteral("&quot;"), QStringLiteral("\""))
        .replace(QStringLiteral("&apos;"), QStringLiteral("'"))
        .replace(QStringLiteral("&lt;"), QStringLiteral("<"))
        .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
        .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
}

// A value that Qt wrote as it was given is written well-formed: a markup character in it
// stays a character, and each of the entities that XML predefines stays the character it is.
void appendValue(QByteArray& out, QByteArrayView value) {
    if (!value.contains('<') && !value.contains('&') && !value.contains('"')) {
        out.append(value);
        return;
    }
    out.append(attributeText(value).toHtmlEscaped().toUtf8());
}

bool isNameByte(char c) {
    return c != '=' && c != '>' && c != '/' && c != '"' && c != '\'' && c != '<' &&
           !QChar::isSpace(uchar(c));
}

// Qt's SVG as every renderer draws it the same: the page size in real units beside the view
// box, no strokes that keep their width on screen (their width is in the drawing's own units
// already, and renderers that ignore the effect would draw them a twentieth as wide), and
// fonts with a generic family to fall back on. One pass over the generator's output, which
// escapes the drawing's texts itself: the start tags are written again from their attributes,
// everything between them is kept as it is, and a file that is not of that shape is refused.
QByteArray portableSvg(const QByteArray& svg, const QSizeF& twipsSize) {
    const QByteArray width =
        QByteArray::number(twipsSize.width() / Twips::perInch * 25.4, 'f', 2) + "mm";
    const QByteArray height =
        QByteArray::number(twipsSize.height() / Twips::perInch * 25.4, 'f', 2) + "mm";
    // Every group and text names its font again; the families are worked out once for each.
    QHash<QByteArray, QByteArray> families;
    QByteArray out;
    out.reserve(svg.size() + svg.size() / 8);
    const char* at = svg.constBegin();
    const char* const end = svg.constEnd();
    bool rootSeen = false;
    bool rootClosed = false;
    int depth = 0;
    const auto skipTo = [&](QByteArrayView closing) {
        const qsizetype found = QByteArrayView(at, end - at).indexOf(closing);
        if (found < 0)
            return false;
        out.append(at, found + closing.size());
        at += found + closing.size();
        return true;
    };
    while (at < end) {
        const char* const open = std::find(at, end, '<');
        out.append(at, open - at);
        at = open;
        if (at == end)
            break;
        const QByteArrayView rest(at, end - at);
        if (rest.startsWith("<?")) {
            if (!skipTo("?>"))
                return {};
            continue;
        }
        if (rest.startsWith("<!--")) {
            if (!skipTo("-->"))
                return {};
            continue;
        }
        if (rest.startsWith("<![CDATA[")) {
            if (!skipTo("]]>"))
                return {};
            continue;
        }
        if (rest.startsWith("</")) {
            if (!skipTo(">") || --depth < 0)
                return {};
            rootClosed = depth == 0;
            continue;
        }
        // A start tag: its name, then its attributes, each with a quoted value.
        const char* p = at + 1;
        const char* const nameStart = p;
        while (p < end && isNameByte(*p))
            ++p;
        const QByteArrayView name(nameStart, p - nameStart);
        if (name.isEmpty())
            return {};
        const bool root = !rootSeen;
        if ((root && name != "svg") || rootClosed)
            return {};
        rootSeen = true;
        out.append('<').append(name);
        for (;;) {
            while (p < end && QChar::isSpace(uchar(*p)))
                ++p;
            if (p == end)
                return {};
            if (*p == '>' || *p == '/')
                break;
            const char* const attributeStart = p;
            while (p < end && isNameByte(*p))
                ++p;
            const QByteArrayView attribute(attributeStart, p - attributeStart);
            while (p < end && QChar::isSpace(uchar(*p)))
                ++p;
            if (attribute.isEmpty() || p == end || *p != '=')
                return {};
            ++p;
            while (p < end && QChar::isSpace(uchar(*p)))
                ++p;
            if (p == end || (*p != '"' && *p != '\''))
                return {};
            const char quote = *p++;
            const char* const valueEnd = std::find(p, end, quote);
            if (valueEnd == end)
                return {};
            const QByteArrayView value(p, valueEnd - p);
            p = valueEnd + 1;
            if (attribute == "vector-effect")
                continue;
            out.append(' ').append(attribute).append("=\"");
            if (root && attribute == "width") {
                out.append(width);
            } else if (root && attribute == "height") {
                out.append(height);
            } else if (attribute == "font-family") {
                auto known = families.constFind(value.toByteArray());
                if (known == families.cend())
                    known = families.insert(
                        value.toByteArray(),
                        fontFamilies(attributeText(value)).toHtmlEscaped().toUtf8());
                out.append(*known);
            } else {
                appendValue(out, value);
            }
            out.append('"');
        }
        if (*p == '/') {
            ++p;
            if (p == end || *p != '>')
                return {};
            out.append("/>");
            rootClosed = root;
        } else {
            out.append('>');
            ++depth;
        }
        at = p + 1;
    }
    if (!rootSeen || depth != 0)
        return {};
    return out;
}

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
        QBuffer drawn;
        drawn.open(QIODevice::WriteOnly);
        QSvgGenerator svg;
        svg.setOutputDevice(&drawn);
        svg.setTitle(QLatin1String(titleWord));
        svg.setDescription(QStringLiteral("Drawn by Tessaline"));
        // Shown at the drawing's size on an ordinary screen, drawn in twips: the captions keep
        // their exact places.
        svg.setSize(pixelSize(twipsSize));
        svg.setViewBox(QRectF(QPointF(0, 0), twipsSize));
        svg.setResolution(screenDpi);
        QPainter painter;
        if (!painter.begin(&svg))
            return {};
        paint(painter);
        if (!painter.end())
            return {};
        // The title goes in escaped before the file is read as XML: the word of ours stands
        // where Qt put it, as Qt put it.
        QByteArray raw = withoutForbiddenCharacters(drawn.data());
        const QByteArray mark = QByteArray("<title>") + titleWord + "</title>";
        const qsizetype at = raw.indexOf(mark);
        if (at < 0)
            return {};
        raw.replace(at, mark.size(), "<title>" + shownTitle.toHtmlEscaped().toUtf8() + "</title>");
        const QByteArray portable = portableSvg(raw, twipsSize);
        if (portable.isEmpty())
            return {};
        buffer.write(portable);
        break;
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
