// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/TestSupport.h"
#include "support/UserInput.h"

#include "pages/SystemPage.h"
#include "record/TemplateRecord.h"
#include "shell/TextBox.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

// The system information page: Next checks the three boxes in order, stores them exactly as
// typed and moves on; a refused Next changes nothing but the focus.
class tst_SystemPage : public QObject {
    Q_OBJECT
private slots:
    // Drives the page behind frmQA1 with simulated keys and clicks, then looks at what a user or a
    // later page would find: message boxes, focus, box texts, the record and the windows that are
    // loaded or visible. Each test owns a ProgramUnderTest, which is destroyed when the test
    // function returns, so cleanup() can demand that no top-level window is left.
    // TemplateRecord::current() outlives the tests and is therefore reset after each test and data
    // row. A leftover window fails the check and returns before that reset.
    void cleanup() {
        QCOMPARE(liveTopLevelWindows(), 0);
        resetTemplateRecord();
    }

    void nextRefusesAnEmptyBox_data() {
        QTest::addColumn<QString>("system");
        QTest::addColumn<QString>("interface");
        QTest::addColumn<QString>("maint");
        // The name of the box that must have the focus after the refusal: the first empty one in
        // the order system, interface, maint.
        QTest::addColumn<QString>("focus");
        QTest::newRow("all empty") << ""
                                   << ""
                                   << ""
                                   << "txtSystemName";
        QTest::newRow("system empty") << ""
                                      << "ui"
                                      << "mt"
                                      << "txtSystemName";
        // Two boxes are empty, yet one message and one move of the focus are expected, to the
        // earlier box.
        QTest::newRow("system and maint empty") << ""
                                                << "ui"
                                                << ""
                                                << "txtSystemName";
        QTest::newRow("interface and maint empty") << "sys"
                                                   << ""
                                                   << ""
                                                   << "txtInterfaceName";
        QTest::newRow("interface empty") << "sys"
                                         << ""
                                         << "mt"
                                         << "txtInterfaceName";
        QTest::newRow("maint empty") << "sys"
                                     << "ui"
                                     << ""
                                     << "txtMaintName";
        // A name of nothing but white space is no name.
        // clang-format off
        QTest::newRow("system blanks") << "   " << "ui" << "mt" << "txtSystemName";
        // The em space, like the no-break and ideographic spaces in the next row, lies outside
        // ASCII, so a check for plain blanks alone would accept it as a name.
        QTest::newRow("interface an em space") << "sys" << "\u2003" << "mt" << "txtInterfaceName";
        QTest::newRow("maint no-break spaces") << "sys" << "ui" << "\u00a0\u3000 " << "txtMaintName";
        // clang-format on
    }
    void nextRefusesAnEmptyBox() {
        QFETCH(QString, system);
        QFETCH(QString, interface);
        QFETCH(QString, maint);
        QFETCH(QString, focus);

        // The record starts with values that differ from whatever the rows type, so a refused Next
        // that stored or cleared even one field would show in the comparison with the copy taken
        // here.
        TemplateRecord::current().SystemName = QStringLiteral("stored system");
        TemplateRecord::current().InterfaceName = QStringLiteral("stored interface");
        TemplateRecord::current().MaintName = QStringLiteral("stored maint");
        const TemplateRecord before = TemplateRecord::current();

        ProgramUnderTest program;
        auto* page = qobject_cast<SystemPage*>(program.forms().show(WindowName::frmQA1));
        QVERIFY(page);
        // QApplication::focusWidget() reports a widget only while a window of the program is
        // active, so the focus check below depends on this wait.
        QVERIFY(QTest::qWaitForWindowActive(page));
        auto* systemBox = page->element<TextBox>(QStringLiteral("txtSystemName"));
        auto* interfaceBox = page->element<TextBox>(QStringLiteral("txtInterfaceName"));
        auto* maintBox = page->element<TextBox>(QStringLiteral("txtMaintName"));
        // QTest::keyClicks() passes characters through Latin-1 and could not deliver the U+2003
        // and U+3000 of some rows, so the helper types them instead.
        UserInput::typeCharacters(systemBox, system);
        UserInput::typeCharacters(interfaceBox, interface);
        UserInput::typeCharacters(maintBox, maint);
        // The focus starts elsewhere, so the move to the empty box is the handler's doing.
        page->element<QPushButton>(QStringLiteral("cmdHelp"))->setFocus();

        QTest::mouseClick(page->element<QPushButton>(QStringLiteral("cmdNext")), Qt::LeftButton);

        // Exactly one message, even when all three boxes are empty: the check stops at the first
        // one.
        QCOMPARE(program.messageBoxes().size(), 1);
        const MessageBoxRequest box = program.messageBoxes().first();
        QCOMPARE(box.prompt, QStringLiteral("You must fill the text box(s) !"));
        QCOMPARE(box.title, QStringLiteral("Tessaline"));
        QCOMPARE(box.buttons, MessageButtons::Ok);
        QCOMPARE(box.icon, MessageIcon::Information);
        QCOMPARE(QApplication::focusWidget(), page->element<QWidget>(focus));
        QVERIFY(TemplateRecord::current() == before);
        // The refusal must leave the boxes as typed too; blanks are neither trimmed nor cleared.
        QCOMPARE(systemBox->text(), system);
        QCOMPARE(interfaceBox->text(), interface);
        QCOMPARE(maintBox->text(), maint);
        QVERIFY(page->isVisible());
        // Asked as loaded rather than visible, so a next page that was created but kept hidden
        // would fail as well.
        QVERIFY(!program.forms().isLoaded(WindowName::frmQA2));
        QVERIFY(!program.forms().isLoaded(WindowName::frmHelp1));
    }

    void nextStoresTheNamesAsTypedAndMovesOn() {
        ProgramUnderTest program;
        Form* page = program.forms().show(WindowName::frmQA1);
        // Blanks on both sides, so trimming at either end would be noticed in the record.
        const QString system = QStringLiteral("  Pump Control  ");
        // Blanks around a name are the user's, and stay.
        const QString interface = QStringLiteral("   Desk ");
        const QString maint = QStringLiteral("Self Test");
        QTest::keyClicks(page->element<TextBox>(QStringLiteral("txtSystemName")), system);
        QTest::keyClicks(page->element<TextBox>(QStringLiteral("txtInterfaceName")), interface);
        QTest::keyClicks(page->element<TextBox>(QStringLiteral("txtMaintName")), maint);

        QTest::mouseClick(page->element<QPushButton>(QStringLiteral("cmdNext")), Qt::LeftButton);

        QVERIFY(program.messageBoxes().isEmpty());
        // Built from a default record with three fields set, so the comparison also fails if Next
        // writes to some other field.
        TemplateRecord expected;
        expected.SystemName = system;
        expected.InterfaceName = interface;
        expected.MaintName = maint;
        QVERIFY(TemplateRecord::current() == expected);
        // The page is hidden but stays loaded, which keeps the pointer to it usable and lets the
        // boxes hold their text until it is shown again.
        QVERIFY(program.forms().isLoaded(WindowName::frmQA1));
        QVERIFY(!page->isVisible());
        QVERIFY(program.forms().isVisible(WindowName::frmQA2));

        // Shown again, the page holds what was typed.
        program.forms().show(WindowName::frmQA1);
        QCOMPARE(page->element<TextBox>(QStringLiteral("txtSystemName"))->text(), system);
        QCOMPARE(page->element<TextBox>(QStringLiteral("txtInterfaceName"))->text(), interface);
        QCOMPARE(page->element<TextBox>(QStringLiteral("txtMaintName"))->text(), maint);
    }

    // The boxes are still empty here, so the absence of a message shows that Help does not run the
    // check that Next does. The page must also stay visible, unlike after a successful Next.
    void helpOpensTheHelpWindowBesideThePage() {
        ProgramUnderTest program;
        Form* page = program.forms().show(WindowName::frmQA1);
        QTest::mouseClick(page->element<QPushButton>(QStringLiteral("cmdHelp")), Qt::LeftButton);
        QVERIFY(program.forms().isVisible(WindowName::frmHelp1));
        QVERIFY(page->isVisible());
        QVERIFY(program.messageBoxes().isEmpty());
    }
};

// In a build with Qt Widgets this macro creates a QApplication before the tests run, which the
// windows and the focus check need.
QTEST_MAIN(tst_SystemPage)
#include "tst_systempage.moc"
