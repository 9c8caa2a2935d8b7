// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/DiagramRecord.h"
#include "support/TestSupport.h"

#include "diagram/DiagramCanvas.h"
#include "diagram/DiagramWindow.h"
#include "record/TemplateRecord.h"
#include "shell/FormBuilder.h"
#include "shell/SystemColors.h"
#include "shell/Twips.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <cmath>

// The windows at the screen scale the test runs under (CTest runs it at 1x and at 2x): the
// layout keeps its design size in pixels, the screen gets that many times the device pixels,
// and text and lines are drawn at the device's own resolution, not enlarged from 1x.
namespace {

int askedScaleFactor() {
    bool ok = false;
    const int factor = qEnvironmentVariableIntValue("QT_SCALE_FACTOR", &ok);
    return ok ? factor : 1;
}

// The widget painted one device pixel per pixel, as a 1x screen shows it.
QImage renderedAtOneX(QWidget* widget) {
    QImage image(widget->size(), QImage::Format_ARGB32);
    image.setDevicePixelRatio(1);
    image.fill(Qt::magenta);
    widget->render(&image);
    return image;
}

QImage grabbedAtScreenScale(QWidget* widget) {
    return widget->grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

int grey(QRgb pixel) {
    return qGray(pixel);
}

// The largest step in brightness between two neighbouring pixels, as a share of the image's
// whole range. An image enlarged smoothly from half its resolution has no step above about
// one half: each device pixel is a blend of two neighbouring 1x pixels.
double sharpestStep(const QImage& image) {
    int lo = 255, hi = 0, step = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const int g = grey(image.pixel(x, y));
            lo = std::min(lo, g);
            hi = std::max(hi, g);
            if (x + 1 < image.width())
                step = std::max(step, std::abs(g - grey(image.pixel(x + 1, y))));
            if (y + 1 < image.height())
                step = std::max(step, std::abs(g - grey(image.pixel(x, y + 1))));
        }
    }
    return hi > lo ? double(step) / (hi - lo) : 0.0;
}

// Whether some block of 2 x 2 device pixels, on the even grid, holds more than one colour.
// An image enlarged without smoothing repeats each 1x pixel as such a block.
bool hasDetailFinerThanOneX(const QImage& image) {
    for (int y = 0; y + 1 < image.height(); y += 2) {
        for (int x = 0; x + 1 < image.width(); x += 2) {
            const QRgb c = image.pixel(x, y);
            if (image.pixel(x + 1, y) != c || image.pixel(x, y + 1) != c ||
                image.pixel(x + 1, y + 1) != c)
                return true;
        }
    }
    return false;
}

// A stretch of pixels of one colour, down a column.
struct Run {
    QRgb color = 0;
    int length = 0;
    bool operator==(const Run&) const = default;
};

// The stretches of one colour met from `from` to `to` (not included), one pixel at a time.
QList<Run> runsAlong(const QImage& image, QPoint from, QPoint to) {
    const QPoint step((to.x() > from.x()) - (to.x() < from.x()),
                      (to.y() > from.y()) - (to.y() < from.y()));
    QList<Run> runs;
    for (QPoint p = from; p != to; p += step) {
        const QRgb c = image.pixel(p);
        if (runs.isEmpty() || runs.last().color != c)
            runs.append(Run{c, 0});
        ++runs.last().length;
    }
    return runs;
}

QList<Run> runsDown(const QImage& image, int x, int fromY, int toY) {
    return runsAlong(image, QPoint(x, fromY), QPoint(x, toY));
}

// The lines of text a label shows, read from its picture: '#' for a line with ink on it, '.'
// for a line left blank, from the top. Each line's ink starts within a few pixels of its
// line's top, whatever its letters, so the distance between the tops of two stretches of ink,
// in lines of the font's height, tells how many blank lines lie between them.
QString inkedLines(const QImage& image, const QColor& background, qreal lineHeight) {
    auto inked = [&](int y) {
        for (int x = 0; x < image.width(); ++x) {
            if (std::abs(qGray(image.pixel(x, y)) - qGray(background.rgb())) > 64)
                return true;
        }
        return false;
    };
    QString lines;
    qreal previousTop = 0;
    for (int y = 0; y < image.height(); ++y) {
        if (!inked(y))
            continue;
        const int blanks =
            lines.isEmpty() ? qRound(y / lineHeight) : qRound((y - previousTop) / lineHeight) - 1;
        lines.append(QString(std::max(blanks, 0), QLatin1Char('.')));
        lines.append(QLatin1Char('#'));
        previousTop = y;
        while (y < image.height() && inked(y))
            ++y;
    }
    return lines;
}

// Text drawn at 2x has detail that no enlarged 1x image has, and edges sharper than the 1x
// image smoothly enlarged.
void verifyDrawnAtDeviceResolution(const QImage& native, const QImage& oneX) {
    const QImage smooth =
        oneX.scaled(oneX.size() * 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QVERIFY2(hasDetailFinerThanOneX(native), "the text is a 1x image enlarged");
    const double nativeStep = sharpestStep(native);
    QVERIFY2(nativeStep > 0.75 && nativeStep > sharpestStep(smooth) + 0.1,
             qPrintable(QStringLiteral("edges blurred: sharpest step %1, enlarged 1x %2")
                            .arg(nativeStep)
                            .arg(sharpestStep(smooth))));
}

} // namespace

namespace QTest {
template <> char* toString(const Run& run) {
    return qstrdup(
        qPrintable(QStringLiteral("%1 x %2").arg(QColor(run.color).name()).arg(run.length)));
}
} // namespace QTest

class tst_Scaling : public QObject {
    Q_OBJECT
private slots:
    void cleanup() {
        QCOMPARE(liveTopLevelWindows(), 0);
        resetTemplateRecord();
    }

    void runsAtTheScaleFactorAsked() {
        QCOMPARE(qApp->devicePixelRatio(), qreal(askedScaleFactor()));
        // The layout is in logical pixels at the design density whatever the screen scale.
        QCOMPARE(Twips::designDpi(), 96.0);
    }

    void windowGeometryScalesExactly_data() {
        QTest::addColumn<WindowName>("window");
        for (WindowName window : allWindows)
            QTest::newRow(qPrintable(windowObjectName(window))) << window;
    }

    void windowGeometryScalesExactly() {
        QFETCH(WindowName, window);
        const int factor = askedScaleFactor();
        ProgramUnderTest program;
        Form* form = program.forms().show(window);
        const FormDesign& design = form->design();

        const QSize designSize =
            Twips::toPixels(0, 0, design.clientWidth, design.clientHeight, 96).size();
        QCOMPARE(form->size(), designSize);
        QCOMPARE(form->windowHandle()->devicePixelRatio(), qreal(factor));
        const QPixmap shot = form->grab();
        QCOMPARE(shot.devicePixelRatio(), qreal(factor));
        QCOMPARE(shot.size(), designSize * factor);

        for (const ElementDesign& e : design.elements) {
            QWidget* widget = form->element(e.name);
            if (!widget || e.autoSize || e.kind == ElementKind::Line)
                continue;
            QCOMPARE(widget->geometry(), Twips::toPixels(e.left, e.top, e.width, e.height, 96));
        }
    }

    void textIsDrawnAtDeviceResolution_data() {
        QTest::addColumn<WindowName>("window");
        QTest::addColumn<QString>("element");
        ProgramUnderTest program;
        for (WindowName window : allWindows) {
            Form* form = program.forms().show(window);
            for (const ElementDesign& e : form->design().elements) {
                auto* label = form->element<QLabel>(e.name);
                if (label && e.visible && !label->text().trimmed().isEmpty())
                    QTest::addRow("%s.%s", qPrintable(windowObjectName(window)), qPrintable(e.name))
                        << window << e.name;
            }
            program.forms().unload(window);
        }
    }

    void textIsDrawnAtDeviceResolution() {
        QFETCH(WindowName, window);
        QFETCH(QString, element);
        if (askedScaleFactor() != 2)
            QSKIP("text resolution is compared at a 2x scale");
        ProgramUnderTest program;
        Form* form = program.forms().show(window);
        auto* label = form->element<QLabel>(element);
        const QImage native = grabbedAtScreenScale(label);
        QCOMPARE(native.size(), label->size() * 2);

        const QImage oneX = renderedAtOneX(label);
        verifyDrawnAtDeviceResolution(native, oneX);
    }

    // The help texts keep their designed lines and empty lines at any scale: a line that
    // wrapped differently would add or move a line of ink.
    void helpTextsBreakWhereDesigned_data() {
        QTest::addColumn<WindowName>("window");
        QTest::addColumn<QString>("element");
        QTest::addColumn<QString>("lines");
        // The first text has no line that wraps. In the other two the "For each text box" line
        // wraps once, and the first line of the input text, more than two label widths long,
        // takes three lines.
        QTest::newRow("frmHelp1") << WindowName::frmHelp1 << "Label1"
                                  << "###.##.##";
        QTest::newRow("frmHelp2") << WindowName::frmHelp2 << "Label1"
                                  << "####.##.##.##";
        QTest::newRow("frmHelp3") << WindowName::frmHelp3 << "Label3"
                                  << "###.##.##.##";
    }

    void helpTextsBreakWhereDesigned() {
        QFETCH(WindowName, window);
        QFETCH(QString, element);
        QFETCH(QString, lines);
        const int factor = askedScaleFactor();
        ProgramUnderTest program;
        auto* label = program.forms().show(window)->element<QLabel>(element);
        QVERIFY(label);
        const QImage shot = grabbedAtScreenScale(label);
        QCOMPARE(shot.height(), label->height() * factor);
        QCOMPARE(inkedLines(shot, label->palette().color(QPalette::Window),
                            QFontMetricsF(label->font()).height() * factor),
                 lines);
    }

    // The diagram's lines, crossed at their middle: a one-pixel line is as many device pixels
    // wide as the scale, in the line colour, with the background right up to it on both sides.
    void diagramLinesAreOnePixelAtAnyScale_data() {
        QTest::addColumn<QString>("line");
        QTest::newRow("Line11 across the bottom") << "Line11";
        QTest::newRow("Line8 the Request shaft") << "Line8";
        QTest::newRow("Line12 the Diagnostic shaft") << "Line12";
    }

    void diagramLinesAreOnePixelAtAnyScale() {
        QFETCH(QString, line);
        const int factor = askedScaleFactor();
        ProgramUnderTest program;
        auto* diagram = qobject_cast<DiagramWindow*>(program.forms().show(WindowName::frmDiagram));
        QVERIFY(diagram);
        const CanvasElementDesign* e = diagram->canvas().model().design(line);
        QVERIFY(e);
        const QLine px = Twips::toPixels(QLine(e->x1, e->y1, e->x2, e->y2));
        const QPoint middle = (px.p1() + px.p2()) / 2 * factor;
        // Across the line: down a column for a level line, along a row for an upright one.
        const QPoint across = px.dy() == 0 ? QPoint(0, 1) : QPoint(1, 0);
        const QImage shot = grabbedAtScreenScale(diagram);
        const QList<Run> runs =
            runsAlong(shot, middle - across * 2 * factor, middle + across * 3 * factor);
        const QRgb background = systemColor(SystemColor::ButtonFace).rgb();
        const QRgb ink = systemColor(SystemColor::WindowText).rgb();
        const QList<Run> expected = {
            {background, 2 * factor}, {ink, factor}, {background, 2 * factor}};
        QCOMPARE(runs, expected);
    }

    // On a screen scaled by a fraction the diagram's lines and borders stay sharp: crossed at
    // their middle, only the colours on either side and the ink, no blend, and the ink as wide
    // as the scale rounded down or up.
    void diagramLinesStaySharpAtFractionalScales_data() {
        QTest::addColumn<QString>("element");
        QTest::addColumn<qreal>("scale");
        // clang-format off
        for (qreal scale : {1.25, 1.5, 1.75}) {
            QTest::addRow("Line11 across the bottom at %g", scale) << "Line11" << scale;
            QTest::addRow("Line8 the Request shaft at %g", scale) << "Line8" << scale;
            QTest::addRow("lblInput1 border at %g", scale) << "lblInput1" << scale;
        }
        // clang-format on
    }

    void diagramLinesStaySharpAtFractionalScales() {
        QFETCH(QString, element);
        QFETCH(qreal, scale);
        fillTemplate(QStringLiteral("6"), QStringLiteral("6"));
        ProgramUnderTest program;
        auto* diagram = qobject_cast<DiagramWindow*>(program.forms().show(WindowName::frmDiagram));
        QVERIFY(diagram);
        DiagramCanvas& canvas = diagram->canvas();
        const CanvasElementDesign* e = canvas.model().design(element);
        QVERIFY(e);
        QImage image((QSizeF(canvas.size()) * scale).toSize(), QImage::Format_ARGB32);
        image.setDevicePixelRatio(scale);
        image.fill(Qt::magenta);
        canvas.render(&image);

        const QRgb background = systemColor(SystemColor::ButtonFace).rgb();
        const QRgb ink = systemColor(e->foreColor).rgb();
        QRgb inside = background;
        QPointF middle;
        QPoint across;
        if (e->kind == CanvasKind::Line) {
            const QLine px = Twips::toPixels(QLine(e->x1, e->y1, e->x2, e->y2));
            middle = QPointF(px.p1() + px.p2()) / 2;
            across = px.dy() == 0 ? QPoint(0, 1) : QPoint(1, 0);
        } else {
            // Down through the middle of the box's top edge, from the window into the box.
            const QRect box = Twips::toPixels(e->left, e->top, e->width, e->height);
            middle = QPointF(box.center().x(), box.top());
            across = QPoint(0, 1);
            inside = systemColor(e->backColor).rgb();
        }
        const QPoint at = (middle * scale).toPoint();
        const QList<Run> runs = runsAlong(image, at - across * 4, at + across * 5);
        QStringList described;
        for (const Run& run : runs)
            described << QStringLiteral("%1 x %2").arg(QColor(run.color).name()).arg(run.length);
        QVERIFY2(runs.size() == 3, qPrintable(described.join(u", ")));
        QCOMPARE(runs[0].color, background);
        QCOMPARE(runs[1].color, ink);
        QCOMPARE(runs[2].color, inside);
        QVERIFY2(runs[1].length >= std::floor(scale) && runs[1].length <= std::ceil(scale),
                 qPrintable(QString::number(runs[1].length)));
        program.forms().unloadAll();
    }

    void diagramTextIsDrawnAtDeviceResolution_data() {
        QTest::addColumn<QString>("label");
        QTest::newRow("Label1 region caption") << "Label1";
        QTest::newRow("Label5 fixed flow") << "Label5";
        QTest::newRow("lblSystemName") << "lblSystemName";
        QTest::newRow("lblInputDataFlow3 small print") << "lblInputDataFlow3";
    }

    void diagramTextIsDrawnAtDeviceResolution() {
        QFETCH(QString, label);
        if (askedScaleFactor() != 2)
            QSKIP("text resolution is compared at a 2x scale");
        TemplateRecord::current().SystemName = QStringLiteral("Payroll");
        TemplateRecord::current().InputCount = QStringLiteral("1");
        TemplateRecord::current().InputDataFlow1 = QStringLiteral("Orders and returns");
        ProgramUnderTest program;
        auto* diagram = qobject_cast<DiagramWindow*>(program.forms().show(WindowName::frmDiagram));
        const CanvasElementDesign* e = diagram->canvas().model().design(label);
        const QRect rect = Twips::toPixels(e->left, e->top, e->width, e->height);
        const QImage native =
            diagram->canvas().grab(rect).toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(native.size(), rect.size() * 2);
        QImage oneX(rect.size(), QImage::Format_ARGB32);
        oneX.setDevicePixelRatio(1);
        diagram->canvas().render(&oneX, QPoint(), QRegion(rect));
        verifyDrawnAtDeviceResolution(native, oneX);
    }

    // A caption too long for its box is set the same way on a screen of any density: the same
    // lines at the same size, drawn at the device's resolution, clear of the box's right edge.
    void longCaptionsAreSetAlikeAtAnyScale_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<bool>("smaller");
        // clang-format off
        QTest::newRow("one long word") << QString::fromUtf16(u"\u00dcberweisungsformular")
            << QStringList{QString::fromUtf16(u"\u00dcberweisungsformular")} << true;
        QTest::newRow("three words") << QStringLiteral("RFID Security Portal")
            << QStringList{QStringLiteral("RFID Security "), QStringLiteral("Portal")} << true;
        // clang-format on
    }
    void longCaptionsAreSetAlikeAtAnyScale() {
        QFETCH(QString, caption);
        QFETCH(QStringList, lines);
        QFETCH(bool, smaller);
        const int factor = askedScaleFactor();
        TemplateRecord::current().InputCount = QStringLiteral("1");
        TemplateRecord::current().InputEntity1 = caption;
        ProgramUnderTest program;
        auto* diagram = qobject_cast<DiagramWindow*>(program.forms().show(WindowName::frmDiagram));
        QVERIFY(diagram);
        const DiagramCanvas& canvas = diagram->canvas();
        const CanvasElementDesign* e = canvas.model().design(QStringLiteral("lblInput3"));
        const CaptionFit fit = canvas.captionFit(QStringLiteral("lblInput3"));
        QStringList shown;
        for (const CaptionLine& line : fit.lines)
            shown.append(line.text);
        QCOMPARE(shown, lines);
        QCOMPARE(fit.points < e->font->points, smaller);
        QVERIFY(!fit.elided);

        const QRect rect = Twips::toPixels(e->left, e->top, e->width, e->height);
        const QImage native =
            diagram->canvas().grab(rect).toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(native.size(), rect.size() * factor);
        const QRgb white = systemColor(SystemColor::WindowBackground).rgb();
        const QImage inside = native.copy(native.rect().adjusted(factor, factor, -factor, -factor));
        // The lines stand in the middle of the box: the blank lines above them do not count.
        QString inked = inkedLines(inside, QColor(white),
                                   fit.lines.front().rect.height() * Twips::designDpi() /
                                       Twips::perInch * factor);
        while (inked.startsWith(QLatin1Char('.')))
            inked.remove(0, 1);
        QCOMPARE(inked, QString(lines.size(), QLatin1Char('#')));
        // At most the faint edge of a letter's smoothing next to the border, never a letter
        // running into it.
        for (int y = 0; y < inside.height(); ++y)
            QVERIFY(qGray(inside.pixel(inside.width() - 1, y)) > 192);
        if (factor == 2) {
            QImage oneX(rect.size(), QImage::Format_ARGB32);
            oneX.setDevicePixelRatio(1);
            diagram->canvas().render(&oneX, QPoint(), QRegion(rect));
            verifyDrawnAtDeviceResolution(native, oneX);
        }
    }

    // A frame's edge, crossed from outside in: each of its two one-pixel lines (the shadow and
    // the light) is exactly as many device pixels wide as the scale, in its own colour, with
    // nothing blended between.
    void frameEdgesStayCrisp() {
        const int factor = askedScaleFactor();
        ProgramUnderTest program;
        Form* form = program.forms().show(WindowName::frmSplash2);
        auto* frame = form->element<QFrame>(QStringLiteral("Frame1"));
        QVERIFY(frame);
        const QImage native = grabbedAtScreenScale(form);
        const QRect r = frame->geometry();
        const QList<Run> runs = runsDown(native, r.center().x() * factor, (r.top() - 2) * factor,
                                         (r.top() + 4) * factor);
        const QPalette& p = frame->palette();
        const QList<Run> expected = {
            {form->palette().color(QPalette::Window).rgb(), 2 * factor},
            {p.color(QPalette::Dark).rgb(), factor},
            {p.color(QPalette::Light).rgb(), factor},
            {p.color(QPalette::Window).rgb(), 2 * factor},
        };
        QCOMPARE(runs, expected);
    }
};

QTEST_MAIN(tst_Scaling)
#include "tst_scaling.moc"
