// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/TestSupport.h"

#include "pages/EntityPage.h"
#include "record/TemplateRecord.h"
#include "shell/TextBox.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTest>

#include <algorithm>

Q_DECLARE_METATYPE(WindowName)

// The whole program used without a mouse: every key goes to the widget that holds the focus,
// as the keyboard sends it, and the focus moves as each window's tab order says.
namespace {

QWidget* focus() {
    return QApplication::focusWidget();
}

QString focusName() {
    return focus() ? focus()->objectName() : QStringLiteral("(nothing)");
}

void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* target = focus();
    QVERIFY2(target, "no widget has the focus");
    QTest::keyClick(target, key, modifiers);
    ProgramUnderTest::settle();
}

// A key that types a character.
void press(char character) {
    QWidget* target = focus();
    QVERIFY2(target, "no widget has the focus");
    QTest::keyClick(target, character);
    ProgramUnderTest::settle();
}

void type(const QString& text) {
    QWidget* target = focus();
    QVERIFY2(target, "no widget has the focus");
    QTest::keyClicks(target, text);
}

// The widgets that Tab visits on a window now, in the order of their tab indexes: the
// elements that take the focus and are enabled and shown.
QList<QWidget*> tabOrder(const Form* form) {
    std::vector<const ElementDesign*> designs;
    for (const ElementDesign& e : form->design().elements) {
        const bool takesFocus = e.kind == ElementKind::TextBox ||
                                e.kind == ElementKind::CommandButton ||
                                e.kind == ElementKind::ComboBox;
        if (takesFocus && e.tabIndex >= 0)
            designs.push_back(&e);
    }
    std::stable_sort(designs.begin(), designs.end(),
                     [](auto* a, auto* b) { return a->tabIndex < b->tabIndex; });
    QList<QWidget*> order;
    for (const ElementDesign* e : designs) {
        QWidget* w = form->element(e->name);
        if (w && w->isEnabled() && w->isVisible())
            order.append(w);
    }
    return order;
}

// Tab goes round the whole order once, back to where it started; Shift+Tab goes back one.
void walkRound(const Form* form) {
    const QList<QWidget*> order = tabOrder(form);
    const qsizetype start = order.indexOf(focus());
    QVERIFY2(start >= 0, qPrintable(QStringLiteral("focus on %1, outside the tab order of %2")
                                        .arg(focusName(), form->objectName())));
    for (qsizetype step = 1; step <= order.size(); ++step) {
        press(Qt::Key_Tab);
        QCOMPARE(focusName(), order.at((start + step) % order.size())->objectName());
    }
    press(Qt::Key_Backtab);
    QCOMPARE(focusName(), order.at((start + order.size() - 1) % order.size())->objectName());
    press(Qt::Key_Tab);
    QCOMPARE(focus(), order.at(start));
}

// Presses Tab until the named element has the focus, checking each step against the order.
void tabTo(const Form* form, const QString& name) {
    const QList<QWidget*> order = tabOrder(form);
    for (qsizetype presses = 0; presses <= order.size(); ++presses) {
        if (focusName() == name)
            return;
        const qsizetype at = order.indexOf(focus());
        QVERIFY2(at >= 0,
                 qPrintable(QStringLiteral("focus on %1, outside the tab order").arg(focusName())));
        press(Qt::Key_Tab);
        QCOMPARE(focus(), order.at((at + 1) % order.size()));
    }
    QFAIL(qPrintable(QStringLiteral("Tab never reaches %1").arg(name)));
}

// Fills the open rows of an entity page from its first box on, Tab by Tab.
void fillRows(EntityPage* page, int rows, const QString& entity, const QString& flow) {
    for (int row = 1; row <= rows; ++row) {
        tabTo(page, page->entityBox(row)->objectName());
        type(entity + QString::number(row));
        tabTo(page, page->flowBox(row)->objectName());
        type(flow + QString::number(row));
    }
}

} // namespace

class tst_KeyboardOnly : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        // No printer of this machine takes part: with no print server, Print reports that
        // nothing was printed, which is all this walk needs of it.
        qputenv("CUPS_SERVER", "/nonexistent/cups.sock");
    }

    void cleanup() {
        QCOMPARE(liveTopLevelWindows(), 0);
        resetTemplateRecord();
    }

    void tabGoesRoundEveryWindow_data() {
        QTest::addColumn<WindowName>("window");
        for (WindowName window : allWindows) {
            if (window != WindowName::frmSplash2)
                QTest::newRow(qPrintable(windowObjectName(window))) << window;
        }
    }

    void tabGoesRoundEveryWindow() {
        QFETCH(WindowName, window);
        ProgramUnderTest program;
        Form* form = program.forms().show(window);
        QVERIFY(QTest::qWaitForWindowActive(form));
        QVERIFY(!tabOrder(form).isEmpty());
        // The diagram opens on its default button, every other window on the first element
        // of its tab order.
        if (window == WindowName::frmDiagram)
            QCOMPARE(focusName(), QStringLiteral("cmdPrint"));
        else
            QCOMPARE(focus(), tabOrder(form).first());
        walkRound(form);
    }

    void wholeProgramWithoutAMouse() {
        ProgramUnderTest program;
        WindowLayer& forms = program.forms();
        QVERIFY(QTest::qWaitForWindowActive(forms.show(WindowName::frmSplash2)));

        // The splash leads on at a typed character.
        press('x');
        QVERIFY(!forms.isLoaded(WindowName::frmSplash2));
        Form* qa1 = forms.window(WindowName::frmQA1);
        QVERIFY(qa1 && QTest::qWaitForWindowActive(qa1));
        QCOMPARE(focusName(), QStringLiteral("txtSystemName"));
        walkRound(qa1);
        type(QStringLiteral("Payroll"));
        press(Qt::Key_Tab);
        QCOMPARE(focusName(), QStringLiteral("txtInterfaceName"));
        type(QStringLiteral("Clerk desk"));
        press(Qt::Key_Tab);
        QCOMPARE(focusName(), QStringLiteral("txtMaintName"));
        type(QStringLiteral("Self test"));

        // Help and back, by Space and Enter on the focused buttons.
        tabTo(qa1, QStringLiteral("cmdHelp"));
        press(Qt::Key_Space);
        Form* help1 = forms.window(WindowName::frmHelp1);
        QVERIFY(help1 && QTest::qWaitForWindowActive(help1));
        QCOMPARE(focusName(), QStringLiteral("cmdClose"));
        walkRound(help1);
        press(Qt::Key_Return);
        QVERIFY(!forms.isLoaded(WindowName::frmHelp1));
        QVERIFY(QTest::qWaitForWindowActive(qa1));
        QCOMPARE(focusName(), QStringLiteral("txtSystemName"));

        // Enter in a box runs Next.
        press(Qt::Key_Return);
        QCOMPARE(TemplateRecord::current().SystemName, QStringLiteral("Payroll"));
        auto* qa2 = forms.window<EntityPage>(WindowName::frmQA2);
        QVERIFY(qa2 && QTest::qWaitForWindowActive(qa2));
        QCOMPARE(focus(), qa2->combo());

        // The count list by its arrow key, then by typing the count.
        press(Qt::Key_Down);
        QCOMPARE(qa2->combo()->currentText(), QStringLiteral("1"));
        QCOMPARE(focus(), qa2->entityBox(1));
        tabTo(qa2, qa2->combo()->objectName());
        press('2');
        QCOMPARE(qa2->combo()->currentText(), QStringLiteral("2"));
        QCOMPARE(focus(), qa2->entityBox(1));
        QVERIFY(qa2->entityBox(2)->isEnabled() && !qa2->entityBox(3)->isEnabled());
        walkRound(qa2);
        fillRows(qa2, 2, QStringLiteral("Customer "), QStringLiteral("Order "));
        press(Qt::Key_Return);
        QCOMPARE(TemplateRecord::current().InputCount, QStringLiteral("2"));
        QCOMPARE(TemplateRecord::current().InputDataFlow2, QStringLiteral("Order 2"));
        auto* qa3 = forms.window<EntityPage>(WindowName::frmQA3);
        QVERIFY(qa3 && QTest::qWaitForWindowActive(qa3));

        // Help, then Back and Next again, all from the keyboard.
        tabTo(qa3, QStringLiteral("cmdHelp"));
        press(Qt::Key_Space);
        QVERIFY(QTest::qWaitForWindowActive(forms.window(WindowName::frmHelp3)));
        QCOMPARE(focusName(), QStringLiteral("cmdClose"));
        press(Qt::Key_Space);
        QVERIFY(!forms.isLoaded(WindowName::frmHelp3));
        QVERIFY(QTest::qWaitForWindowActive(qa3));
        tabTo(qa3, QStringLiteral("cmdBack"));
        press(Qt::Key_Space);
        QVERIFY(QTest::qWaitForWindowActive(qa2));
        QVERIFY(!qa3->isVisible());
        QCOMPARE(qa2->entityBox(2)->text(), QStringLiteral("Customer 2"));
        tabTo(qa2, QStringLiteral("cmdNext"));
        press(Qt::Key_Return);
        QVERIFY(QTest::qWaitForWindowActive(qa3));

        // The count list's own popup: open it, move in it, pick with Enter.
        tabTo(qa3, qa3->combo()->objectName());
        press(Qt::Key_Down, Qt::AltModifier);
        QVERIFY(qa3->combo()->view()->isVisible());
        press(Qt::Key_Home);
        press(Qt::Key_Down);
        press(Qt::Key_Down);
        press(Qt::Key_Return);
        QVERIFY(!qa3->combo()->view()->isVisible());
        QCOMPARE(qa3->combo()->currentText(), QStringLiteral("3"));
        QCOMPARE(focus(), qa3->entityBox(1));
        fillRows(qa3, 3, QStringLiteral("Bank "), QStringLiteral("Payment "));
        press(Qt::Key_Return);
        QCOMPARE(TemplateRecord::current().OutputEntity3, QStringLiteral("Bank 3"));

        // The diagram: its three buttons in their tab order, Print, then Exit.
        Form* diagram = forms.window(WindowName::frmDiagram);
        QVERIFY(diagram && QTest::qWaitForWindowActive(diagram));
        QCOMPARE(focusName(), QStringLiteral("cmdPrint"));
        walkRound(diagram);
        tabTo(diagram, QStringLiteral("cmdPrint"));
        program.clearMessageBoxes();
        press(Qt::Key_Space);
        QCOMPARE(program.messageBoxes().size(), 1);
        QCOMPARE(program.messageBoxes().first().title, QStringLiteral("Tessaline"));
        QCOMPARE(focusName(), QStringLiteral("cmdPrint"));
        for (const char* name : {"cmdBack", "cmdExit", "cmdPrint"})
            QVERIFY(diagram->element(QLatin1String(name))->isVisible());
        tabTo(diagram, QStringLiteral("cmdExit"));
        program.answerNext(MessageAnswer::Yes);
        press(Qt::Key_Space);
        QCOMPARE(program.messageBoxes().last().prompt, QStringLiteral("Do you want to exit?"));
        ProgramUnderTest::settle();
        QVERIFY(program.ended());
    }
};

QTEST_MAIN(tst_KeyboardOnly)
#include "tst_keyboardonly.moc"
