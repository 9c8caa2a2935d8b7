// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/TestSupport.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QTest>

namespace {

// Presses Return or keypad Enter on a page and tells from the outcome which button ran: either one
// message box with a known prompt or another window coming up. Each data row gives the page, the
// rows to open, the element to focus, the key and the expected outcome. The test shows the page,
// opens the rows, moves the focus and only then sends the key, since the focus decides the result.
// Window names in the rows are looked up among all windows, and a name that matches none gives
// frmSplash2.
WindowName windowNamed(const QString& name) {
    for (WindowName window : allWindows) {
        if (windowObjectName(window) == name)
            return window;
    }
    return WindowName::frmSplash2;
}

} // namespace

// Enter in a text box or in the closed count list runs the page's default button; Enter on a
// focused button presses that button instead.
class tst_EnterKey : public QObject {
    Q_OBJECT
private slots:
    void cleanup() {
        QCOMPARE(liveTopLevelWindows(), 0);
        resetTemplateRecord();
    }

    // Every row fills just one of `message` and `shown`: a message means the default button
    // refused, a window means the focused button was pressed.
    void enterRunsTheRightButton_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("count"); // rows opened first; 0 leaves the list unpicked
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        const QString fill = QStringLiteral("You must fill the text box(s) !");
        const QString noCount = QStringLiteral("You must select number of entity(s) !");
        const int ret = Qt::Key_Return;
        const int enter = Qt::Key_Enter;
        QTest::newRow("frmQA1 txtSystemName")
            << "frmQA1" << 0 << "txtSystemName" << ret << fill << "";
        QTest::newRow("frmQA1 txtMaintName, keypad")
            << "frmQA1" << 0 << "txtMaintName" << enter << fill << "";
        QTest::newRow("frmQA1 cmdHelp") << "frmQA1" << 0 << "cmdHelp" << ret << ""
                                        << "frmHelp1";
        // With no count picked the page complains about the count; the rows below with open but
        // empty boxes get the text box message instead.
        QTest::newRow("frmQA2 Combo1") << "frmQA2" << 0 << "Combo1" << ret << noCount << "";
        QTest::newRow("frmQA2 txtInputDataFlow1")
            << "frmQA2" << 1 << "txtInputDataFlow1" << ret << fill << "";
        QTest::newRow("frmQA2 cmdBack") << "frmQA2" << 1 << "cmdBack" << ret << ""
                                        << "frmQA1";
        QTest::newRow("frmQA3 Combo2, keypad") << "frmQA3" << 2 << "Combo2" << enter << fill << "";
        QTest::newRow("frmQA3 txtOutputEntity2")
            << "frmQA3" << 2 << "txtOutputEntity2" << ret << fill << "";
        QTest::newRow("frmQA3 cmdHelp") << "frmQA3" << 0 << "cmdHelp" << ret << ""
                                        << "frmHelp3";
    }
    void enterRunsTheRightButton() {
        QFETCH(QString, page);
        QFETCH(int, count);
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(QString, message);
        QFETCH(QString, shown);
        ProgramUnderTest program;
        Form* form = program.forms().show(windowNamed(page));
        QVERIFY(QTest::qWaitForWindowActive(form));
        // Picks from the open list by keyboard. Items count from 0, so a count of 2 is the item at
        // index 1.
        if (count > 0) {
            auto* list = form->findChild<QComboBox*>();
            list->showPopup();
            list->view()->setCurrentIndex(list->model()->index(count - 1, 0));
            QTest::keyClick(list->view(), Qt::Key_Return);
        }
        QWidget* target = form->element(focus);
        target->setFocus();
        // Confirms the focus first, because a key sent with the focus elsewhere would test another
        // element.
        QCOMPARE(QApplication::focusWidget(), target);

        // Through the window, as the desktop delivers a key, so the focus decides who gets it.
        QTest::keyClick(form->windowHandle(), Qt::Key(key),
                        key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);

        // An empty `message` is a check too: the default button must not have run alongside the
        // focused one.
        if (message.isEmpty()) {
            QVERIFY(program.messageBoxes().isEmpty());
        } else {
            QCOMPARE(program.messageBoxes().size(), 1);
            QCOMPARE(program.messageBoxes().first().prompt, message);
            QVERIFY(form->isVisible());
        }
        if (!shown.isEmpty())
            QVERIFY(program.forms().isVisible(windowNamed(shown)));
    }
};

QTEST_MAIN(tst_EnterKey)
#include "tst_enterkey.moc"
