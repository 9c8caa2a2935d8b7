// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/DiagramRecord.h"
#include "support/Pictures.h"
#include "support/TestSupport.h"

#include "diagram/DiagramCanvas.h"
#include "diagram/DiagramWindow.h"
#include "shell/Twips.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QTest>

#include <algorithm>
#include <memory>

namespace {

int px(int twips) {
    return Twips::toPixels(twips);
}

QRgb rgb(SystemColor color) {
    return systemColor(color).rgb();
}

// The pixel rectangle of a canvas element, from its design.
QRect pixelRect(const CanvasElementDesign& e) {
    return Twips::toPixels(e.left, e.top, e.width, e.height);
}

// Pixels of a rectangle that are neither of the two given colours: the ink of text.
int inkIn(const QImage& image, const QRect& rect, QRgb background, QRgb border) {
    int ink = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const QRgb c = image.pixel(x, y);
            if (c != background && c != border)
                ++ink;
        }
    }
    return ink;
}

// The columns between which ink lies in a rectangle, or an empty range.
std::pair<int, int> inkColumns(const QImage& image, const QRect& rect, QRgb background,
                               QRgb border) {
    int first = -1, last = -1;
    for (int x = rect.left(); x <= rect.right(); ++x) {
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            const QRgb c = image.pixel(x, y);
            if (c != background && c != border) {
                if (first < 0)
                    first = x;
                last = x;
                break;
            }
        }
    }
    return {first, last};
}

// The first row of a picture that holds ink (a pixel not of the background), or -1.
int firstInkRow(const QImage& picture, QRgb background) {
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (picture.pixel(x, y) != background)
                return y;
        }
    }
    return -1;
}

// A picture of a line of text moved up or down so that its ink starts on the same row as the
// ink of `other`, the rows it leaves filled with the background. Left and right stay put.
QImage inkMovedToRowOf(const QImage& picture, const QImage& other, QRgb background) {
    QImage moved(picture.size(), picture.format());
    moved.fill(background);
    QPainter painter(&moved);
    painter.drawImage(QPoint(0, firstInkRow(other, background) - firstInkRow(picture, background)),
                      picture);
    return moved;
}

// The height of one caption line, in twips.
qreal lineHeight(const FontSpec& font) {
    return QFontMetricsF(CaptionSetter::font(font)).height();
}

// A diagram window populated from the record as it stands, shown and painted.
class Shown {
public:
    Shown() {
        form = qobject_cast<DiagramWindow*>(program.forms().show(WindowName::frmDiagram));
        QVERIFY(form);
    }
    ~Shown() { program.forms().unloadAll(); }

    QImage image() const { return form->canvas().grab().toImage(); }
    const CanvasElementDesign& design(const char* name) const {
        return *form->canvas().model().design(QString::fromLatin1(name));
    }

    ProgramUnderTest program;
    DiagramWindow* form = nullptr;
};

void emptyDataFlows() {
    for (int k = 1; k <= 6; ++k) {
        dataFlowField(true, k)->clear();
        dataFlowField(false, k)->clear();
    }
}

} // namespace

// The drawing as it comes out on the screen: the overlaps that the stacking order decides, the
// caption rule, and captions drawn as the plain text they are.
class tst_DiagramPaint : public QObject {
    Q_OBJECT
private slots:
    void cleanup() {
        QCOMPARE(liveTopLevelWindows(), 0);
        resetTemplateRecord();
    }

    // No label hides a line: the left separator runs on past every input data flow, and each
    // flow's text keeps a clear gap to its right.
    void leftSeparatorRunsPastEveryInputDataFlow_data() {
        QTest::addColumn<QString>("count");
        QTest::newRow("1") << "1";
        QTest::newRow("3") << "3";
        QTest::newRow("6") << "6";
    }
    void leftSeparatorRunsPastEveryInputDataFlow() {
        QFETCH(QString, count);
        fillTemplate(count, QStringLiteral("6"));
        Shown diagram;
        const QImage image = diagram.image();
        const CanvasElementDesign& line2 = diagram.design("Line2");
        const QRgb face = rgb(SystemColor::ButtonFace);
        const int x = px(line2.x1);
        for (int k = 1; k <= 6; ++k) {
            const QByteArray name = "lblInputDataFlow" + QByteArray::number(k);
            const CanvasElementDesign& label = diagram.design(name.constData());
            const QRect rect = pixelRect(label);
            for (int y = rect.top(); y <= rect.bottom(); ++y) {
                QVERIFY2(image.pixel(x, y) == rgb(SystemColor::WindowText), name.constData());
                for (int gap = 1; gap <= 2; ++gap) {
                    QVERIFY2(image.pixel(x - gap, y) == face, name.constData());
                    QVERIFY2(image.pixel(x + gap, y) == face, name.constData());
                }
            }
            if (diagram.form->canvas().model().isVisible(QString::fromLatin1(name)))
                QVERIFY2(inkIn(image, rect.adjusted(x - rect.left() + 3, 0, 0, 0), face,
                               rgb(SystemColor::WindowText)) > 0,
                         name.constData());
        }
    }

    void rightSeparatorRunsOverEveryOutputDataFlow() {
        fillTemplate(QStringLiteral("6"), QStringLiteral("6"));
        emptyDataFlows();
        Shown diagram;
        const QImage image = diagram.image();
        const int x = px(diagram.design("Line3").x1);
        for (int k = 1; k <= 6; ++k) {
            const QByteArray name = "lblOutputDataFlow" + QByteArray::number(k);
            const CanvasElementDesign& label = diagram.design(name.constData());
            QVERIFY(diagram.form->canvas().model().isVisible(QString::fromLatin1(name)));
            for (int y = px(label.top); y < px(label.top + label.height); ++y)
                QVERIFY2(image.pixel(x, y) == rgb(SystemColor::WindowText), name.constData());
        }
    }

    void jogsAreDrawnOverTheDataFlowLabels_data() {
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("jog");
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("jogShown");
        QTest::newRow("L1b over flow 2") << "5"
                                         << "L1b"
                                         << "lblInputDataFlow2" << true;
        QTest::newRow("L1b hidden with three") << "3"
                                               << "L1b"
                                               << "lblInputDataFlow2" << false;
        QTest::newRow("L4b over flow 4") << "2"
                                         << "L4b"
                                         << "lblInputDataFlow4" << true;
        QTest::newRow("L5b over flow 5") << "4"
                                         << "L5b"
                                         << "lblInputDataFlow5" << true;
        QTest::newRow("L6b over flow 5") << "6"
                                         << "L6b"
                                         << "lblInputDataFlow5" << true;
        QTest::newRow("L6b over flow 6") << "6"
                                         << "L6b"
                                         << "lblInputDataFlow6" << true;
    }
    void jogsAreDrawnOverTheDataFlowLabels() {
        QFETCH(QString, count);
        QFETCH(QString, jog);
        QFETCH(QString, label);
        QFETCH(bool, jogShown);
        fillTemplate(count, QStringLiteral("1"));
        emptyDataFlows();
        Shown diagram;
        const DiagramCanvasModel& model = diagram.form->canvas().model();
        QVERIFY(model.isVisible(label));
        const CanvasElementDesign& j = *model.design(jog);
        const CanvasElementDesign& l = *model.design(label);
        const QImage image = diagram.image();
        const QRgb expected =
            jogShown ? rgb(SystemColor::WindowText) : rgb(SystemColor::ButtonFace);
        for (int y = px(l.top); y < px(l.top + l.height); ++y)
            QCOMPARE(image.pixel(px(j.x1), y), expected);
    }

    void systemNameIsDrawnOverTheShape() {
        fillTemplate(QStringLiteral("1"), QStringLiteral("1"));
        TemplateRecord::current().SystemName = QStringLiteral("MMMM MMMM");
        Shown diagram;
        const QImage image = diagram.image();
        const CanvasElementDesign& shape = diagram.design("shpSystemName");
        const CanvasElementDesign& label = diagram.design("lblSystemName");
        const QRgb fill = rgb(SystemColor::ActiveBorder);
        QVERIFY(inkIn(image, pixelRect(label), fill, fill) > 50);
        // The shape shows around the label: its fill inside, its border on its edge.
        QCOMPARE(image.pixel(px(shape.left + 60), px(shape.top + shape.height / 2)), fill);
        QCOMPARE(image.pixel(px(shape.left), px(shape.top + shape.height / 2)),
                 rgb(SystemColor::WindowFrame));
    }

    void entityNameTooLongForTheBoxIsSetSmaller() {
        fillTemplate(QStringLiteral("1"), QStringLiteral("1"));
        // Three words, each too wide to share a line at the designed size: the third line would
        // fall below the box, so the caption is set smaller until all three lines fit.
        TemplateRecord::current().InputEntity1 = QStringLiteral("Mmmmmm Mmmmmm Mmmmmm");
        Shown diagram;
        const CanvasElementDesign& box = diagram.design("lblInput3");
        QVERIFY(3 * lineHeight(*box.font) > box.height);
        const CaptionFit fit = diagram.form->canvas().captionFit(QStringLiteral("lblInput3"));
        QVERIFY(fit.points < box.font->points);
        QVERIFY(!fit.elided);
        QCOMPARE(fit.lines.size(), size_t(3));
        const QImage image = diagram.image();
        const QRgb white = rgb(SystemColor::WindowBackground);
        const QRgb text = rgb(SystemColor::WindowText);
        const QRect inner = pixelRect(box).adjusted(1, 1, -1, -1);
        for (const CaptionLine& line : fit.lines) {
            const QRect band = Twips::toPixels(int(line.rect.left()), int(line.rect.top()),
                                               int(line.rect.width()), int(line.rect.height()))
                                   .intersected(inner);
            QVERIFY(inkIn(image, band, white, white) > 0);
        }
        // The box kept its size.
        QCOMPARE(image.pixel(inner.left() - 1, inner.bottom()), text);
        QCOMPARE(image.pixel(inner.right() + 1, inner.bottom()), text);
        QCOMPARE(image.pixel(inner.left(), inner.bottom() + 1), text);
    }

    // A word too wide for the box at the floor size, at its narrowest, breaks between two
    // letters with a hyphen, and no line runs into the border.
    void wordTooWideAtTheFloorBreaksWithAHyphen() {
        fillTemplate(QStringLiteral("1"), QStringLiteral("1"));
        TemplateRecord::current().InputEntity1 = QString(20, QLatin1Char('W'));
        Shown diagram;
        const CaptionFit fit = diagram.form->canvas().captionFit(QStringLiteral("lblInput3"));
        QVERIFY(fit.lines.size() >= 2);
        QVERIFY(!fit.elided);
        QString shown;
        for (const CaptionLine& line : fit.lines) {
            shown += line.text;
            QCOMPARE(line.hyphen, &line != &fit.lines.back());
        }
        QCOMPARE(shown, TemplateRecord::current().InputEntity1);
        const CanvasElementDesign& box = diagram.design("lblInput3");
        const QImage image = diagram.image();
        const QRgb white = rgb(SystemColor::WindowBackground);
        const QRgb text = rgb(SystemColor::WindowText);
        const QRect outer = pixelRect(box);
        const QRect inner = outer.adjusted(1, 1, -1, -1);
        for (const CaptionLine& line : fit.lines) {
            const QRect band = Twips::toPixels(int(line.rect.left()), int(line.rect.top()),
                                               int(line.rect.width()), int(line.rect.height()))
                                   .intersected(inner);
            const auto [first, last] = inkColumns(image, band, white, text);
            QVERIFY(first >= 0);
            QVERIFY2(first > outer.left() + 1 && last < outer.right() - 1,
                     qPrintable(QStringLiteral("ink from %1 to %2").arg(first).arg(last)));
        }
        for (int y = outer.top(); y <= outer.bottom(); ++y)
            QCOMPARE(image.pixel(outer.right(), y), text);
    }

    void dataFlowShowsOnlyItsFirstLine() {
        fillTemplate(QStringLiteral("1"), QStringLiteral("1"));
        TemplateRecord::current().InputDataFlow1 =
            QStringLiteral("many short words that never fit");
        Shown diagram;
        const CanvasElementDesign& label = diagram.design("lblInputDataFlow3");
        const CanvasElementDesign& run = diagram.design("L3a");
        const QImage image = diagram.image();
        const QRgb face = rgb(SystemColor::ButtonFace);
        const QRect rect = pixelRect(label);
        QVERIFY(inkIn(image, rect, face, face) > 0);
        // Between the label and its arrow there is nothing: the label never grows.
        const QRect below(rect.left(), rect.bottom() + 1, rect.width(),
                          px(run.y1) - rect.bottom() - 1);
        QCOMPARE(inkIn(image, below, face, rgb(SystemColor::WindowText)), 0);
    }

    void captionsAreDrawnAsPlainText_data() {
        QTest::addColumn<QString>("caption");
        QTest::newRow("bold markup") << "<b>x</b>";
        QTest::newRow("image markup") << "<img src=x>";
        QTest::newRow("mnemonic") << "&Back";
        QTest::newRow("entity") << "&amp;";
    }
    void captionsAreDrawnAsPlainText() {
        QFETCH(QString, caption);
        fillTemplate(QStringLiteral("1"), QStringLiteral("1"));
        TemplateRecord::current().InputEntity1 = caption;
        Shown diagram;
        const CanvasElementDesign& box = diagram.design("lblInput3");
        const QImage image = diagram.image();
        const QRgb white = rgb(SystemColor::WindowBackground);
        const QRgb text = rgb(SystemColor::WindowText);
        const QRect inner = pixelRect(box).adjusted(1, 1, -1, -1);
        const auto [first, last] = inkColumns(image, inner, white, text);
        // The ink is as wide as every character of the caption set in the box's font.
        const QFontMetricsF metrics(CaptionSetter::font(*box.font));
        const qreal literal = metrics.horizontalAdvance(caption) * Twips::designDpi() / 1440;
        QVERIFY2(
            std::abs((last - first + 1) - literal) <= 3,
            qPrintable(QStringLiteral("ink %1 px, text %2 px").arg(last - first + 1).arg(literal)));
        // Plain text has no second line to show, as a picture or a paragraph would need: its
        // ink is no taller than one line.
        int top = -1, bottom = -1;
        for (int y = inner.top(); y <= inner.bottom(); ++y) {
            if (inkIn(image, QRect(inner.left(), y, inner.width(), 1), white, text) > 0) {
                top = top < 0 ? y : top;
                bottom = y;
            }
        }
        QVERIFY(top >= 0);
        QVERIFY2(bottom - top + 1 <= metrics.height() * Twips::designDpi() / Twips::perInch,
                 qPrintable(QStringLiteral("ink rows %1 to %2").arg(top).arg(bottom)));
    }

    void controlCharactersLayOutAsBlanks_data() {
        QTest::addColumn<QString>("caption");
        QTest::newRow("line feed") << "Tank\nPump";
        QTest::newRow("carriage return") << "Tank\rPump";
        QTest::newRow("tab") << "Tank\tPump";
        QTest::newRow("line separator") << QString::fromUtf16(u"Tank\u2028Pump");
        QTest::newRow("paragraph separator") << QString::fromUtf16(u"Tank\u2029Pump");
    }
    void controlCharactersLayOutAsBlanks() {
        QFETCH(QString, caption);
        fillTemplate(QStringLiteral("2"), QStringLiteral("1"));
        TemplateRecord::current().InputEntity1 = caption;
        TemplateRecord::current().InputEntity2 = QStringLiteral("Tank Pump");
        Shown diagram;
        const QImage image = diagram.image();
        const QRect withControl = pixelRect(diagram.design("lblInput3"));
        const QRect withBlank = pixelRect(diagram.design("lblInput4"));
        QCOMPARE(withControl.size(), withBlank.size());
        QCOMPARE(image.copy(withControl), image.copy(withBlank));
    }

    // A format character does what it does in a text box: a soft hyphen that breaks no line and
    // a direction mark show nothing, an override turns the text after it around.
    void formatCharactersLayOutAsInATextBox_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("readsAs");
        // clang-format off
        QTest::newRow("soft hyphen") << QString::fromUtf16(u"Sen\u00adsor") << "Sensor";
        QTest::newRow("left-to-right mark") << QString::fromUtf16(u"Tank\u200ePump") << "TankPump";
        QTest::newRow("right-to-left override") << QString::fromUtf16(u"abc\u202edef") << "abcfed";
        QTest::newRow("word joiner") << QString::fromUtf16(u"Tank\u2060Pump") << "TankPump";
        // clang-format on
    }
    void formatCharactersLayOutAsInATextBox() {
        QFETCH(QString, caption);
        QFETCH(QString, readsAs);
        fillTemplate(QStringLiteral("2"), QStringLiteral("1"));
        TemplateRecord::current().InputEntity1 = caption;
        TemplateRecord::current().InputEntity2 = readsAs;
        Shown diagram;
        // One line each: nothing breaks at the format character.
        for (const char* label : {"lblInput3", "lblInput4"}) {
            const CaptionFit fit = diagram.form->canvas().captionFit(QString::fromLatin1(label));
            QVERIFY2(fit.lines.size() == 1, label);
            QVERIFY2(!fit.elided, label);
        }
        const QImage image = diagram.image();
        const QRgb white = rgb(SystemColor::WindowBackground);
        const QImage withFormat =
            image.copy(pixelRect(diagram.design("lblInput3")).adjusted(1, 1, -1, -1));
        const QImage plain =
            image.copy(pixelRect(diagram.design("lblInput4")).adjusted(1, 1, -1, -1));
        QVERIFY(firstInkRow(plain, white) >= 0);
        QVERIFY(firstInkRow(withFormat, white) >= 0);
        // The same letters in the same order and places across the box, and nothing drawn for
        // the format character. Where the main font lacks it, the character is shaped with a
        // fallback font, whose ascent can lower the whole line, as in the text box; which font
        // that is depends on the fonts installed, so the line's height in its box is left out.
        QVERIFY(sameUpToAPixel(inkMovedToRowOf(withFormat, plain, white), plain));
    }

    void linesStayOnePixelAtDoubleDensity() {
        fillTemplate(QStringLiteral("1"), QStringLiteral("1"));
        Shown diagram;
        const DiagramCanvas& canvas = diagram.form->canvas();
        QImage image(canvas.size() * 2, QImage::Format_RGB32);
        image.setDevicePixelRatio(2);
        const_cast<DiagramCanvas&>(canvas).render(&image);
        const CanvasElementDesign& line2 = diagram.design("Line2");
        const int x = 2 * px(line2.x1);
        const int y = 2 * px(7800);
        QCOMPARE(image.pixel(x, y), rgb(SystemColor::WindowText));
        QCOMPARE(image.pixel(x - 1, y), rgb(SystemColor::ButtonFace));
        QCOMPARE(image.pixel(x + 1, y), rgb(SystemColor::ButtonFace));
    }

    // A repaint of part of the canvas, such as the band that a button hidden for a print
    // leaves, shows there what a paint of the whole canvas shows, at either density. The part
    // is in hundredths of the canvas, or a button's place.
    void partOfTheCanvasPaintsAsTheWhole_data() {
        QTest::addColumn<QRect>("part");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("density");
        // clang-format off
        QTest::newRow("Print's place") << QRect() << "cmdPrint" << 1;
        QTest::newRow("Back's place, double density") << QRect() << "cmdBack" << 2;
        QTest::newRow("the band under the buttons") << QRect(0, 86, 100, 14) << "" << 1;
        QTest::newRow("across the system's corner") << QRect(38, 30, 8, 8) << "" << 1;
        QTest::newRow("a thin column through every row") << QRect(27, 0, 1, 100) << "" << 1;
        QTest::newRow("a thin row through every column") << QRect(0, 33, 100, 1) << "" << 2;
        QTest::newRow("one pixel") << QRect(61, 47, 0, 0) << "" << 1;
        // clang-format on
    }

    void partOfTheCanvasPaintsAsTheWhole() {
        QFETCH(QRect, part);
        QFETCH(QString, button);
        QFETCH(int, density);
        fillTemplate(QStringLiteral("6"), QStringLiteral("6"));
        TemplateRecord::current().InputEntity1 = QStringLiteral("Mmmmmm Mmmmmm Mmmmmm");
        Shown diagram;
        auto& canvas = diagram.form->canvas();
        const QSize size = canvas.size();
        QRect rect = button.isEmpty()
                         ? QRect(size.width() * part.x() / 100, size.height() * part.y() / 100,
                                 std::max(1, size.width() * part.width() / 100),
                                 std::max(1, size.height() * part.height() / 100))
                         : diagram.form->element(button)->geometry();
        rect &= canvas.rect();
        QVERIFY(!rect.isEmpty());
        auto paint = [&](const QRegion& region) {
            QImage image(size * density, QImage::Format_RGB32);
            image.setDevicePixelRatio(density);
            image.fill(Qt::magenta);
            // The part lands where it lies on the canvas.
            canvas.render(&image, region.boundingRect().topLeft(), region);
            return image;
        };
        const QImage whole = paint(QRegion(canvas.rect()));
        const QImage partly = paint(QRegion(rect));
        const QRect pixels(rect.topLeft() * density, rect.size() * density);
        QCOMPARE(partly.copy(pixels), whole.copy(pixels));
    }
};

QTEST_MAIN(tst_DiagramPaint)
#include "tst_diagrampaint.moc"
