// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/TestSupport.h"

#include "diagram/DiagramCanvas.h"
#include "diagram/DiagramWindow.h"
#include "shell/Twips.h"

#include <QAction>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <cmath>

namespace {

// The drawing's size at scale 1. The tests below take it as the base for their expected scales and
// sizes.
QSize designPixels() {
    return Twips::toPixels(0, 0, DiagramCanvasData::clientWidth, DiagramCanvasData::clientHeight)
        .size();
}

// findChild searches the whole tree below the window, so the scroll area need not be a direct
// child; the result is null if there is none.
QScrollArea* viewOf(DiagramWindow* diagram) {
    return diagram->findChild<QScrollArea*>();
}

} // namespace

// The diagram window grows and shrinks; the drawing fills it with its aspect kept, and zoom
// scales it further with scroll bars.
class tst_DiagramZoom : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this after each test function and each data row, so a window left open by one
    // row is reported there and not in a later one.
    void cleanup() { QCOMPARE(liveTopLevelWindows(), 0); }

    void drawingFillsTheWindow_data() {
        QTest::addColumn<QSize>("windowSize");
        QTest::addColumn<int>("zoomSteps"); // positive in, negative out
        // True if at least one scroll bar is expected, whichever it is.
        QTest::addColumn<bool>("scrolls");
        // clang-format off
        QTest::newRow("design size")          << designPixels()  << 0  << false;
        QTest::newRow("wide, short")          << QSize(1400, 500) << 0  << false;
        QTest::newRow("narrow, tall")         << QSize(400, 900)  << 0  << false;
        QTest::newRow("large")                << QSize(1800, 1400) << 0 << false;
        // At zoom 1 the drawing already touches the window along one side, so steps inward push it
        // past that side whatever the window's size.
        QTest::newRow("design, zoomed in 2")  << designPixels()  << 2  << true;
        QTest::newRow("design, zoomed out 1") << designPixels()  << -1 << false;
        QTest::newRow("small, zoomed in 3")   << QSize(500, 450)  << 3  << true;
        // clang-format on
    }

    void drawingFillsTheWindow() {
        QFETCH(QSize, windowSize);
        QFETCH(int, zoomSteps);
        QFETCH(bool, scrolls);
        ProgramUnderTest program;
        auto* diagram = program.forms().show(WindowName::frmDiagram);
        auto* window = qobject_cast<DiagramWindow*>(diagram);
        QVERIFY(window);
        window->resize(windowSize);
        // The count comes from the size of the number and the direction from its sign: -1 is one
        // step out.
        for (int i = 0; i < std::abs(zoomSteps); ++i)
            zoomSteps > 0 ? window->zoomIn() : window->zoomOut();
        ProgramUnderTest::settle();

        const DiagramCanvas& canvas = window->canvas();
        const QSize design = designPixels();
        // The smaller ratio wins, so the whole drawing fits. A window twice the design's width and
        // 1.5 times its height gives 1.5.
        const qreal fill = std::min(qreal(windowSize.width()) / design.width(),
                                    qreal(windowSize.height()) / design.height());
        // A negative exponent divides, so -1 expects fill / zoomStep.
        const qreal expected = fill * std::pow(DiagramWindow::zoomStep, zoomSteps);
        // The tolerance absorbs floating-point rounding, as repeated steps and one pow() need not
        // agree to the last bit.
        QVERIFY2(std::abs(window->drawingScale() - expected) < 1e-9,
                 qPrintable(QString::number(window->drawingScale())));
        // The aspect is kept: both sides at the one scale, to the pixel.
        QVERIFY(std::abs(canvas.width() - design.width() * expected) <= 1);
        QVERIFY(std::abs(canvas.height() - design.height() * expected) <= 1);
        // At zoom 1 the drawing fills the window along one side at least.
        if (zoomSteps == 0)
            QVERIFY(canvas.width() == windowSize.width() || canvas.height() == windowSize.height());
        const QScrollArea* view = viewOf(window);
        QCOMPARE(view->horizontalScrollBar()->isVisible() || view->verticalScrollBar()->isVisible(),
                 scrolls);
        // The buttons stand on the drawing where designed, at its scale.
        const qreal dpi = Twips::designDpi() * expected;
        auto* print = window->element<QPushButton>(QStringLiteral("cmdPrint"));
        // Scaling the dpi scales position and size together. With 1440 twips to the inch, a left
        // edge of 4680 is 3.25 inches: 312 pixels at 96 dpi, 624 at 192.
        QCOMPARE(print->geometry(), Twips::toPixels(4680, 8880, 1572, 612, dpi));
        // Geometry is relative to the parent, so button and drawing must share one to keep their
        // places when the view scrolls.
        QCOMPARE(print->parentWidget(), canvas.parentWidget());
        program.forms().unloadAll();
    }

    void standardKeysZoomAndCtrl0Restores() {
        ProgramUnderTest program;
        auto* window = qobject_cast<DiagramWindow*>(program.forms().show(WindowName::frmDiagram));
        // Shortcuts fire only in an active window, so the key clicks must wait for this.
        QVERIFY(QTest::qWaitForWindowActive(window));
        const QSize opened = window->canvas().size();
        QCOMPARE(opened, designPixels());
        // The platform's first binding is expected, or Ctrl++ where it lists none.
        QCOMPARE(window->command(QStringLiteral("mnuZoomIn"))->shortcuts().first(),
                 QKeySequence::keyBindings(QKeySequence::ZoomIn).value(0, QKeySequence("Ctrl++")));
        QTest::keyClick(window, Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(window->zoom(), DiagramWindow::zoomStep);
        QVERIFY(window->canvas().width() > opened.width());
        QTest::keyClick(window, Qt::Key_Minus, Qt::ControlModifier);
        // One step in and two out end below 1, so Ctrl+0 has a real change to undo.
        QTest::keyClick(window, Qt::Key_Minus, Qt::ControlModifier);
        QVERIFY(window->zoom() < 1);
        QTest::keyClick(window, Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(window->zoom(), 1.0);
        QCOMPARE(window->canvas().size(), opened);
        // Zoom stops at its bounds.
        for (int i = 0; i < 20; ++i)
            window->zoomIn();
        // The zoom must land on the maximum itself, not on the last whole step below it.
        QCOMPARE(window->zoom(), DiagramWindow::maximumZoom);
        program.forms().unloadAll();
    }

    void maximisedWindowDrawsLarger() {
        ProgramUnderTest program;
        auto* window = qobject_cast<DiagramWindow*>(program.forms().show(WindowName::frmDiagram));
        QVERIFY(window->windowFlags() & Qt::WindowMaximizeButtonHint);
        window->showMaximized();
        // Maximising may take effect only after the call returns, so the width is polled while
        // events run. The screen must be wider than the design.
        QVERIFY(QTest::qWaitFor([&] { return window->width() > designPixels().width(); }));
        // The scale follows the tighter side, so this needs the height to have outgrown the design
        // too.
        QVERIFY(window->drawingScale() > 1);
        program.forms().unloadAll();
    }
};

QTEST_MAIN(tst_DiagramZoom)
#include "tst_diagramzoom.moc"
