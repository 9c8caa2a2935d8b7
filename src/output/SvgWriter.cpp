// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "output/SvgWriter.h"

#include <QBuffer>
#include <QHash>
#include <QImage>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPixmap>
#include <QStringList>
#include <QTextItem>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>

namespace {

// Numbers as Qt's text streams write them: six significant digits, the shorter form.
void appendNumber(QByteArray& out, double value) {
    char digits[32];
    // to_chars takes no account of the locale, so the decimal sign is a point in every language,
    // as SVG needs. It writes no terminator either, hence the length from written.ptr. For
    // example, 0.5 gives "0.5" and 1234567 gives "1.23457e+06".
    const auto written =
        std::to_chars(digits, digits + sizeof digits, value, std::chars_format::general, 6);
    out.append(digits, written.ptr - digits);
}

void appendColor(QByteArray& out, const QColor& color) {
    static constexpr char hex[] = "0123456789abcdef";
    const int parts[] = {color.red(), color.green(), color.blue()};
    out.append('#');
    // Two hex digits for each part, the high four bits first: 171 becomes "ab". Alpha has no place
    // in this form, so callers write it as an opacity attribute of its own.
    for (const int part : parts)
        out.append(hex[(part >> 4) & 15]).append(hex[part & 15]);
}

// A font family as CSS names it: Qt's own generic names become CSS's, others are quoted.
QString cssFamily(QString family) {
    // Quotes go first, because the name may be put between single quotes below and must not end
    // them early.
    family.remove(u'\'').remove(u'"');
    family = family.trimmed();
    // The generic names stay without quotes: in quotes, CSS would take them for the name of a
    // particular font.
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
    // "Arial" gives 'Arial', 'Liberation Sans', 'Helvetica', sans-serif; "Verdana,Serif" gives
    // 'Verdana', serif. An empty family leaves just sans-serif.
    for (const QString& name : family.split(u',', Qt::SkipEmptyParts)) {
        QStringList wanted{name};
        for (const QStringList& group : sameMetrics) {
            // Only the first name of a group selects it, which is why each group starts with the
            // family it stands for. Comparing the CSS forms ignores quotes and outer blanks.
            if (cssFamily(group.constFirst()) == cssFamily(name))
                wanted = group;
        }
        for (const QString& each : std::as_const(wanted)) {
            const QString css = cssFamily(each);
            // A family keeps its first place in the list and is not repeated, as when
            // "Arial,Helvetica" brings in Helvetica by the group and then by name.
            if (!css.isEmpty() && !names.contains(css))
                names.append(css);
        }
    }
    // A renderer that has none of the named fonts falls back on the last entry, so the list has to
    // end in a generic family.
    const QString last = names.isEmpty() ? QString() : names.constLast();
    if (last != u"serif" && last != u"sans-serif" && last != u"monospace")
        names.append(QStringLiteral("sans-serif"));
    return names.join(QStringLiteral(", "));
}

// A text with the characters that XML forbids in any form replaced: a control character by a
// blank, a non-character or half a character by the replacement character.
QString xmlText(const QString& text) {
    // A quick test that lets ordinary text through without a copy. It is stricter than XML: tabs,
    // line breaks and proper surrogate pairs also fail it, but the loop below gives them back
    // unchanged.
    const bool clean = std::none_of(text.cbegin(), text.cend(), [](QChar c) {
        return c.unicode() < 0x20 || c.isSurrogate() || c.unicode() >= 0xfffe;
    });
    if (clean)
        return text;
    QString shown;
    shown.reserve(text.size());
    // Going by whole code points joins surrogate pairs into one character; toUcs4 turns a lone
    // surrogate into the replacement character.
    for (const char32_t c : QStringView(text).toUcs4()) {
        if (c < 0x20 && c != u'\t' && c != u'\n' && c != u'\r')
            shown += u' ';
        else if (c == 0xfffe || c == 0xffff)
            shown += QChar::ReplacementCharacter;
        else
            shown += QChar::fromUcs4(c);
    }
    return shown;
}

} // namespace

// The drawing as Qt's SVG generator writes it: a group for each state of the painter, the
// shapes inside it in the painter's coordinates. A clip is not kept, as there.
class SvgPaintEngine : public QPaintEngine {
public:
    // QPainter reads these flags to learn what the engine can do, so a feature that is taken out
    // here is not expected of it. The dpi serves to convert font sizes given in points.
    SvgPaintEngine(int dpi, QSizeF millimetres, QRectF viewBox, QString title, QString description)
        : QPaintEngine(PaintEngineFeatures(AllFeatures) & ~PatternBrush & ~PerspectiveTransform &
                       ~ConicalGradientFill & ~PorterDuff)
        , m_dpi(dpi)
        , m_millimetres(millimetres)
        , m_viewBox(viewBox)
        , m_title(std::move(title))
        , m_description(std::move(description)) {}

    // The document is complete only after end() has closed the outer group.
    QByteArray data() const { return m_out; }

    bool begin(QPaintDevice*) override {
        // Starting from nothing lets the same engine be painted on again: the new drawing replaces
        // the old one.
        m_out.clear();
        m_inGroup = false;
        m_out.append("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n<svg width=\"");
        // The millimetres set the size on paper and the viewBox the coordinates that fill it, so
        // shapes are written in the painter's units without conversion.
        m_out.append(QByteArray::number(m_millimetres.width(), 'f', 2)).append("mm\" height=\"");
        m_out.append(QByteArray::number(m_millimetres.height(), 'f', 2)).append("mm\" viewBox=\"");
        appendNumber(m_out, m_viewBox.left());
        m_out.append(' ');
        appendNumber(m_out, m_viewBox.top());
        m_out.append(' ');
        appendNumber(m_out, m_viewBox.width());
        m_out.append(' ');
        appendNumber(m_out, m_viewBox.height());
        m_out.append("\" xmlns=\"http://www.w3.org/2000/svg\" "
                     "xmlns:xlink=\"http://www.w3.org/1999/xlink\" version=\"1.2\" "
                     "baseProfile=\"tiny\">\n<title>");
        // xmlText comes before the escaping, since toHtmlEscaped deals with markup characters but
        // leaves forbidden control characters as they are.
        m_out.append(xmlText(m_title).toHtmlEscaped().toUtf8()).append("</title>\n<desc>");
        m_out.append(xmlText(m_description).toHtmlEscaped().toUtf8()).append("</desc>\n");
        // This outer group gives the defaults for everything inside it and stays open until end().
        m_out.append("<defs>\n</defs>\n<g fill=\"none\" stroke=\"black\" stroke-width=\"1\" "
                     "fill-rule=\"evenodd\" stroke-linecap=\"square\" "
                     "stroke-linejoin=\"bevel\">\n\n");
        return true;
    }

    bool end() override {
        // The group of the last state closes before the outer one. A drawing that never set a
        // state has only the outer one.
        if (m_inGroup)
            m_out.append("</g>\n");
        m_out.append("</g>\n</svg>\n");
        return true;
    }

    // Every change of state starts a group that holds the whole state.
    void updateState(const QPaintEngineState& changed) override {
        // The previous group closes first, so that states stand side by side. If they were nested,
        // the transforms and opacities of earlier states would be applied on top of the new ones.
        if (m_inGroup)
            m_out.append("</g>\n\n");
        m_inGroup = true;
        m_out.append("<g");
        appendBrush(changed.brush());
        // This also keeps the pen for drawTextItem, which needs it after the group has been
        // opened.
        appendPen(changed.pen());
        const QTransform t = changed.transform();
        m_out.append(" transform=\"matrix(");
        // The order is that of SVG's matrix(a,b,c,d,e,f), with the translation last: moving by 10
        // and 20 gives "matrix(1,0,0,1,10,20)". The comma after the last value is chopped off
        // below.
        for (const double value : {t.m11(), t.m12(), t.m21(), t.m22(), t.dx(), t.dy()}) {
            appendNumber(m_out, value);
            m_out.append(',');
        }
        m_out.chop(1);
        m_out.append(")\"");
        appendFont(changed.font());
        // Full opacity is SVG's default and is left out; the comparison allows for rounding.
        if (!qFuzzyIsNull(changed.opacity() - 1)) {
            m_out.append(" opacity=\"");
            appendNumber(m_out, changed.opacity());
            m_out.append('"');
        }
        m_out.append(">\n");
    }

    void drawPath(const QPainterPath& path) override {
        m_out.append("<path fill-rule=\"")
            .append(path.fillRule() == Qt::OddEvenFill ? "evenodd" : "nonzero")
            .append("\" d=\"");
        const int count = path.elementCount();
        for (int i = 0; i < count; ++i) {
            const QPainterPath::Element& e = path.elementAt(i);
            switch (e.type) {
            case QPainterPath::MoveToElement:
                m_out.append('M');
                appendPoint(e);
                break;
            case QPainterPath::LineToElement:
                m_out.append('L');
                appendPoint(e);
                break;
            case QPainterPath::CurveToElement:
                // QPainterPath keeps a cubic curve as one CurveTo element, the first control
                // point, followed by two data elements, the second control point and the end. All
                // three belong to a single C command, as in "M0,0 C1,2 3,4 5,6".
                m_out.append('C');
                appendPoint(e);
                while (i + 1 < count &&
                       path.elementAt(i + 1).type == QPainterPath::CurveToDataElement) {
                    // Moving the outer loop's index on keeps the data points from being visited
                    // again there.
                    ++i;
                    m_out.append(' ');
                    appendPoint(path.elementAt(i));
                }
                break;
            case QPainterPath::CurveToDataElement:
                break;
            }
            if (i != count - 1)
                m_out.append(' ');
        }
        m_out.append("\"/>\n");
    }

    void drawPolygon(const QPointF* points, int pointCount, PolygonDrawMode mode) override {
        // An open line is never filled, so "none" is written here to override the brush of the
        // group around it.
        if (mode == PolylineMode) {
            m_out.append("<polyline fill=\"none\" points=\"");
            for (int i = 0; i < pointCount; ++i) {
                appendPoint(points[i]);
                m_out.append(' ');
            }
            m_out.append("\"/>\n");
            return;
        }
        QPainterPath path(points[0]);
        for (int i = 1; i < pointCount; ++i)
            path.lineTo(points[i]);
        // Every filled mode other than odd-even, the convex one included, takes the winding rule,
        // which drawPath writes as "nonzero".
        path.setFillRule(mode == OddEvenMode ? Qt::OddEvenFill : Qt::WindingFill);
        drawPath(path);
    }

    void drawRects(const QRectF* rects, int rectCount) override {
        for (int i = 0; i < rectCount; ++i) {
            // SVG does not allow a negative width or height. A rectangle at x 10 with width -4 is
            // written with x 6 and width 4.
            const QRectF rect = rects[i].normalized();
            m_out.append("<rect x=\"");
            appendNumber(m_out, rect.x());
            m_out.append("\" y=\"");
            appendNumber(m_out, rect.y());
            m_out.append("\" width=\"");
            appendNumber(m_out, rect.width());
            m_out.append("\" height=\"");
            appendNumber(m_out, rect.height());
            m_out.append("\"/>\n");
        }
    }

    // Texts stay text, drawn in the pen's colour at their baseline.
    void drawTextItem(const QPointF& p, const QTextItem& textItem) override {
        // Text is drawn with the pen, so without one it is invisible and no element is written.
        if (m_pen.style() == Qt::NoPen || textItem.text().isEmpty())
            return;
        m_out.append("<text fill=\"");
        appendColor(m_out, m_pen.color());
        m_out.append("\" fill-opacity=\"");
        appendNumber(m_out, m_pen.color().alphaF());
        // The group's stroke would otherwise outline the letters. xml:space keeps leading and
        // repeated blanks, which XML renderers would fold together.
        m_out.append("\" stroke=\"none\" xml:space=\"preserve\" x=\"");
        appendNumber(m_out, p.x());
        m_out.append("\" y=\"");
        appendNumber(m_out, p.y());
        m_out.append('"');
        // The item's own font is written again, as it need not be the one the state's group names.
        appendFont(textItem.font());
        m_out.append('>').append(xmlText(textItem.text()).toHtmlEscaped().toUtf8());
        m_out.append("</text>\n");
    }

    void drawPixmap(const QRectF& r, const QPixmap& pixmap, const QRectF& sr) override {
        drawImage(r, pixmap.toImage(), sr, Qt::AutoColor);
    }

    void drawImage(const QRectF& r, const QImage& image, const QRectF& sr,
                   Qt::ImageConversionFlags) override {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        // Only the source part is embedded, widened to whole pixels: a part from x 0.5 to 9.5
        // takes columns 0 to 9. An image that cannot be encoded, such as an empty one, adds no
        // element.
        if (!image.copy(sr.toAlignedRect()).save(&buffer, "PNG"))
            return;
        m_out.append("<image x=\"");
        appendNumber(m_out, r.x());
        m_out.append("\" y=\"");
        appendNumber(m_out, r.y());
        m_out.append("\" width=\"");
        appendNumber(m_out, r.width());
        m_out.append("\" height=\"");
        appendNumber(m_out, r.height());
        // The painter stretches the source to fill the target; without "none" a renderer would
        // keep the proportions and leave gaps.
        m_out.append("\" preserveAspectRatio=\"none\" xlink:href=\"data:image/png;base64,");
        m_out.append(png.toBase64()).append("\"/>\n");
    }

    Type type() const override { return QPaintEngine::SVG; }

private:
    void appendPoint(const QPointF& p) {
        appendNumber(m_out, p.x());
        m_out.append(',');
        appendNumber(m_out, p.y());
    }

    // A brush is its colour: the drawing fills with plain colours only.
    void appendBrush(const QBrush& brush) {
        if (brush.style() == Qt::NoBrush) {
            m_out.append(" fill=\"none\"");
            return;
        }
        // Colour and alpha are separate attributes: an alpha of 128 out of 255 is written as a
        // fill-opacity of 0.501961.
        m_out.append(" fill=\"");
        appendColor(m_out, brush.color());
        m_out.append("\" fill-opacity=\"");
        appendNumber(m_out, brush.color().alphaF());
        m_out.append('"');
    }

    // The pen's width is in the painter's units: a cosmetic pen of width 0 is one unit wide.
    void appendPen(const QPen& pen) {
        // Kept before the early return, so that drawTextItem also learns when there is no pen.
        m_pen = pen;
        if (pen.style() == Qt::NoPen) {
            m_out.append(" stroke=\"none\"");
            return;
        }
        m_out.append(" stroke=\"");
        appendColor(m_out, pen.color());
        m_out.append("\" stroke-opacity=\"");
        appendNumber(m_out, pen.color().alphaF());
        m_out.append('"');
        if (pen.style() != Qt::SolidLine) {
            const qreal unit = pen.width() == 0 ? qreal(1) : pen.widthF();
            m_out.append(" stroke-dasharray=\"");
            // Qt counts dashes and their offset in pen widths, SVG in user units, hence the
            // factor: dashes of 4 and 2 with a pen 2 wide become "8,4", and an offset of 1 becomes
            // 2.
            for (const qreal dash : pen.dashPattern()) {
                appendNumber(m_out, dash * unit);
                m_out.append(',');
            }
            m_out.chop(1);
            m_out.append("\" stroke-dashoffset=\"");
            appendNumber(m_out, pen.dashOffset() * unit);
            m_out.append('"');
        }
        m_out.append(" stroke-width=\"");
        if (pen.widthF() == 0)
            m_out.append('1');
        else
            appendNumber(m_out, pen.widthF());
        m_out.append('"');
        // Cap and join are named for every pen, because Qt's defaults (square, bevel) are not
        // SVG's (butt, miter).
        switch (pen.capStyle()) {
        case Qt::FlatCap:
            m_out.append(" stroke-linecap=\"butt\"");
            break;
        case Qt::RoundCap:
            m_out.append(" stroke-linecap=\"round\"");
            break;
        default:
            m_out.append(" stroke-linecap=\"square\"");
            break;
        }
        switch (pen.joinStyle()) {
        case Qt::MiterJoin:
        case Qt::SvgMiterJoin:
            // SVG has one miter join for both of Qt's. The limit is written with it, since SVG
            // would otherwise assume 4.
            m_out.append(" stroke-linejoin=\"miter\" stroke-miterlimit=\"");
            appendNumber(m_out, pen.miterLimit());
            m_out.append('"');
            break;
        case Qt::RoundJoin:
            m_out.append(" stroke-linejoin=\"round\"");
            break;
        default:
            m_out.append(" stroke-linejoin=\"bevel\"");
            break;
        }
    }

    void appendFont(const QFont& font) {
        const QString family = font.family();
        auto known = m_families.constFind(family);
        // The stored value is already escaped and encoded, ready to append. Its single quotes can
        // stay, because the attribute is in double quotes.
        if (known == m_families.cend())
            known = m_families.insert(family, fontFamilies(family).toHtmlEscaped().toUtf8());
        m_out.append(" font-family=\"").append(*known).append("\" font-size=\"");
        // A pixel size of -1 means that the font was set in points, 72 to the inch: 9 points at 96
        // dpi give 12.
        if (font.pixelSize() == -1)
            appendNumber(m_out, font.pointSizeF() * m_dpi / 72);
        else
            m_out.append(QByteArray::number(font.pixelSize()));
        // QFont's weights use the scale of CSS, 400 for normal and 700 for bold, so the number
        // goes out as it is. An oblique font counts as italic here.
        m_out.append("\" font-weight=\"").append(QByteArray::number(font.weight()));
        m_out.append("\" font-style=\"").append(font.italic() ? "italic" : "normal").append('"');
    }

    int m_dpi;
    QSizeF m_millimetres;
    QRectF m_viewBox;
    QString m_title;
    QString m_description;
    QByteArray m_out;
    // True from the first updateState() of a drawing on, when there is a state's group to close.
    bool m_inGroup = false;
    // The pen of the current state, set by appendPen.
    QPen m_pen;
    // Every group and text names its font again; the families are worked out once for each.
    QHash<QString, QByteArray> m_families;
};

// The pixels and dpi answer metric(), while the size and coordinates written to the file come from
// the millimetres and the viewBox. Nothing here compares the two, so the caller has to pass values
// that agree.
SvgWriter::SvgWriter(QSize pixels, int dpi, QSizeF millimetres, QRectF viewBox, QString title,
                     QString description)
    : m_pixels(pixels)
    , m_dpi(dpi)
    , m_engine(std::make_unique<SvgPaintEngine>(dpi, millimetres, viewBox, std::move(title),
                                                std::move(description))) {}

// Defined here, where SvgPaintEngine is a complete type, as unique_ptr needs one to delete the
// engine.
SvgWriter::~SvgWriter() = default;

QPaintEngine* SvgWriter::paintEngine() const {
    // The writer keeps ownership, so it has to outlive any painter that is active on it.
    return m_engine.get();
}

QByteArray SvgWriter::data() const {
    // Ask for this after the painter has ended; before that the closing tags are not there.
    return m_engine->data();
}

int SvgWriter::metric(PaintDeviceMetric metric) const {
    switch (metric) {
    case PdmWidth:
        return m_pixels.width();
    case PdmHeight:
        return m_pixels.height();
    case PdmWidthMM:
        // Worked out from pixels and dpi, 25.4 mm to the inch, and rounded to whole millimetres:
        // 960 pixels at 96 dpi are 254 mm. The exact size given to the engine is not used here.
        return qRound(m_pixels.width() * 25.4 / m_dpi);
    case PdmHeightMM:
        return qRound(m_pixels.height() * 25.4 / m_dpi);
    case PdmNumColors:
        // Stands for no limit on the number of colours.
        return INT_MAX;
    case PdmDepth:
        return 32;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        // Logical and physical resolution are the same, so fonts and lengths are laid out at the
        // one dpi that the engine also uses for point sizes.
        return m_dpi;
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        // Qt expects this ratio multiplied by its fixed scale, so a ratio of 1 is the scale
        // itself.
        return static_cast<int>(devicePixelRatioFScale());
    }
    return 0;
}
