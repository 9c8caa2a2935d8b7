// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "output/SvgWriter.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>
#include <QTest>
#include <QXmlStreamReader>

#include <functional>

namespace {

// Draws into an SvgWriter through QPainter and judges the bytes it returns in two ways. The shape
// tests render the file with QSvgRenderer and compare it, pixel by pixel, with the same scene
// painted straight onto a QImage. The text and page tests read it back as XML and look at its
// elements, texts and attributes. A drawing is passed around as a function that takes a painter,
// so one scene can go to both targets, and both use this one size.
constexpr QSize pictureSize(200, 150);

// The painter has to end before data() is read. Left to its destructor, it would end only after
// the return value had been evaluated, and the drawing might not be complete by then.
QByteArray svgOf(const std::function<void(QPainter&)>& paint, const QString& title = {}) {
    // The size in millimetres follows from the other two: 200 pixels at 96 to the inch are 200 /
    // 96 * 25.4 = 52.92 mm, and 150 pixels are 39.69 mm.
    SvgWriter svg(pictureSize, 96, QSizeF(52.92, 39.69), QRectF(QPointF(0, 0), pictureSize), title,
                  QStringLiteral("a test"));
    QPainter painter(&svg);
    paint(painter);
    painter.end();
    return svg.data();
}

// A new QImage holds undefined pixels, so it is filled first, with the same white that painted()
// starts from. render() without bounds fits the picture to the whole image, which has the
// drawing's own size, so pixels line up one to one.
QImage rendered(const QByteArray& svg) {
    QImage image(pictureSize, QImage::Format_RGB32);
    image.fill(Qt::white);
    QSvgRenderer renderer(svg);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

QImage painted(const std::function<void(QPainter&)>& paint) {
    QImage image(pictureSize, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    paint(painter);
    return image;
}

// The share of pixels whose grey differs by more than a quarter of the range.
double differing(const QImage& a, const QImage& b) {
    // Only a's size is walked, so b must be at least as large. The comparison is strict: a
    // difference of exactly 64 does not count.
    qint64 count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x)
            count += std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y))) > 64 ? 1 : 0;
    }
    return double(count) / (qint64(a.width()) * a.height());
}

// The elements stand in document order, and error stays empty for a well-formed file.
struct Parsed {
    QStringList elements;
    QStringList texts;
    QString title;
    QString error;
};

Parsed parse(const QByteArray& svg) {
    Parsed parsed;
    QXmlStreamReader xml(svg);
    // atEnd() also turns true on an error, so a malformed file ends the loop and is told apart by
    // hasError() afterwards.
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        // The name is taken before readElementText() moves the reader on to the end tag. That call
        // also raises an error on a child element, so markup that slips into a text or title shows
        // up as a parse error.
        parsed.elements.append(xml.name().toString());
        if (xml.name() == u"text")
            parsed.texts.append(xml.readElementText());
        else if (xml.name() == u"title")
            parsed.title = xml.readElementText();
    }
    if (xml.hasError())
        parsed.error = xml.errorString();
    return parsed;
}

using Scene = std::function<void(QPainter&)>;

} // namespace

class tst_SvgWriter : public QObject {
    Q_OBJECT

private slots:
    // What Qt's own renderer draws from the file is what the painter drew on pixels.
    void shapesLookAsPainted_data() {
        // A column accepts only its exact type, which is why the rows wrap each lambda in Scene().
        QTest::addColumn<Scene>("scene");
        // Qt measures dash patterns in pen widths, so the two widths also test that the dash
        // lengths are scaled.
        const auto dashed = [](QPainter& p) {
            p.setPen(QPen(Qt::black, 4, Qt::DashLine, Qt::FlatCap));
            p.drawLine(QPointF(10, 20), QPointF(190, 20));
            p.setPen(QPen(Qt::blue, 6, Qt::DotLine, Qt::RoundCap));
            p.drawLine(QPointF(10, 60), QPointF(190, 120));
        };
        const auto curves = [](QPainter& p) {
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(QPen(Qt::darkGreen, 5, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
            p.setBrush(QColor(255, 200, 0));
            p.drawRoundedRect(QRectF(20, 20, 160, 110), 30, 30);
            p.drawEllipse(QRectF(60, 50, 80, 50));
        };
        // The star crosses itself, so the odd-even rule leaves its centre empty where a winding
        // fill would not. The half-transparent band then crosses red, white and that hole.
        const auto polygons = [](QPainter& p) {
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::red);
            const QPolygonF star{QPointF(100, 10), QPointF(130, 140), QPointF(20, 50),
                                 QPointF(180, 50), QPointF(70, 140)};
            p.drawPolygon(star, Qt::OddEvenFill);
            p.setBrush(QColor(0, 0, 255, 128));
            p.drawRect(QRectF(0, 70, 200, 40));
        };
        // The last transform applies first: a shape is scaled, then turned, then moved. The second
        // fill covers 40 by 20 pixels, 200 of them already black, so losing its opacity would
        // change about 600 of 30000 pixels, or 2 %, which is over the limit of 1 %.
        const auto transformed = [](QPainter& p) {
            p.translate(100, 75);
            p.rotate(30);
            p.scale(2, 0.5);
            p.fillRect(QRectF(-30, -40, 60, 80), Qt::black);
            p.setOpacity(0.5);
            p.fillRect(QRectF(-45, -20, 20, 40), Qt::black);
        };
        // Each cell grows to 20 by 20 pixels. Red has a grey of 87 against 0 for black, so swapped
        // cells pass the threshold of 64 and are counted.
        const auto picture = [](QPainter& p) {
            QImage image(8, 6, QImage::Format_RGB32);
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x)
                    image.setPixel(x, y, (x + y) % 2 ? qRgb(0, 0, 0) : qRgb(255, 0, 0));
            }
            p.drawImage(QRectF(20, 15, 160, 120), image);
        };
        // clang-format off
        QTest::newRow("dashed and dotted lines") << Scene(dashed);
        QTest::newRow("curves with a fill and a mitred pen") << Scene(curves);
        QTest::newRow("an odd-even polygon and a translucent fill") << Scene(polygons);
        QTest::newRow("a rotated, scaled fill and opacity") << Scene(transformed);
        QTest::newRow("an image") << Scene(picture);
        // clang-format on
    }

    void shapesLookAsPainted() {
        QFETCH(Scene, scene);
        const QByteArray svg = svgOf(scene);
        // Checked before the pixels, so that a malformed file is reported by its XML error and not
        // as a difference in the picture.
        QVERIFY2(parse(svg).error.isEmpty(), qPrintable(parse(svg).error));
        const double share = differing(painted(scene), rendered(svg));
        QVERIFY2(share < 0.01, qPrintable(QString::number(share)));
    }

    // A text or a title that holds markup, or characters that XML forbids, gives a file that
    // parses, whose only elements are the drawing's own and whose text is the text as given,
    // less the forbidden characters.
    void textsStayText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        // clang-format off
        QTest::newRow("plain") << "Order Processing" << "Order Processing";
        QTest::newRow("markup") << "</text><script>alert()</script><text>" << "</text><script>alert()</script><text>";
        QTest::newRow("an ampersand and quotes") << "R&D \"q\" 'a' &amp;" << "R&D \"q\" 'a' &amp;";
        QTest::newRow("a comment and CDATA end") << "]]><!-- x --><![CDATA[" << "]]><!-- x --><![CDATA[";
        // The escape and the bell each turn into a space, so two spaces stand before "Plant" in
        // the expected text.
        QTest::newRow("an escape and a bell") << "\x1b]0;OWNED\x07 Plant" << " ]0;OWNED  Plant";
        QTest::newRow("U+FFFE and U+FFFF") << "x\ufffey\uffffz" << "x\ufffdy\ufffdz";
        // The literal is in two parts because a hex escape takes in all hex digits that follow,
        // and "b" is one. The lone surrogate is expected back as U+FFFD.
        QTest::newRow("half a character") << QString::fromUtf16(u"a\xd800" u"b", 3) << "a\ufffdb";
        // clang-format on
    }

    void textsStayText() {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        // The same string goes in as title and as drawn text, so one file tests both places.
        const QByteArray svg = svgOf(
            [&](QPainter& p) {
                p.setFont(QFont(QStringLiteral("Liberation Sans"), 10));
                p.drawText(QPointF(10, 50), text);
            },
            text);
        const Parsed parsed = parse(svg);
        QVERIFY2(parsed.error.isEmpty(), qPrintable(parsed.error));
        const QStringList own{QStringLiteral("svg"),  QStringLiteral("title"),
                              QStringLiteral("desc"), QStringLiteral("defs"),
                              QStringLiteral("g"),    QStringLiteral("text")};
        for (const QString& element : parsed.elements)
            QVERIFY2(own.contains(element), qPrintable(element));
        QCOMPARE(parsed.title, shown);
        // Without this, a file with no text at all would pass the character loop below.
        QVERIFY(!parsed.texts.isEmpty());
        // Joined, so a text written as several elements still compares as one.
        const QString drawn = parsed.texts.join(QString());
        for (const QChar c : drawn)
            QVERIFY2(c.unicode() >= 0x20 && !c.isSurrogate() && c.unicode() < 0xfffe,
                     qPrintable(QString::number(c.unicode(), 16)));
        // Qt's layout may show a control character its own way; the rest is kept as given.
        if (shown == text)
            QCOMPARE(drawn, shown);
    }

    // The page keeps its size in millimetres beside the view box, and the fonts fall back to
    // the family that shares their metrics, then to a generic family.
    void pageAndFonts() {
        const QByteArray svg = svgOf([](QPainter& p) {
            QFont font;
            font.setFamilies({QStringLiteral("Liberation Sans")});
            // Set in pixels, the size needs no conversion by resolution and is expected unchanged
            // as 20 in the file.
            font.setPixelSize(20);
            p.setFont(font);
            p.drawText(QPointF(10, 50), QStringLiteral("Plant"));
        });
        QXmlStreamReader xml(svg);
        QVERIFY(xml.readNextStartElement());
        QCOMPARE(xml.name(), u"svg");
        QCOMPARE(xml.attributes().value(QLatin1String("width")).toString(),
                 QStringLiteral("52.92mm"));
        QCOMPARE(xml.attributes().value(QLatin1String("height")).toString(),
                 QStringLiteral("39.69mm"));
        QCOMPARE(xml.attributes().value(QLatin1String("viewBox")).toString(),
                 QStringLiteral("0 0 200 150"));
        QVERIFY(!svg.contains("vector-effect"));
        QVERIFY(svg.contains("font-family=\"'Liberation Sans', 'Arial', 'Helvetica', sans-serif\" "
                             "font-size=\"20\""));
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so moc's output has to be included after it.
QTEST_MAIN(tst_SvgWriter)
#include "tst_svgwriter.moc"
