// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/TestSupport.h"

#include "diagram/DiagramCanvas.h"
#include "diagram/DiagramWindow.h"
#include "shell/FormBuilder.h"
#include "shell/Twips.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

namespace {

// Compares the diagram window with tables of its design: position, font, colours, caption,
// stacking and the visibility each element starts with. Positions are in twips and are matched
// directly against the canvas elements, while the buttons are real widgets and are matched in
// pixels. Some tests show the window through the window layer; designState and everyElement build
// it bare with designWindow, so they see the design before a record fills it. The line table feeds
// the data rows of everyElement, and the top-down name list feeds stackingOrder.
struct LineRow {
    // Serves both as the data row's tag and as the name looked up in the model, so it must match
    // the element's name exactly.
    const char* name;
    // The order of the two ends matters, because QLine compares first point with first point. L1c,
    // for example, must start at 3720 and end at 3360, not the reverse.
    int x1, y1, x2, y2;
};

// Every line of the drawing with its end points, group by group: the frame and the fixed
// arrows, then the input and the output arrow segments.
const LineRow lineRows[] = {
    {"Line1", 0, 1440, 11400, 1440},       {"Line2", 2400, 1440, 2400, 8520},
    {"Line3", 8760, 1440, 8760, 8520},     {"Line4", 2400, 6840, 8640, 6840},
    {"Line5", 6120, 2880, 6120, 1200},     {"Line6", 6120, 1200, 6000, 1320},
    {"Line7", 6240, 1320, 6120, 1200},     {"Line8", 4800, 1200, 4800, 2880},
    {"Line9", 4800, 2880, 4920, 2760},     {"Line10", 4680, 2760, 4800, 2880},
    {"Line11", 0, 8520, 11160, 8520},      {"Line12", 5520, 5400, 5520, 7080},
    {"Line13", 5640, 6960, 5520, 7080},    {"Line14", 5400, 6960, 5520, 7080},
    {"L1a", 2040, 2160, 3360, 2160},       {"L1b", 3360, 3120, 3360, 2160},
    {"L1c", 3720, 3120, 3360, 3120},       {"L1d", 3720, 3120, 3600, 3000},
    {"L1e", 3600, 3240, 3720, 3120},       {"L2a", 2040, 3000, 3240, 3000},
    {"L2b", 3240, 3000, 3240, 3480},       {"L2c", 3720, 3480, 3240, 3480},
    {"L2d", 3720, 3480, 3600, 3360},       {"L2e", 3600, 3600, 3720, 3480},
    {"L3a", 2040, 3840, 3720, 3840},       {"L3b", 3720, 3840, 3600, 3720},
    {"L3c", 3600, 3960, 3720, 3840},       {"L4a", 2040, 4680, 3240, 4680},
    {"L4b", 3240, 4320, 3240, 4680},       {"L4c", 3720, 4320, 3240, 4320},
    {"L4d", 3720, 4320, 3600, 4200},       {"L4e", 3720, 4320, 3600, 4440},
    {"L5a", 2040, 5520, 3360, 5520},       {"L5b", 3360, 4680, 3360, 5520},
    {"L5c", 3720, 4680, 3360, 4680},       {"L5d", 3720, 4680, 3600, 4560},
    {"L5e", 3600, 4800, 3720, 4680},       {"L6a", 2040, 6360, 3480, 6360},
    {"L6b", 3480, 5040, 3480, 6360},       {"L6c", 3720, 5040, 3480, 5040},
    {"L6d", 3720, 5040, 3600, 4920},       {"L6e", 3600, 5160, 3720, 5040},
    {"LineOut1a", 7080, 3120, 7320, 3120}, {"LineOut1b", 7320, 2160, 7320, 3120},
    {"LineOut1c", 9120, 2160, 7320, 2160}, {"LineOut1d", 9120, 2160, 9000, 2040},
    {"LineOut1e", 9000, 2280, 9120, 2160}, {"LineOut2a", 7080, 3480, 7440, 3480},
    {"LineOut2b", 7440, 3000, 7440, 3480}, {"LineOut2c", 9120, 3000, 7440, 3000},
    {"LineOut2d", 9120, 3000, 9000, 2880}, {"LineOut2e", 9000, 3120, 9120, 3000},
    {"LineOut3a", 7080, 3840, 9120, 3840}, {"LineOut3b", 9120, 3840, 9000, 3720},
    {"LineOut3c", 9000, 3960, 9120, 3840}, {"LineOut4a", 7080, 4320, 7440, 4320},
    {"LineOut4b", 7440, 4320, 7440, 4680}, {"LineOut4c", 9120, 4680, 7440, 4680},
    {"LineOut4d", 9120, 4680, 9000, 4560}, {"LineOut4e", 9000, 4800, 9120, 4680},
    {"LineOut5a", 7080, 4680, 7320, 4680}, {"LineOut5b", 7320, 4680, 7320, 5520},
    {"LineOut5c", 9120, 5520, 7320, 5520}, {"LineOut5d", 9120, 5520, 9000, 5400},
    {"LineOut5e", 9000, 5640, 9120, 5520}, {"LineOut6a", 7200, 5040, 7080, 5040},
    {"LineOut6b", 7200, 5040, 7200, 6360}, {"LineOut6c", 9120, 6360, 7200, 6360},
    {"LineOut6d", 9120, 6360, 9000, 6240}, {"LineOut6e", 9000, 6480, 9120, 6360},
};

// The stacking order from the top down.
const char* const topDown[] = {
    "L6b",
    "L5b",
    "L4b",
    "L1b",
    "LineOut2d",
    "LineOut6d",
    "LineOut3b",
    "Line3",
    "lblOutputDataFlow4",
    "lblOutputDataFlow6",
    "lblOutputDataFlow5",
    "lblOutputDataFlow3",
    "lblOutputDataFlow2",
    "lblOutputDataFlow1",
    "lblInputDataFlow6",
    "lblInputDataFlow5",
    "lblInputDataFlow4",
    "lblInputDataFlow3",
    "lblInputDataFlow1",
    "lblInputDataFlow2",
    "Line2",
    "Label5",
    "Label4",
    "Label3",
    "Label2",
    "Label1",
    "lblSystemName",
    "LineOut6e",
    "LineOut5e",
    "LineOut5d",
    "LineOut4e",
    "LineOut4d",
    "LineOut3c",
    "LineOut2e",
    "LineOut6b",
    "LineOut6c",
    "LineOut5b",
    "LineOut5c",
    "LineOut4b",
    "LineOut4c",
    "LineOut2b",
    "LineOut2c",
    "LineOut1e",
    "LineOut1d",
    "LineOut1b",
    "LineOut1c",
    "LineOut6a",
    "LineOut5a",
    "LineOut4a",
    "LineOut3a",
    "LineOut2a",
    "LineOut1a",
    "L6e",
    "L6d",
    "L6a",
    "L5e",
    "L5d",
    "L5a",
    "L4e",
    "L4d",
    "L4a",
    "L6c",
    "L5c",
    "L4c",
    "L1e",
    "L1d",
    "L2a",
    "L2b",
    "L2e",
    "L2d",
    "L1a",
    "L1c",
    "L2c",
    "L3c",
    "L3b",
    "L3a",
    "lblOutput5",
    "lblOutput6",
    "lblInput6",
    "lblOutput1",
    "lblOutput2",
    "lblOutput3",
    "lblInput4",
    "lblInput5",
    "lblOutput4",
    "shpSystemName",
    "Line14",
    "Line13",
    "Line12",
    "lblMaint",
    "lblInput2",
    "lblInput3",
    "lblInput1",
    "lblUserInterface",
    "Line11",
    "Line10",
    "Line9",
    "Line8",
    "Line7",
    "Line6",
    "Line5",
    "Line4",
    "Line1",
};

// The buttons are child widgets and not canvas elements, so tests that count or compare elements
// handle them separately.
const char* const buttonNames[] = {"cmdBack", "cmdExit", "cmdPrint"};

// Tells the lines that are always part of the drawing from the arrows of the slots. Line8 passes,
// LineOut1a is refused by the second test, and L1a fails the first. The result is the expected
// starting visibility of a line.
bool isFixedLine(const QString& name) {
    return name.startsWith(QLatin1String("Line")) && !name.startsWith(QLatin1String("LineOut"));
}

// Matches what belongs to a numbered input or output slot. The two lbl prefixes also cover the
// data-flow labels, such as lblInputDataFlow3. The length test picks out input arrow segments like
// L1a and keeps out Line1 and Label1, which also begin with L.
bool isSlotElement(const QString& name) {
    return name.startsWith(QLatin1String("lblInput")) ||
           name.startsWith(QLatin1String("lblOutput")) ||
           name.startsWith(QLatin1String("LineOut")) ||
           (name.size() == 3 && name.startsWith(QLatin1Char('L')));
}

// The window as every load creates it, before initialize fills it.
std::unique_ptr<DiagramWindow> designWindow(WindowLayer& forms) {
    // Built directly and never handed to the layer's show, so the returned pointer is the sole
    // owner and the caller's scope ends the window's life.
    std::unique_ptr<Form> form = std::make_unique<DiagramWindow>(forms);
    auto* diagram = qobject_cast<DiagramWindow*>(form.get());
    if (!diagram)
        return nullptr;
    // Ownership is released only after the cast has succeeded. On the early return above the first
    // pointer still deletes the window, and here it must let go before the second pointer takes
    // over, or the window would be deleted twice.
    form.release();
    return std::unique_ptr<DiagramWindow>(diagram);
}

} // namespace

// These declarations let both enums be used as test data columns. They have to stand at global
// scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(SystemColor)
Q_DECLARE_METATYPE(TextAlign)

// The diagram as designed: every element where the design puts it, in its font and colours,
// in the stacking order, and the design state in which every load begins.
class tst_DiagramDesign : public QObject {
    Q_OBJECT
private slots:
    // Also runs after each row of everyElement, so a window that outlives its row is reported
    // against that row.
    void cleanup() {
        QCOMPARE(liveTopLevelWindows(), 0);
        resetTemplateRecord();
    }

    void windowIsAsDesigned() {
        ProgramUnderTest program;
        auto* form = qobject_cast<DiagramWindow*>(program.forms().show(WindowName::frmDiagram));
        QCOMPARE(form->windowTitle(), QStringLiteral("System Context Diagram"));
        // At 96 pixels to the inch a pixel is 15 twips, which makes 11385 by 9855 twips 759 by 657
        // pixels.
        QCOMPARE(form->size(), Twips::toPixels(0, 0, 11385, 9855).size());
        QVERIFY(form->windowFlags() & Qt::WindowMinimizeButtonHint);
        // The user may enlarge the drawing; it opens at its design size.
        QVERIFY(form->windowFlags() & Qt::WindowMaximizeButtonHint);
        QCOMPARE(form->palette().color(QPalette::Window), systemColor(SystemColor::ButtonFace));
        const DiagramCanvas& canvas = form->canvas();
        QCOMPARE(canvas.geometry(), form->rect());
        // The drawing lies under the buttons.
        const QObjectList sheet = canvas.parentWidget()->children();
        // A smaller index means further back. If the button were not a sibling of the canvas,
        // indexOf would give -1 and the check would fail.
        QVERIFY(sheet.indexOf(&canvas) < sheet.indexOf(form->element(QStringLiteral("cmdBack"))));
        program.forms().unloadAll();
    }

    // Counts what is shown and hidden before any record is applied. Only slot elements may start
    // hidden; the frame, the fixed labels and the buttons are there from the start.
    void designState() {
        ProgramUnderTest program;
        const std::unique_ptr<DiagramWindow> form = designWindow(program.forms());
        QVERIFY(form);
        // isVisible() on the buttons is true only once their window is shown, and the focus check
        // below needs it active as well.
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        const DiagramCanvasModel& model = form->canvas().model();
        // The total is 70 lines, 8 fixed labels, 1 shape and 24 slot labels. The lines are 14
        // fixed ones and 28 arrow segments on each side.
        QCOMPARE(model.count(), 103);
        int visible = 0;
        QStringList hidden;
        for (int i = 0; i < model.count(); ++i) {
            if (model.isVisible(i))
                ++visible;
            else
                hidden << model.design(i).name;
        }
        for (const char* name : buttonNames) {
            if (form->element(QString::fromLatin1(name))->isVisible())
                ++visible;
        }
        // 14 fixed lines, 8 fixed labels and the shape make 23, and the three buttons bring it to
        // 26.
        QCOMPARE(visible, 26);
        // 56 arrow segments and 24 slot labels. Together with the 23 visible elements this
        // accounts for all 103.
        QCOMPARE(hidden.size(), 80);
        for (const QString& name : std::as_const(hidden))
            QVERIFY2(isSlotElement(name), qPrintable(name));
        QCOMPARE(QApplication::focusWidget(), form->element(QStringLiteral("cmdPrint")));
    }

    void stackingOrder() {
        QStringList expected;
        // The table runs from the top down but elements() from the bottom up, so prepending turns
        // it round: L6b, first in the table, ends up last in the expected list, and Line1 comes
        // first.
        for (const char* name : topDown)
            expected.prepend(QString::fromLatin1(name));
        QStringList actual;
        for (const CanvasElementDesign& e : DiagramCanvasData::elements())
            actual << e.name;
        // A missing, extra or repeated element fails here as well as one out of place.
        QCOMPARE(actual, expected);
    }

    // Makes one row for each line, label, shape and button, tagged with the element's name.
    // Columns that do not apply to a kind get a filler value, and everyElement does not compare
    // those that have no meaning for it.
    void everyElement_data() {
        QTest::addColumn<int>("kind"); // a CanvasKind, or -1 for a button
        // Labels, the shape and the buttons use the rectangle, lines use the next column. Both
        // hold twips.
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<QLine>("line");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<double>("points");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<SystemColor>("back");
        QTest::addColumn<SystemColor>("fore");
        QTest::addColumn<bool>("border");
        QTest::addColumn<TextAlign>("align");
        QTest::addColumn<bool>("visible");

        for (const LineRow& l : lineRows) {
            // For a line the end points, text colour, empty caption and visibility are compared.
            // Its background, border and alignment are fillers.
            QTest::newRow(l.name) << int(CanvasKind::Line) << QRect()
                                  << QLine(l.x1, l.y1, l.x2, l.y2) << QString() << 0.0 << false
                                  << SystemColor::ButtonFace << SystemColor::WindowText << false
                                  << TextAlign::Left << isFixedLine(QString::fromLatin1(l.name));
        }
        // Keeps the label rows short. The values must be streamed in the order and with the types
        // of the columns added above, since Qt Test matches them by position.
        auto label = [](const QString& name, const char* caption, QRect rect, double points,
                        bool bold, SystemColor back, SystemColor fore, bool border, TextAlign align,
                        bool visible) {
            QTest::newRow(qPrintable(name))
                << int(CanvasKind::Label) << rect << QLine() << QString::fromLatin1(caption)
                << points << bold << back << fore << border << align << visible;
        };
        const auto face = SystemColor::ButtonFace;
        const auto faceText = SystemColor::ButtonText;
        const auto white = SystemColor::WindowBackground;
        const auto text = SystemColor::WindowText;
        const auto centre = TextAlign::Center;
        const auto left = TextAlign::Left;
        label("Label1", "Input Processing", {0, 960, 2415, 375}, 12, false, face, faceText, false,
              centre, true);
        label("Label2", "Output Processing", {8640, 960, 2415, 375}, 12, false, face, faceText,
              false, centre, true);
        label("Label3", "Request", {3960, 1680, 735, 255}, 8.25, true, face, faceText, false, left,
              true);
        label("Label4", "Queries", {6240, 1680, 975, 255}, 8.25, true, face, faceText, false, left,
              true);
        label("Label5", "Diagnostic Data", {5640, 6480, 1335, 255}, 8.25, true, face, faceText,
              false, left, true);
        // Lies inside shpSystemName, from 3960 to 6840 across against 3840 to 6975, and shares its
        // background colour. The stacking list has to keep it above the shape for its text to
        // show.
        label("lblSystemName", "", {3960, 3480, 2880, 1200}, 14.25, true, SystemColor::ActiveBorder,
              SystemColor::MenuText, false, centre, true);
        label("lblUserInterface", "", {4080, 240, 2775, 855}, 18, false, white, text, true, centre,
              true);
        // The two blanks are the expected caption and are compared exactly; an empty string would
        // not match.
        label("lblMaint", "  ", {4440, 7200, 2172, 972}, 14.25, false, white, text, true, centre,
              true);
        QTest::newRow("shpSystemName")
            << int(CanvasKind::Shape) << QRect(3840, 3000, 3135, 2295) << QLine() << QString()
            << 0.0 << false << SystemColor::ActiveBorder << SystemColor::WindowFrame << true << left
            << true;

        // The six boxes of a side are 840 twips apart. An outer arrow run lies 360 below the top
        // of its box: slot 1 has its top at 1800 and L1a runs at 2160.
        const int tops[] = {1800, 2640, 3480, 4320, 5160, 6000};
        // Each data-flow label starts 120 below the top of its box. With a height of 165 the first
        // one spans 1920 to 2085 and so ends above its arrow at 2160.
        const int flowTops[] = {1920, 2760, 3600, 4440, 5280, 6120};
        // The widths, and one of the left edges below, follow no regular step, so they are listed
        // slot by slot.
        const int inFlowWidths[] = {1605, 1365, 1245, 1365, 1485, 1605};
        const int outFlowLefts[] = {7440, 7440, 7440, 7560, 7440, 7440};
        const int outFlowWidths[] = {1485, 1605, 1605, 1365, 1485, 1605};
        for (int k = 1; k <= 6; ++k) {
            // Slots count from 1 in element names, the arrays from 0.
            const int i = k - 1;
            label(QStringLiteral("lblInput%1").arg(k), "", {360, tops[i], 1692, 732}, 14.25, false,
                  white, text, true, centre, false);
            // The first output box is 30 twips wider than the other five.
            label(QStringLiteral("lblOutput%1").arg(k), "",
                  {9360, tops[i], k == 1 ? 1725 : 1695, 735}, 14.25, false, white, text, true,
                  centre, false);
            label(QStringLiteral("lblInputDataFlow%1").arg(k), "",
                  {2280, flowTops[i], inFlowWidths[i], 165}, 6.75, false, face, faceText, false,
                  left, false);
            label(QStringLiteral("lblOutputDataFlow%1").arg(k), "",
                  {outFlowLefts[i], flowTops[i], outFlowWidths[i], 165}, 6.75, false, face,
                  faceText, false, left, false);
        }

        // The buttons share one row and one size, so only the left edge varies. Kind -1 sends
        // these rows down the widget branch of everyElement.
        auto button = [](const char* name, const char* caption, int x) {
            QTest::newRow(name) << -1 << QRect(x, 8880, 1572, 612) << QLine()
                                << QString::fromLatin1(caption) << 9.75 << true
                                << SystemColor::ButtonFace << SystemColor::ButtonText << false
                                << TextAlign::Center << true;
        };
        // The left edges are 2040 twips apart and give Back, Print, Exit from left to right, which
        // is not the focus order checked in buttonsAsDesigned.
        button("cmdBack", "Back", 2640);
        button("cmdExit", "Exit", 6720);
        button("cmdPrint", "Print", 4680);
    }
    void everyElement() {
        QFETCH(int, kind);
        QFETCH(QRect, rect);
        QFETCH(QLine, line);
        QFETCH(QString, caption);
        QFETCH(double, points);
        QFETCH(bool, bold);
        QFETCH(SystemColor, back);
        QFETCH(SystemColor, fore);
        QFETCH(bool, border);
        QFETCH(TextAlign, align);
        QFETCH(bool, visible);
        // The row tag doubles as the element name, so a renamed row would look up a different
        // element.
        const QString name = QString::fromLatin1(QTest::currentDataTag());

        ProgramUnderTest program;
        // Declared after the program, so the window is destroyed before the window layer it was
        // built with.
        const std::unique_ptr<DiagramWindow> form = designWindow(program.forms());
        QVERIFY(form);
        if (kind < 0) {
            auto* b = form->element<QPushButton>(name);
            QVERIFY(b);
            QCOMPARE(b->text(), caption);
            // Widgets sit on whole pixels, so the design rectangle goes through the same
            // conversion before it is compared.
            QCOMPARE(b->geometry(),
                     Twips::toPixels(rect.left(), rect.top(), rect.width(), rect.height()));
            QCOMPARE(b->font(), designFont(arial(points, bold)));
            // The window is not shown here, so isVisible() would be false. isVisibleTo tells
            // whether the button would appear if its window did.
            QCOMPARE(b->isVisibleTo(form.get()), visible);
            QCOMPARE(b->accessibleName(), caption);
            return;
        }
        const DiagramCanvasModel& model = form->canvas().model();
        // Looked up by name and checked for null first, as everything below reads through this
        // pointer.
        const CanvasElementDesign* e = model.design(name);
        QVERIFY(e);
        QCOMPARE(int(e->kind), kind);
        QCOMPARE(e->foreColor, fore);
        if (e->kind == CanvasKind::Line) {
            QCOMPARE(QLine(e->x1, e->y1, e->x2, e->y2), line);
        } else {
            // Compared in twips as stored, so no rounding to pixels can hide a small shift.
            QCOMPARE(QRect(e->left, e->top, e->width, e->height), rect);
            QCOMPARE(e->backColor, back);
            QCOMPARE(e->border, border);
        }
        if (e->kind == CanvasKind::Label) {
            // The font is optional and only labels carry one, so it must be present before it is
            // read; lines and the shape must have none.
            QVERIFY(e->font.has_value());
            QCOMPARE(*e->font, arial(points, bold));
            QCOMPARE(e->align, align);
        } else {
            QVERIFY(!e->font.has_value());
        }
        // Read from the model, not the design entry, so this also shows that a new model starts
        // with the designed captions and visibility.
        QCOMPARE(model.caption(name), caption);
        QCOMPARE(model.isVisible(name), visible);
    }

    void buttonsAsDesigned() {
        ProgramUnderTest program;
        Form* form = program.forms().show(WindowName::frmDiagram);
        auto* back = form->element<QPushButton>(QStringLiteral("cmdBack"));
        auto* exit = form->element<QPushButton>(QStringLiteral("cmdExit"));
        auto* print = form->element<QPushButton>(QStringLiteral("cmdPrint"));
        // nextInFocusChain gives the direct neighbour, so a further widget slipped in between the
        // buttons would fail here.
        QCOMPARE(back->nextInFocusChain(), exit);
        QCOMPARE(exit->nextInFocusChain(), print);
        // The default button answers the Return key in a dialog, so exactly one of the three may
        // have that role.
        QVERIFY(print->isDefault());
        QVERIFY(!back->isDefault());
        QVERIFY(!exit->isDefault());
        QCOMPARE(back->toolTip(), QStringLiteral("Previous Form"));
        // The trailing blank is part of the expected text.
        QCOMPARE(exit->toolTip(), QStringLiteral("Exit "));
        QCOMPARE(print->toolTip(), QStringLiteral("Print the Result"));
        program.forms().unloadAll();
    }
};

QTEST_MAIN(tst_DiagramDesign)
#include "tst_diagramdesign.moc"
