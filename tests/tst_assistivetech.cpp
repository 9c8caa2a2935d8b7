// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/TestSupport.h"

#include "pages/EntityPage.h"
#include "shell/TextBox.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QComboBox>
#include <QTest>

Q_DECLARE_METATYPE(WindowName)

namespace {

// The accessible item of a list's entry, as a screen reader reaches it: list, then entry.
QAccessibleInterface* listEntry(QComboBox* list, int row) {
    QAccessibleInterface* combo = QAccessible::queryAccessibleInterface(list);
    for (int i = 0; combo && i < combo->childCount(); ++i) {
        QAccessibleInterface* child = combo->child(i);
        if (child && child->role() == QAccessible::List)
            return child->child(row);
    }
    return nullptr;
}

} // namespace

// What assistive technology can do where it cannot type: leave the splash screen with its
// press action, and pick a count by toggling an entry of the closed list, which runs the list's
// Click handler as a pick by mouse or keyboard does.
class tst_AssistiveTech : public QObject {
    Q_OBJECT
private slots:
    void cleanup() {
        QCOMPARE(liveTopLevelWindows(), 0);
        resetTemplateRecord();
    }

    void pressLeavesTheSplash() {
        ProgramUnderTest program;
        Form* splash = program.forms().show(WindowName::frmSplash2);
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(splash);
        QVERIFY(window && window->actionInterface());
        QVERIFY(window->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::pressAction()));
        window->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QTRY_VERIFY(program.forms().isVisible(WindowName::frmQA1));
        QVERIFY(!program.forms().isLoaded(WindowName::frmSplash2));
        program.forms().unloadAll();
    }

    void toggledEntryPicksTheCount_data() {
        QTest::addColumn<WindowName>("page");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::newRow("frmQA2, 4 then 2") << WindowName::frmQA2 << 4 << 2;
        QTest::newRow("frmQA3, 6 then 1") << WindowName::frmQA3 << 6 << 1;
        QTest::newRow("frmQA2, 3 then 3") << WindowName::frmQA2 << 3 << 3;
    }
    void toggledEntryPicksTheCount() {
        QFETCH(WindowName, page);
        QFETCH(int, first);
        QFETCH(int, second);
        ProgramUnderTest program;
        auto* form = qobject_cast<EntityPage*>(program.forms().show(page));
        QVERIFY(QTest::qWaitForWindowExposed(form));
        for (int count : {first, second}) {
            // A pick of the entry already shown still runs the handler: the rows beyond it are
            // emptied again.
            form->entityBox(1)->setText(QStringLiteral("kept"));
            if (count < 6)
                form->entityBox(6)->setText(QStringLiteral("typed while closed"));
            QAccessibleInterface* entry = listEntry(form->combo(), count - 1);
            QVERIFY(entry && entry->actionInterface());
            const QString toggle = QAccessibleActionInterface::toggleAction();
            entry->actionInterface()->doAction(toggle);
            QCOMPARE(form->combo()->currentText(), QString::number(count));
            for (int row = 1; row <= 6; ++row)
                QCOMPARE(form->entityBox(row)->isEnabled(), row <= count);
            QCOMPARE(form->entityBox(1)->text(), QStringLiteral("kept"));
            if (count < 6)
                QVERIFY(form->entityBox(6)->text().isEmpty());
        }
        program.forms().unloadAll();
    }
};

QTEST_MAIN(tst_AssistiveTech)
#include "tst_assistivetech.moc"
