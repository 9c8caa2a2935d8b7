// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/TestSupport.h"

#include "app/AnswersSession.h"
#include "record/TemplateRecord.h"

#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

Q_DECLARE_METATYPE(WindowName)

namespace {

// The program's exit question, as every close through the window system asks it.
bool isExitQuestion(const MessageBoxRequest& request) {
    return request.prompt == QLatin1String("Do you want to exit?") &&
           request.title == QLatin1String("Mirovane") && request.buttons == MessageButtons::YesNo &&
           request.icon == MessageIcon::Question;
}

// Shows a window the way the user reaches it: the diagram from a filled record.
Form* showWindow(ProgramUnderTest& program, WindowName window) {
    if (window == WindowName::frmDiagram) {
        TemplateRecord::current().SystemName = QStringLiteral("Plant");
        TemplateRecord::current().InputCount = QStringLiteral("1");
        TemplateRecord::current().OutputCount = QStringLiteral("1");
    }
    return program.forms().show(window);
}

const QKeySequence F1(Qt::Key_F1);
const QKeySequence Esc(Qt::Key_Escape);
const QKeySequence CtrlQ(Qt::CTRL | Qt::Key_Q);
const QKeySequence CtrlS(Qt::CTRL | Qt::Key_S);
const QKeySequence CtrlShiftS(Qt::CTRL | Qt::SHIFT | Qt::Key_S);
const QKeySequence CtrlO(Qt::CTRL | Qt::Key_O);
const QKeySequence CtrlShiftE(Qt::CTRL | Qt::SHIFT | Qt::Key_E);
const QKeySequence CtrlC(Qt::CTRL | Qt::Key_C);

// A key as the desktop delivers it: through the window, so focus and shortcuts decide.
void press(Form* form, const QKeySequence& key) {
    const QKeyCombination combination = key[0];
    QTest::keyClick(form->windowHandle(), combination.key(), combination.keyboardModifiers());
}

} // namespace

// The desktop's standard keys: F1 opens a page's help, Esc closes a help window, Ctrl+Q asks
// to leave as the title-bar close does. They run the windows' own handlers and nothing runs
// while a message box waits.
class tst_Keys : public QObject {
    Q_OBJECT
private slots:
    void cleanup() {
        QCOMPARE(liveTopLevelWindows(), 0);
        resetTemplateRecord();
    }

    void helpKeyOpensThePagesHelp_data() {
        QTest::addColumn<WindowName>("page");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<WindowName>("help");
        // clang-format off
        QTest::newRow("frmQA1, in a text box") << WindowName::frmQA1 << "txtSystemName" << WindowName::frmHelp1;
        QTest::newRow("frmQA1, on Next") << WindowName::frmQA1 << "cmdNext" << WindowName::frmHelp1;
        QTest::newRow("frmQA2, in the count list") << WindowName::frmQA2 << "Combo1" << WindowName::frmHelp2;
        QTest::newRow("frmQA3, on Back") << WindowName::frmQA3 << "cmdBack" << WindowName::frmHelp3;
        // clang-format on
    }
    void helpKeyOpensThePagesHelp() {
        QFETCH(WindowName, page);
        QFETCH(QString, focus);
        QFETCH(WindowName, help);
        ProgramUnderTest program;
        Form* form = showWindow(program, page);
        QVERIFY(QTest::qWaitForWindowActive(form));
        form->element(focus)->setFocus();

        press(form, F1);
        QVERIFY(program.forms().isVisible(help));
        QVERIFY(form->isVisible());
        QVERIFY(program.messageBoxes().isEmpty());

        // Pressed again, the same help window comes to the front; there is never a second one.
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form));
        Form* first = program.forms().window(help);
        press(form, F1);
        QCOMPARE(program.forms().window(help), first);
        program.forms().unloadAll();
    }

    void escapeClosesAHelpWindow_data() {
        QTest::addColumn<WindowName>("help");
        QTest::addColumn<WindowName>("page");
        QTest::newRow("frmHelp1") << WindowName::frmHelp1 << WindowName::frmQA1;
        QTest::newRow("frmHelp2") << WindowName::frmHelp2 << WindowName::frmQA2;
        QTest::newRow("frmHelp3") << WindowName::frmHelp3 << WindowName::frmQA3;
    }
    void escapeClosesAHelpWindow() {
        QFETCH(WindowName, help);
        QFETCH(WindowName, page);
        ProgramUnderTest program;
        Form* pageForm = program.forms().show(page);
        if (page == WindowName::frmQA1)
            pageForm->element(QStringLiteral("cmdNext"))->setFocus();
        Form* helpForm = program.forms().show(help);
        QVERIFY(QTest::qWaitForWindowActive(helpForm));

        press(helpForm, Esc);
        QVERIFY(!program.forms().isLoaded(help));
        QVERIFY(program.forms().isVisible(page));
        // Esc runs the Close handler itself, so the system page's help also puts the focus
        // back in its first box.
        if (page == WindowName::frmQA1)
            QCOMPARE(pageForm->focusWidget(), pageForm->element(QStringLiteral("txtSystemName")));
        program.forms().unloadAll();
    }

    void quitKeyAsksTheExitQuestion_data() {
        QTest::addColumn<WindowName>("window");
        QTest::addColumn<MessageAnswer>("answer");
        // clang-format off
        QTest::newRow("frmQA1, No") << WindowName::frmQA1 << MessageAnswer::No;
        QTest::newRow("frmQA1, Yes") << WindowName::frmQA1 << MessageAnswer::Yes;
        QTest::newRow("frmQA2, No") << WindowName::frmQA2 << MessageAnswer::No;
        QTest::newRow("frmQA3, Yes") << WindowName::frmQA3 << MessageAnswer::Yes;
        QTest::newRow("frmDiagram, No") << WindowName::frmDiagram << MessageAnswer::No;
        QTest::newRow("frmDiagram, Yes") << WindowName::frmDiagram << MessageAnswer::Yes;
        // clang-format on
    }
    void quitKeyAsksTheExitQuestion() {
        QFETCH(WindowName, window);
        QFETCH(MessageAnswer, answer);
        ProgramUnderTest program;
        Form* form = showWindow(program, window);
        QVERIFY(QTest::qWaitForWindowActive(form));
        program.answerNext(answer);

        press(form, CtrlQ);
        QCOMPARE(program.messageBoxes().size(), 1);
        QVERIFY(isExitQuestion(program.messageBoxes().first()));
        ProgramUnderTest::settle();
        if (answer == MessageAnswer::No) {
            // No keeps everything, as it does for the title-bar close.
            QVERIFY(program.forms().isVisible(window));
            QVERIFY(!program.ended());
            program.forms().unloadAll();
        } else {
            QVERIFY(program.forms().loadedWindows().isEmpty());
            QVERIFY(program.ended());
        }
    }

    void keysOfOtherWindowsDoNothing_data() {
        QTest::addColumn<WindowName>("window");
        QTest::addColumn<QKeySequence>("key");
        // clang-format off
        QTest::newRow("Esc on frmQA1") << WindowName::frmQA1 << Esc;
        QTest::newRow("Esc on frmQA3") << WindowName::frmQA3 << Esc;
        QTest::newRow("F1 on the diagram") << WindowName::frmDiagram << F1;
        QTest::newRow("Esc on the diagram") << WindowName::frmDiagram << Esc;
        QTest::newRow("Ctrl+Q on frmHelp2") << WindowName::frmHelp2 << CtrlQ;
        QTest::newRow("F1 on frmHelp1") << WindowName::frmHelp1 << F1;
        // clang-format on
    }
    void keysOfOtherWindowsDoNothing() {
        QFETCH(WindowName, window);
        QFETCH(QKeySequence, key);
        ProgramUnderTest program;
        Form* form = showWindow(program, window);
        QVERIFY(QTest::qWaitForWindowActive(form));
        const QList<WindowName> before = program.forms().loadedWindows();

        press(form, key);
        ProgramUnderTest::settle();
        QCOMPARE(program.forms().loadedWindows(), before);
        QVERIFY(program.forms().isVisible(window));
        QVERIFY(program.messageBoxes().isEmpty());
        program.forms().unloadAll();
    }

    void noKeyRunsWhileAMessageBoxWaits_data() {
        QTest::addColumn<QKeySequence>("key");
        QTest::newRow("F1") << F1;
        QTest::newRow("Ctrl+Q") << CtrlQ;
    }
    void noKeyRunsWhileAMessageBoxWaits() {
        QFETCH(QKeySequence, key);
        ProgramUnderTest program;
        Form* form = program.forms().show(WindowName::frmQA1);
        QVERIFY(QTest::qWaitForWindowActive(form));
        // The key arrives at the page while its "fill the boxes" notice is up.
        int keysSent = 0;
        connect(&program.forms(), &WindowLayer::messageBoxShown, form, [&] {
            if (keysSent++ == 0)
                press(form, key);
        });
        qobject_cast<QPushButton*>(form->element(QStringLiteral("cmdNext")))->click();
        QCOMPARE(keysSent, 1);
        QCOMPARE(program.messageBoxes().size(), 1);
        QVERIFY(!program.forms().isLoaded(WindowName::frmHelp1));

        // Once the box is answered the same key works again.
        press(form, key);
        QCOMPARE(program.messageBoxes().size(), key == CtrlQ ? 2 : 1);
        program.forms().unloadAll();
    }

    // Every command waits while a message box does: the window's own, its menu's and the
    // answers files'.
    void noCommandRunsWhileAMessageBoxWaits_data() {
        QTest::addColumn<WindowName>("window");
        QTest::addColumn<QKeySequence>("key");
        // clang-format off
        QTest::newRow("Ctrl+S on frmQA1") << WindowName::frmQA1 << CtrlS;
        QTest::newRow("Ctrl+Shift+S on frmQA2") << WindowName::frmQA2 << CtrlShiftS;
        QTest::newRow("Ctrl+O on frmQA1") << WindowName::frmQA1 << CtrlO;
        QTest::newRow("F1 on frmQA3") << WindowName::frmQA3 << F1;
        QTest::newRow("Esc on frmHelp2") << WindowName::frmHelp2 << Esc;
        QTest::newRow("Ctrl+Shift+E on the diagram") << WindowName::frmDiagram << CtrlShiftE;
        QTest::newRow("Ctrl+C on the diagram") << WindowName::frmDiagram << CtrlC;
        QTest::newRow("Ctrl+S on the diagram") << WindowName::frmDiagram << CtrlS;
        QTest::newRow("Ctrl+Q on the diagram") << WindowName::frmDiagram << CtrlQ;
        // clang-format on
    }
    void noCommandRunsWhileAMessageBoxWaits() {
        QFETCH(WindowName, window);
        QFETCH(QKeySequence, key);
        ProgramUnderTest program;
        WindowLayer& forms = program.forms();
        AnswersSession session(forms);
        // What any of the commands does first: a file dialog, the clipboard, a window shown or
        // gone, or a question. (Ctrl+P opens the print dialog; the printing suite has it.)
        int effects = 0;
        forms.setFileDialogAnswerer([&](const FileDialogRequest&) {
            ++effects;
            return FileDialogAnswer{};
        });
        connect(&forms, &WindowLayer::windowLoaded, this, [&] { ++effects; });
        connect(&forms, &WindowLayer::windowUnloaded, this, [&] { ++effects; });
        connect(QApplication::clipboard(), &QClipboard::dataChanged, this, [&] { ++effects; });
        Form* form = showWindow(program, window);
        QVERIFY(QTest::qWaitForWindowActive(form));
        ProgramUnderTest::settle();
        effects = 0;

        // The key arrives while a notice of the window waits for its answer.
        int keysSent = 0;
        const QMetaObject::Connection pressing =
            connect(&forms, &WindowLayer::messageBoxShown, form, [&] {
                if (keysSent++ == 0)
                    press(form, key);
            });
        forms.tellUser(QStringLiteral("Wait"));
        disconnect(pressing);
        ProgramUnderTest::settle();
        QCOMPARE(keysSent, 1);
        QCOMPARE(effects, 0);
        QCOMPARE(program.messageBoxes().size(), 1);

        // Once the box is answered the same key runs its command.
        press(form, key);
        ProgramUnderTest::settle();
        QVERIFY(effects > 0 || program.messageBoxes().size() > 1);
        forms.unloadAll();
    }

    void aRealMessageBoxKeepsKeysFromThePage() {
        ProgramUnderTest program;
        // No answerer: the real modal box of the window layer.
        program.forms().setMessageBoxAnswerer({});
        Form* form = program.forms().show(WindowName::frmQA1);
        QVERIFY(QTest::qWaitForWindowActive(form));
        bool helpWhileOpen = true;
        QString firstButton;
        connect(&program.forms(), &WindowLayer::messageBoxShown, form, [&] {
            // Queued, so it runs inside the box's own event loop.
            QTimer::singleShot(0, form, [&] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                QVERIFY(box);
                press(form, F1);
                press(form, CtrlQ);
                helpWhileOpen = program.forms().isLoaded(WindowName::frmHelp1);
                box->button(QMessageBox::Ok)->click();
            });
        });
        qobject_cast<QPushButton*>(form->element(QStringLiteral("cmdNext")))->click();
        QVERIFY(!helpWhileOpen);
        QVERIFY(!program.forms().isLoaded(WindowName::frmHelp1));
        program.forms().unloadAll();
    }
};

QTEST_MAIN(tst_Keys)
#include "tst_keys.moc"
