// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

// The diagram's geometry read from the drawing itself, for a table of diagrams from one entity
// a side to six, at every limit and in many scripts: no line runs through text (the painter's
// own lines and runs of text, recorded as drawn), every arrow meets the boxes it joins (the
// pixels at 1x and 2x), every name stands centred in its box by its ink, each column's names
// share one size, and no word breaks that the floor size would keep whole.

#include "support/DiagramRecord.h"
#include "support/PaintRecorder.h"
#include "support/PrintedWords.h"
#include "support/TestSupport.h"

#include "diagram/CaptionSetter.h"
#include "diagram/DiagramCanvas.h"
#include "diagram/DiagramGeometry.h"
#include "diagram/DiagramPopulation.h"
#include "diagram/DiagramSlots.h"
#include "output/PageLayout.h"
#include "record/TemplateRecord.h"
#include "shell/Twips.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>

namespace {

// A diagram's names: the system's three, then each side's entities and data flows.
struct Names {
    QString system, interface, maintenance;
    QString inputCount, outputCount;
    QStringList inputs, inputFlows, outputs, outputFlows;
};

TemplateRecord recordOf(const Names& n) {
    TemplateRecord r;
    r.SystemName = n.system;
    r.InterfaceName = n.interface;
    r.MaintName = n.maintenance;
    r.InputCount = n.inputCount;
    r.OutputCount = n.outputCount;
    for (int k = 1; k <= 6; ++k) {
        r.*rowMember(WindowName::frmQA2, FieldKind::Entity, k) = n.inputs.value(k - 1);
        r.*rowMember(WindowName::frmQA2, FieldKind::DataFlow, k) = n.inputFlows.value(k - 1);
        r.*rowMember(WindowName::frmQA3, FieldKind::Entity, k) = n.outputs.value(k - 1);
        r.*rowMember(WindowName::frmQA3, FieldKind::DataFlow, k) = n.outputFlows.value(k - 1);
    }
    return r;
}

QStringList six(const QString& text) {
    return QStringList(6, text);
}

QStringList u(std::initializer_list<const char16_t*> texts) {
    QStringList list;
    for (const char16_t* text : texts)
        list.append(QString::fromUtf16(text));
    return list;
}

// The diagrams of the table, by name.
TemplateRecord diagram(const QString& name) {
    if (name == QLatin1String("1/1"))
        return recordOf({"Plant Control",
                         "Operator Desk",
                         "Self Test",
                         "1",
                         "1",
                         {"Sensor"},
                         {"Reading"},
                         {"Valve"},
                         {"Setting"}});
    if (name == QLatin1String("6/6 realistic"))
        return recordOf(
            {"City Operations Control Centre",
             QString::fromUtf16(u"\u00dcberwachungszentrale"),
             "Self Test and Logs",
             "6",
             "6",
             u({u"Wetterstation S\u00fcd", u"Camera Array", u"Card Readers",
                u"\u0391\u03b9\u03c3\u03b8\u03b7\u03c4\u03ae\u03c1\u03b1\u03c2",
                u"\u0645\u062d\u0637\u0629 \u0627\u0644\u0637\u0642\u0633",
                u"\u4ea4\u901a\u4f20\u611f\u5668\u7f51\u7edc"}),
             u({u"Rain and Wind Data", u"Messwerte \u00d6lstand", u"Card Transactions",
                u"\u039c\u03b5\u03c4\u03c1\u03ae\u03c3\u03b5\u03b9\u03c2",
                u"\u0628\u064a\u0627\u0646\u0627\u062a", u"\u8f66\u6d41\u91cf\u6570\u636e"}),
             u({u"Verkehrsleitzentrale", u"Library", u"Traffic", u"Weather",
                u"Supercalifragilistic", u"\u57ce\u5e02\u7ba1\u7406\u4e2d\u5fc3"}),
             {"Occupancy Readings", "Loan Notices", "Signal Timing", "Storm Warnings", "Status",
              "Daily Reports"}});
    if (name == QLatin1String("6/6 at every limit"))
        return recordOf({QString(40, u'W'), QString(25, u'W'), QString(25, u'W'), "6", "6",
                         six(QString(20, u'W')), six(QString(20, u'W')), six(QString(20, u'W')),
                         six(QString(20, u'W'))});
    if (name == QLatin1String("6/6 many words"))
        return recordOf({"Regional Water Supply Network Monitoring", "Counter Staff Terminal",
                         "Nightly Self Test Runs", "6", "6", six("Front Desk Terminals"),
                         six("Card Data and Stock"), six("Accounts Office Desk"),
                         six("Weekly Report Digest")});
    if (name == QLatin1String("6/6 every script"))
        return recordOf(
            {QString::fromUtf16(u"\u0421\u0438\u0441\u0442\u0435\u043c\u0430 \u0443\u043f\u0440"
                                u"\u0430\u0432\u043b\u0435\u043d\u0438\u044f"),
             QString::fromUtf16(u"\u5728\u5eab\u7ba1\u7406\u30b7\u30b9\u30c6\u30e0"),
             QString::fromUtf16(u"\u0e23\u0e30\u0e1a\u0e1a\u0e17\u0e14\u0e2a\u0e2d\u0e1a"), "6",
             "6",
             u({u"\u05de\u05e2\u05e8\u05db\u05ea \u05d1\u05e7\u05e8\u05d4",
                u"\u0646\u0638\u0627\u0645 \u0627\u0644\u062a\u062d\u0643\u0645",
                u"\uc13c\uc11c \ub124\ud2b8\uc6cc\ud06c",
                u"\u054d\u0565\u0576\u057d\u0578\u0580 \u0581\u0561\u0576\u0581",
                u"Re\u0301sume\u0301 Ve\u0301rification", u"Order \u05d0\u05d1\u05d2 12 Stock"}),
             u({u"\u0414\u0430\u043d\u043d\u044b\u0435 \u0434\u0430\u0442\u0447\u0438\u043a\u0430",
                u"\u03a3\u03c4\u03bf\u03b9\u03c7\u03b5\u03af\u03b1 \u03c1\u03bf\u03ae\u03c2",
                u"\u30bb\u30f3\u30b5\u30fc\u306e\u30c7\u30fc\u30bf",
                u"\u0628\u064a\u0627\u0646\u0627\u062a \u0627\u0644\u0631\u064a\u0627\u062d",
                u"\u05e0\u05ea\u05d5\u05e0\u05d9\u05dd", u"\u6570\u636e\u6d41"}),
             u({u"\u03a3\u03cd\u03c3\u03c4\u03b7\u03bc\u03b1 \u0395\u03bb\u03ad\u03b3\u03c7\u03bf"
                u"\u03c5",
                u"\u0e28\u0e39\u0e19\u0e22\u0e4c\u0e04\u0e27\u0e1a\u0e04\u0e38\u0e21",
                u"\u7ba1\u7406\u4e2d\u5fc3", u"\u0645\u0631\u0643\u0632 \u0627\u0644\u0645\u0631",
                u"\u00c9tat de la m\u00e9t\u00e9o", u"\ud55c\uad6d\uc5b4 \uc13c\ud130"}),
             u({u"\u041e\u0442\u0447\u0451\u0442", u"\u5831\u544a\u66f8",
                u"\u0e23\u0e32\u0e22\u0e07\u0e32\u0e19", u"\u062a\u0642\u0627\u0631\u064a\u0631",
                u"\u0391\u03bd\u03b1\u03c6\u03bf\u03c1\u03ac", u"Stra\u00dfenzustand"})});
    // Three inputs and four outputs: other slots, other jogs.
    return recordOf({"Payroll",
                     "Clerk",
                     "Audit",
                     "3",
                     "4",
                     {"Timesheets", "Bank Feed", "HR System"},
                     {"Hours Worked", "Bank Statements", "Staff Changes"},
                     {"Bank", "Tax Office", "Pension Fund", "Staff Portal"},
                     {"Payments", "Tax Returns", "Contributions", "Payslips"}});
}

void addDiagrams() {
    QTest::addColumn<QString>("diagram");
    for (const char* name : {"1/1", "6/6 realistic", "6/6 at every limit", "6/6 many words",
                             "6/6 every script", "3/4"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

// Each diagram at 1x and 2x device pixels, and zoomed to one and a half times its size on an
// ordinary screen, as the diagram window may show it; with `outputs`, also drawn as every output
// draws it.
void addDiagramsAtScales(bool outputs = false) {
    QTest::addColumn<QString>("diagram");
    QTest::addColumn<int>("ratio");
    QTest::addColumn<qreal>("zoom");
    QTest::addColumn<CanvasLook>("look");
    for (const char* name : {"1/1", "6/6 realistic", "6/6 at every limit", "6/6 many words",
                             "6/6 every script", "3/4"}) {
        const QString diagram = QString::fromLatin1(name);
        for (int ratio : {1, 2})
            QTest::addRow("%s at %dx", name, ratio)
                << diagram << ratio << 1.0 << CanvasLook::Screen;
        QTest::addRow("%s zoomed", name) << diagram << 1 << 1.5 << CanvasLook::Screen;
        if (outputs)
            QTest::addRow("%s as output", name) << diagram << 1 << 1.0 << CanvasLook::Paper;
    }
}

QSize canvasPixels(qreal zoom = 1) {
    return QSize(qRound(Twips::toPixels(DiagramCanvasData::clientWidth) * zoom),
                 qRound(Twips::toPixels(DiagramCanvasData::clientHeight) * zoom));
}

// Paints the canvas as the window does, or as every output does, in twips through one scale.
void paint(const DiagramCanvas& canvas, QPaintDevice& device, qreal zoom = 1,
           CanvasLook look = CanvasLook::Screen) {
    QPainter painter(&device);
    const qreal scale = zoom * Twips::designDpi() / Twips::perInch;
    painter.scale(scale, scale);
    if (look == CanvasLook::Paper)
        canvas.paintOutput(painter);
    else
        canvas.paintInTwips(painter);
}

QImage picture(const DiagramCanvas& canvas, int ratio, qreal zoom = 1) {
    QImage image(canvasPixels(zoom) * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::magenta);
    paint(canvas, image, zoom);
    return image;
}

// Whether a segment passes through the inside of a rectangle (Liang and Barsky's clipping).
bool crosses(const QLineF& line, const QRectF& rect) {
    qreal t0 = 0, t1 = 1;
    const qreal dx = line.dx(), dy = line.dy();
    const qreal p[] = {-dx, dx, -dy, dy};
    const qreal q[] = {line.x1() - rect.left(), rect.right() - line.x1(), line.y1() - rect.top(),
                       rect.bottom() - line.y1()};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] <= 0)
                return false;
            continue;
        }
        const qreal t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 >= t1)
            return false;
    }
    return true;
}

// An arrow of the drawing: its first run leaves `from`, its last run ends at `to`.
struct Arrow {
    QString from, to;
    QString firstRun, lastRun;
};

std::vector<Arrow> shownArrows(const DiagramCanvasModel& model) {
    std::vector<Arrow> arrows{{"lblUserInterface", "shpSystemName", "Line8", "Line8"},
                              {"shpSystemName", "lblUserInterface", "Line5", "Line5"},
                              {"shpSystemName", "lblMaint", "Line12", "Line12"}};
    for (DiagramSide side : {DiagramSide::Input, DiagramSide::Output}) {
        for (int slot = 1; slot <= DiagramSlot::perSide; ++slot) {
            const DiagramSlot named = DiagramSlot::of(side, slot);
            if (!model.isVisible(named.box))
                continue;
            const QString last = named.arrow.value(slot == 3 ? 0 : 2);
            if (side == DiagramSide::Input)
                arrows.push_back({named.box, "shpSystemName", named.arrow.front(), last});
            else
                arrows.push_back({"shpSystemName", named.box, named.arrow.front(), last});
        }
    }
    return arrows;
}

// The end of a drawn line that lies nearer a box, and the line's other end.
std::pair<QPointF, QPointF> endAt(const QLineF& line, const QRectF& box) {
    auto distance = [&](QPointF p) {
        const qreal dx = std::max({box.left() - p.x(), 0.0, p.x() - box.right()});
        const qreal dy = std::max({box.top() - p.y(), 0.0, p.y() - box.bottom()});
        return std::hypot(dx, dy);
    };
    if (distance(line.p1()) <= distance(line.p2()))
        return {line.p1(), line.p2()};
    return {line.p2(), line.p1()};
}

} // namespace

Q_DECLARE_METATYPE(CanvasLook)

class tst_DiagramGeometry : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { QCOMPARE(liveTopLevelWindows(), 0); }

    // Lines and text from the painter itself: no segment, with its pen, enters the box of any
    // run of text.
    void noLineRunsThroughText_data() { addDiagramsAtScales(true); }
    void noLineRunsThroughText() {
        QFETCH(QString, diagram);
        QFETCH(int, ratio);
        QFETCH(qreal, zoom);
        QFETCH(CanvasLook, look);
        DiagramCanvas canvas(nullptr);
        populateDiagram(canvas.model(), ::diagram(diagram));
        PaintRecorder recorder(canvasPixels(zoom) * ratio, ratio);
        paint(canvas, recorder, zoom, look);
        QVERIFY(recorder.lines.size() >= 14);
        QVERIFY(recorder.texts.size() > 10);
        const qreal pen = ratio / 2.0;
        for (const PaintRecorder::Text& text : recorder.texts) {
            if (text.text.trimmed().isEmpty())
                continue;
            const QRectF box = text.box.adjusted(-pen, -pen, pen, pen);
            for (const QLineF& line : recorder.lines) {
                QVERIFY2(!crosses(line, box),
                         qPrintable(QStringLiteral("\"%1\" at %2,%3 %4x%5, line %6,%7 to %8,%9")
                                        .arg(text.text)
                                        .arg(text.box.x())
                                        .arg(text.box.y())
                                        .arg(text.box.width())
                                        .arg(text.box.height())
                                        .arg(line.x1())
                                        .arg(line.y1())
                                        .arg(line.x2())
                                        .arg(line.y2())));
            }
        }
    }

    // The same in a real PDF, read back by pdftotext: no shown line, as drawn, runs through the
    // box of any word on the page.
    void noLineRunsThroughAPrintedWord_data() { addDiagrams(); }
    void noLineRunsThroughAPrintedWord() {
        QFETCH(QString, diagram);
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext is not installed");
        DiagramCanvas canvas(nullptr);
        populateDiagram(canvas.model(), ::diagram(diagram));
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString pdf = folder.filePath(QStringLiteral("diagram.pdf"));
        {
            QFile file(pdf);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QVERIFY(PageLayout::writePdf(file, PageLayout::defaultLayout(),
                                         DiagramCanvas::twipsSize(), QStringLiteral("Diagram"),
                                         [&](QPainter& painter) { canvas.paintInTwips(painter); }));
        }
        // Where the drawing lies on the page, in points, as the page layout put it there.
        const QPageLayout page =
            PageLayout::bestOrientation(PageLayout::defaultLayout(), DiagramCanvas::twipsSize());
        const QRectF area = page.paintRect(QPageLayout::Point);
        const QTransform toPage = PageLayout::fitTransform(QRectF(QPointF(0, 0), area.size()),
                                                           DiagramCanvas::twipsSize()) *
                                  QTransform::fromTranslate(area.left(), area.top());
        const QList<PrintedWord> words = printedWords(pdf);
        QVERIFY2(!words.isEmpty(), "the printout gave no text");
        const DiagramCanvasModel& model = canvas.model();
        // On paper a line is as fine as the printer makes it: its middle counts, half a pixel of
        // the drawing over from its end points.
        const qreal pixel = DiagramGeometry::designPixel();
        const std::vector<QLineF> lines = DiagramGeometry::drawnLines(pixel);
        for (const PrintedWord& word : words) {
            for (int i = 0; i < model.count(); ++i) {
                if (model.design(i).kind != CanvasKind::Line || !model.isVisible(i))
                    continue;
                const QLineF line = toPage.map(lines[i].translated(pixel / 2, pixel / 2));
                QVERIFY2(!crosses(line, word.box),
                         qPrintable(QStringLiteral("\"%1\" crossed by %2")
                                        .arg(word.text, model.design(i).name)));
            }
        }
    }

    // Each arrow, walked along its run in the picture towards the box it points at and the box
    // it leaves: the line's pixels run on into the box's own (no gap of the window's face) and
    // stop at its border, within a pixel, on screens of either density and zoomed.
    void arrowsMeetTheirBoxes_data() { addDiagramsAtScales(); }
    void arrowsMeetTheirBoxes() {
        QFETCH(QString, diagram);
        QFETCH(int, ratio);
        QFETCH(qreal, zoom);
        DiagramCanvas canvas(nullptr);
        populateDiagram(canvas.model(), ::diagram(diagram));
        const DiagramCanvasModel& model = canvas.model();
        const QImage image = picture(canvas, ratio, zoom);
        // One pixel of the drawing, in twips, at this zoom.
        const qreal pixel = DiagramGeometry::designPixel() / zoom;
        const std::vector<QLineF> lines = DiagramGeometry::drawnLines(pixel);
        const QRgb line = systemColor(SystemColor::WindowText).rgb();
        const QRgb face = systemColor(SystemColor::ButtonFace).rgb();
        for (const Arrow& arrow : shownArrows(model)) {
            for (const auto& [run, boxName] :
                 {std::pair{arrow.lastRun, arrow.to}, std::pair{arrow.firstRun, arrow.from}}) {
                const CanvasElementDesign& box = *model.design(boxName);
                const QRectF rect(box.left, box.top, box.width, box.height);
                const auto [end, other] = endAt(lines[model.find(run)], rect);
                const QPointF along = (end - other) / QLineF(other, end).length();
                // The middle of the line's pixels, in device pixels.
                const QPointF tip = (end + QPointF(pixel, pixel) / 2) * ratio / pixel;
                const QByteArray where = (run + QStringLiteral(" into ") + boxName).toLatin1() +
                                         " at " + QByteArray::number(tip.x()) + "," +
                                         QByteArray::number(tip.y());
                // Walk from three pixels before the end until the line's colour ends.
                qreal walked = -3 * ratio;
                QRgb met = line;
                for (; walked <= 4 * ratio; walked += 1) {
                    const QPointF at = tip + along * walked;
                    met = image.pixel(int(std::floor(at.x())), int(std::floor(at.y())));
                    if (met != line)
                        break;
                }
                QVERIFY2(met != face, where.constData());
                // The box's border is one pixel: past it lies the box's inside.
                QVERIFY2(walked >= -ratio && walked <= 1.5 * ratio + 1,
                         (where + " walked " + QByteArray::number(walked)).constData());
                const QPointF inside = tip + along * (3 * ratio);
                const QRgb fill = systemColor(box.backColor).rgb();
                QVERIFY2(image.pixel(int(std::floor(inside.x())), int(std::floor(inside.y()))) ==
                             fill,
                         (where + " runs into the box").constData());
            }
        }
    }

    // Every name in a box stands in its middle by its ink, both ways, within a pixel, unless
    // its lines fill the box from top to bottom.
    void namesStandCentredInTheirBoxes_data() { addDiagrams(); }
    void namesStandCentredInTheirBoxes() {
        QFETCH(QString, diagram);
        DiagramCanvas canvas(nullptr);
        populateDiagram(canvas.model(), ::diagram(diagram));
        const DiagramCanvasModel& model = canvas.model();
        const QImage image = picture(canvas, 1);
        int checked = 0;
        for (int i = 0; i < model.count(); ++i) {
            const CanvasElementDesign& e = model.design(i);
            if (e.kind != CanvasKind::Label || e.align != TextAlign::Center ||
                !model.isVisible(i) || model.caption(i).trimmed().isEmpty())
                continue;
            const CaptionFit fit = canvas.captionFit(e.name);
            if (fit.lines.empty() || fit.elided || fit.lines.front().rect.top() <= e.top ||
                fit.lines.back().rect.bottom() >= e.top + e.height)
                continue;
            const QRect box = Twips::toPixels(e.left, e.top, e.width, e.height);
            const QRect inner = e.border ? box.adjusted(1, 1, -1, -1) : box;
            const QRgb background = systemColor(e.backColor).rgb();
            QRect ink;
            for (int y = inner.top(); y <= inner.bottom(); ++y) {
                for (int x = inner.left(); x <= inner.right(); ++x) {
                    if (std::abs(qGray(image.pixel(x, y)) - qGray(background)) > 64)
                        ink = ink.united(QRect(x, y, 1, 1));
                }
            }
            QVERIFY2(!ink.isEmpty(), qPrintable(e.name));
            const QPointF inkCentre(ink.left() + ink.width() / 2.0, ink.top() + ink.height() / 2.0);
            const QPointF boxCentre(box.left() + box.width() / 2.0, box.top() + box.height() / 2.0);
            const QByteArray where =
                e.name.toLatin1() + " ink " + QByteArray::number(inkCentre.x()) + "," +
                QByteArray::number(inkCentre.y()) + " box " + QByteArray::number(boxCentre.x()) +
                "," + QByteArray::number(boxCentre.y());
            QVERIFY2(std::abs(inkCentre.y() - boxCentre.y()) <= 1, where.constData());
            // Across, each line stands in the middle; a single line's ink is the whole ink.
            if (fit.lines.size() == 1)
                QVERIFY2(std::abs(inkCentre.x() - boxCentre.x()) <= 1, where.constData());
            ++checked;
        }
        QVERIFY(checked > 0 || diagram == QLatin1String("6/6 at every limit"));
    }

    // The entity boxes of a column share one size, and so do the data-flow labels of a side;
    // only a name that cannot be held at all (cut short) is left out.
    void columnsShareOneSize_data() { addDiagrams(); }
    void columnsShareOneSize() {
        QFETCH(QString, diagram);
        DiagramCanvas canvas(nullptr);
        populateDiagram(canvas.model(), ::diagram(diagram));
        const DiagramCanvasModel& model = canvas.model();
        for (DiagramSide side : {DiagramSide::Input, DiagramSide::Output}) {
            for (bool flows : {false, true}) {
                std::optional<CaptionSize> size;
                for (int slot = 1; slot <= DiagramSlot::perSide; ++slot) {
                    const DiagramSlot named = DiagramSlot::of(side, slot);
                    const QString label = flows ? named.dataFlow : named.box;
                    if (!model.isVisible(label))
                        continue;
                    const CaptionFit fit = canvas.captionFit(label);
                    if (fit.elided)
                        continue;
                    if (!size)
                        size = CaptionSize{fit.points, fit.widthScale};
                    QVERIFY2(fit.points == size->points && fit.widthScale == size->widthScale,
                             qPrintable(label));
                }
            }
        }
    }

    // A word breaks only when not even the floor size keeps it whole in its room, and then
    // shows a hyphen unless its script takes none.
    void wordsBreakOnlyWhenTheyMust_data() { addDiagrams(); }
    void wordsBreakOnlyWhenTheyMust() {
        QFETCH(QString, diagram);
        DiagramCanvas canvas(nullptr);
        populateDiagram(canvas.model(), ::diagram(diagram));
        const DiagramCanvasModel& model = canvas.model();
        for (int i = 0; i < model.count(); ++i) {
            const CanvasElementDesign& e = model.design(i);
            if (e.kind != CanvasKind::Label || !model.isVisible(i))
                continue;
            const CaptionFit fit = canvas.captionFit(e.name);
            const QFontMetricsF floor(CaptionSetter::font(*e.font, CaptionSetter::minimumPoints));
            const qreal room = canvas.captionRoom(e.name).width();
            for (const CaptionLine& line : fit.lines) {
                if (!line.hyphen)
                    continue;
                qreal widest = 0;
                for (const QString& word :
                     CaptionSetter::layoutText(model.caption(i)).split(QLatin1Char(' ')))
                    widest = std::max(widest, floor.horizontalAdvance(word));
                QVERIFY2(widest > room, qPrintable(e.name));
            }
        }
    }
};

QTEST_MAIN(tst_DiagramGeometry)
#include "tst_diagramgeometry.moc"
