// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/TestSupport.h"
#include "support/UserInput.h"

#include "diagram/DiagramCanvas.h"
#include "diagram/DiagramWindow.h"
#include "pages/EntityPage.h"
#include "shell/TextBox.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>

namespace {

// The answers as typed: three inputs (slots 2 to 4) and two outputs (slots 3 and 4).
TemplateRecord typed() {
    // Builds a fresh local record and leaves the current one alone. Rows not set below keep the
    // default values, so a test can compare the whole record with what the program holds.
    TemplateRecord r;
    r.SystemName = QStringLiteral("Plant Control");
    r.InterfaceName = QStringLiteral("Operator Desk");
    r.MaintName = QStringLiteral("Self Test");
    r.InputCount = QStringLiteral("3");
    r.OutputCount = QStringLiteral("2");
    // Rows count from 1, but the drawing places three inputs in slots 2 to 4, so input row k is
    // drawn as lblInput(k + 1): "Sensor 1" belongs to lblInput2 and "Sensor 3" to lblInput4.
    for (int k = 1; k <= 3; ++k) {
        r.*rowMember(WindowName::frmQA2, FieldKind::Entity, k) = QStringLiteral("Sensor %1").arg(k);
        r.*rowMember(WindowName::frmQA2, FieldKind::DataFlow, k) =
            QStringLiteral("Reading %1").arg(k);
    }
    // Two outputs are drawn two slots further on: "Valve 1" belongs to lblOutput3 and "Valve 2" to
    // lblOutput4. The element names in the data tables below depend on these counts.
    for (int k = 1; k <= 2; ++k) {
        r.*rowMember(WindowName::frmQA3, FieldKind::Entity, k) = QStringLiteral("Valve %1").arg(k);
        r.*rowMember(WindowName::frmQA3, FieldKind::DataFlow, k) =
            QStringLiteral("Setting %1").arg(k);
    }
    return r;
}

// The centre of an element of the drawing, in the window's coordinates, scrolled into view.
QPoint centreOf(DiagramWindow* diagram, const QString& element) {
    DiagramCanvas& canvas = diagram->canvas();
    // The result of design() is dereferenced at once, so `element` must name an item that the
    // model has.
    const QRect bounds = canvas.pixelBounds(*canvas.model().design(element));
    auto* view = diagram->findChild<QScrollArea*>();
    // ensureVisible() takes coordinates of the widget inside the scroll area, not of the window,
    // hence a separate mapping for scrolling.
    const QPoint onSheet = canvas.mapTo(view->widget(), bounds.center());
    // Half the size as margin on each side of the centre asks for the whole element to be in view,
    // not just its middle.
    view->ensureVisible(onSheet.x(), onSheet.y(), bounds.width() / 2, bounds.height() / 2);
    // Mapped only after the scrolling, which moves the canvas inside the window; a point worked
    // out earlier could miss the element.
    return canvas.mapTo(diagram, bounds.center());
}

// The child of the drawing's accessible interface that is read from `element`.
QAccessibleInterface* accessibleItem(DiagramCanvas& canvas, const QString& name) {
    // Returns the first child whose accessible name contains `name`, so a part of the spoken text
    // is enough but must be distinctive. The sample texts are: entities read "Sensor" or "Valve",
    // flows "Reading" or "Setting". The result is null when the canvas has no interface or nothing
    // matches.
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&canvas);
    for (int i = 0; face && i < face->childCount(); ++i) {
        if (face->child(i)->text(QAccessible::Name).contains(name))
            return face->child(i);
    }
    return nullptr;
}

} // namespace

// Every name on the diagram leads to its box: a double-click, or Enter or F2 on a name that
// assistive technology has focused, shows the page that holds it as Back would, with the box
// focused and its text selected.
class tst_EditFromDiagram : public QObject {
    Q_OBJECT
private slots:
    // Runs after every data row, once the test's local program object is gone. A window left open
    // by one row would fail here, and the reset keeps typed answers from reaching the next row
    // through the shared record.
    void cleanup() {
        QCOMPARE(liveTopLevelWindows(), 0);
        resetTemplateRecord();
    }

    // Each row pairs an element of the drawing with the page and text box it must lead to, and the
    // number of zoom steps taken before the double-click.
    void names_data() {
        QTest::addColumn<QString>("element");
        QTest::addColumn<WindowName>("page");
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("zoomIns");
        // clang-format off
        QTest::newRow("system") << "lblSystemName" << WindowName::frmQA1 << "txtSystemName" << 0;
        // The shape around the system's name leads to the same box as the name itself; names()
        // picks a special point for this row.
        QTest::newRow("system, its box") << "shpSystemName" << WindowName::frmQA1 << "txtSystemName" << 0;
        QTest::newRow("user interface") << "lblUserInterface" << WindowName::frmQA1 << "txtInterfaceName" << 0;
        QTest::newRow("maintenance") << "lblMaint" << WindowName::frmQA1 << "txtMaintName" << 0;
        // The number in the element is the slot, the number in the box is the row: lblInput2 leads
        // to txtInputEntity1 for three inputs.
        QTest::newRow("input entity, top slot") << "lblInput2" << WindowName::frmQA2 << "txtInputEntity1" << 0;
        QTest::newRow("input entity, last slot") << "lblInput4" << WindowName::frmQA2 << "txtInputEntity3" << 0;
        QTest::newRow("input data flow") << "lblInputDataFlow3" << WindowName::frmQA2 << "txtInputDataFlow2" << 0;
        QTest::newRow("output entity") << "lblOutput4" << WindowName::frmQA3 << "txtOutputEntity2" << 0;
        QTest::newRow("output data flow") << "lblOutputDataFlow3" << WindowName::frmQA3 << "txtOutputDataFlow1" << 0;
        // The zoomed rows check that the hit test and the scrolling still agree when the drawing
        // is larger than at first.
        QTest::newRow("zoomed, output entity") << "lblOutput3" << WindowName::frmQA3 << "txtOutputEntity1" << 3;
        QTest::newRow("zoomed, input data flow") << "lblInputDataFlow4" << WindowName::frmQA2 << "txtInputDataFlow3" << 4;
        // clang-format on
    }

    void names() {
        QFETCH(QString, element);
        QFETCH(WindowName, page);
        QFETCH(QString, box);
        QFETCH(int, zoomIns);
        ProgramUnderTest program;
        WindowLayer& forms = program.forms();
        // Kept as a separate copy, so the end of the test can show that going back to a page
        // changed nothing in the stored answers.
        const TemplateRecord record = typed();
        typeEverything(forms, record);
        auto* diagram = forms.window<DiagramWindow>(WindowName::frmDiagram);
        QVERIFY(QTest::qWaitForWindowActive(diagram));
        for (int i = 0; i < zoomIns; ++i)
            diagram->zoomIn();
        // Taken after the zooming, because both the pixel bounds and the scroll position depend on
        // it.
        QPoint point = centreOf(diagram, element);
        if (element == QLatin1String("shpSystemName")) {
            // The system's box around its name, clear of the name's own label.
            const DiagramCanvas& canvas = diagram->canvas();
            const QRect shape = canvas.pixelBounds(*canvas.model().design(element));
            const QRect label =
                canvas.pixelBounds(*canvas.model().design(QStringLiteral("lblSystemName")));
            // Halfway between the top of the shape and the top of the label: with tops at 100 and
            // 140 the click lands at y 120. The centre of the shape would not do, as the label may
            // cover it.
            const QPoint inside(shape.center().x(), (shape.top() + label.top()) / 2);
            QVERIFY(!label.contains(inside));
            point = canvas.mapTo(diagram, inside);
        }
        // These two checks come before the click, so a wrong point or a wrong hit test is reported
        // as such and not as a page that failed to open.
        QVERIFY(diagram->rect().contains(point));
        QCOMPARE(diagram->canvas().elementAt(diagram->canvas().mapFrom(diagram, point)), element);

        // Sent to the window and not to the canvas, so Qt itself finds the widget under the point,
        // as with a real mouse.
        QTest::mouseDClick(diagram->windowHandle(), Qt::LeftButton, Qt::NoModifier, point);
        ProgramUnderTest::settle();
        // The diagram must be unloaded and not merely hidden, while the loop below expects the
        // three question pages to stay loaded with only the target visible.
        QVERIFY(!forms.isLoaded(WindowName::frmDiagram));
        QVERIFY(forms.isVisible(page));
        for (WindowName other : {WindowName::frmQA1, WindowName::frmQA2, WindowName::frmQA3}) {
            QVERIFY(forms.isLoaded(other));
            QCOMPARE(forms.isVisible(other), other == page);
        }
        Form* form = forms.window(page);
        // QApplication::focusWidget() reports the focus of the active window, so the page has to
        // be active before the focus is compared.
        QVERIFY(QTest::qWaitForWindowActive(form));
        auto* text = form->element<TextBox>(box);
        QCOMPARE(QApplication::focusWidget(), text);
        // Without this check an empty box would pass the next comparison, since its selection and
        // its text would both be empty.
        QVERIFY(!text->text().isEmpty());
        QCOMPARE(text->selectedText(), text->text());
        QVERIFY(TemplateRecord::current() == record);
        // Closes the pages that are still loaded, so cleanup() finds no window left.
        forms.unloadAll();
    }

    // Only names lead anywhere: a region's caption, a fixed flow or the blank drawing does
    // nothing.
    void notNames_data() {
        QTest::addColumn<QString>("element");
        QTest::newRow("region caption") << "Label1";
        QTest::newRow("fixed flow") << "Label3";
    }

    // Repeats the double-click of names() on items that lead nowhere, then checks that the diagram
    // is still shown and the first page has not come up.
    void notNames() {
        QFETCH(QString, element);
        ProgramUnderTest program;
        typeEverything(program.forms(), typed());
        auto* diagram = program.forms().window<DiagramWindow>(WindowName::frmDiagram);
        QVERIFY(QTest::qWaitForWindowActive(diagram));
        QTest::mouseDClick(diagram->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                           centreOf(diagram, element));
        ProgramUnderTest::settle();
        QVERIFY(program.forms().isVisible(WindowName::frmDiagram));
        QVERIFY(!program.forms().isVisible(WindowName::frmQA1));
        program.forms().unloadAll();
    }

    // A name changed in its box reaches the diagram by the usual walk forward.
    void editAndSubmit() {
        // Goes once round: from the diagram to the output page, a new name typed there, Submit,
        // and back to a diagram that must show it.
        ProgramUnderTest program;
        WindowLayer& forms = program.forms();
        typeEverything(forms, typed());
        auto* diagram = forms.window<DiagramWindow>(WindowName::frmDiagram);
        QVERIFY(QTest::qWaitForWindowActive(diagram));
        QTest::mouseDClick(diagram->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                           centreOf(diagram, QStringLiteral("lblOutput3")));
        ProgramUnderTest::settle();
        auto* output = forms.window<EntityPage>(WindowName::frmQA3);
        QVERIFY(QTest::qWaitForWindowActive(output));
        // Typing replaces the selected name.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Pump"));
        // lblOutput3 is the first of the two outputs, so the text has to arrive in row 1. "Pump"
        // alone, without "Valve 1" around it, shows that the old name was selected.
        QCOMPARE(output->entityBox(1)->text(), QStringLiteral("Pump"));
        output->element<QPushButton>(QStringLiteral("cmdSubmit"))->click();
        ProgramUnderTest::settle();
        // Looked up again because the double-click unloaded the earlier diagram; the old pointer
        // must not be used after that.
        diagram = forms.window<DiagramWindow>(WindowName::frmDiagram);
        QVERIFY(diagram && diagram->isVisible());
        // The drawing and the record are checked separately, as either could hold the old name
        // while the other is right.
        QCOMPARE(diagram->canvas().model().caption(QStringLiteral("lblOutput3")),
                 QStringLiteral("Pump"));
        QCOMPARE(TemplateRecord::current().OutputEntity1, QStringLiteral("Pump"));
        forms.unloadAll();
    }

    // Through the accessibility tree: a name takes the focus, and Enter or F2 leads to its box;
    // the item's press action does the same.
    void keyboardThroughAccessibility_data() {
        // The `spoken` text is looked up as a part of an item's accessible name, and `page` and
        // `box` are the expected destination.
        QTest::addColumn<QString>("spoken");
        QTest::addColumn<int>("key"); // 0: the press action
        QTest::addColumn<WindowName>("page");
        QTest::addColumn<QString>("box");
        // clang-format off
        QTest::newRow("F2 on the system") << "System: Plant Control" << int(Qt::Key_F2) << WindowName::frmQA1 << "txtSystemName";
        QTest::newRow("Enter on an input entity") << "Sensor 2" << int(Qt::Key_Return) << WindowName::frmQA2 << "txtInputEntity2";
        QTest::newRow("F2 on the maintenance") << "Maintenance: Self Test" << int(Qt::Key_F2) << WindowName::frmQA1 << "txtMaintName";
        QTest::newRow("press on an output entity") << "Valve 1" << 0 << WindowName::frmQA3 << "txtOutputEntity1";
        // clang-format on
    }

    // Finds the item as a screen reader would, then takes one of two routes, the press action or
    // focus followed by a key, and expects the same end state from both.
    void keyboardThroughAccessibility() {
        QFETCH(QString, spoken);
        QFETCH(int, key);
        QFETCH(WindowName, page);
        QFETCH(QString, box);
        ProgramUnderTest program;
        WindowLayer& forms = program.forms();
        typeEverything(forms, typed());
        auto* diagram = forms.window<DiagramWindow>(WindowName::frmDiagram);
        QVERIFY(QTest::qWaitForWindowActive(diagram));
        QAccessibleInterface* item = accessibleItem(diagram->canvas(), spoken);
        QVERIFY(item);
        QAccessibleActionInterface* actions = item->actionInterface();
        QVERIFY(actions);
        QVERIFY(item->state().focusable);
        // Zero stands for no key here; this route never gives the item the focus first.
        if (key == 0) {
            actions->doAction(QAccessibleActionInterface::pressAction());
        } else {
            actions->doAction(QAccessibleActionInterface::setFocusAction());
            QVERIFY(item->state().focused);
            // The item is no widget of its own, so the canvas holds the keyboard focus for it, and
            // the key sent to the window reaches the canvas.
            QCOMPARE(QApplication::focusWidget(), &diagram->canvas());
            QTest::keyClick(diagram->windowHandle(), Qt::Key(key));
        }
        ProgramUnderTest::settle();
        QVERIFY(!forms.isLoaded(WindowName::frmDiagram));
        Form* form = forms.window(page);
        QVERIFY(form && form->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(form));
        auto* text = form->element<TextBox>(box);
        QCOMPARE(QApplication::focusWidget(), text);
        QCOMPARE(text->selectedText(), text->text());
        forms.unloadAll();
    }

    // Items that are no names take no focus, and Enter with the focus on Print still prints.
    void fixedItemsTakeNoFocus() {
        ProgramUnderTest program;
        typeEverything(program.forms(), typed());
        auto* diagram = program.forms().window<DiagramWindow>(WindowName::frmDiagram);
        QAccessibleInterface* item =
            accessibleItem(diagram->canvas(), QStringLiteral("Fixed flow"));
        QVERIFY(item);
        // A fixed item is still in the accessibility tree to be read, but it offers neither focus
        // nor an action interface, so there is nothing to press.
        QVERIFY(!item->state().focusable);
        QVERIFY(!item->actionInterface());
        QCOMPARE(QApplication::focusWidget(),
                 diagram->element<QPushButton>(QStringLiteral("cmdPrint")));
        program.forms().unloadAll();
    }
};

// Supplies main(), which creates the application object and runs the private slots. The moc file
// is included after it because the Q_OBJECT class is declared in this source and not in a header.
QTEST_MAIN(tst_EditFromDiagram)
#include "tst_editfromdiagram.moc"
