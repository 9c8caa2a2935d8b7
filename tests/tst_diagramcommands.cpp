// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/DiagramRecord.h"
#include "support/TestSupport.h"

#include "diagram/DiagramCanvas.h"
#include "diagram/DiagramWindow.h"
#include "output/PrintService.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Drives the diagram window's Back, Print and Exit buttons through the real window layer and
// checks what the user would then see. A test fills the shared template record first, then builds
// a program, shows windows from its layer, clicks, and lets pending work settle before it
// compares. Answers to message boxes are queued ahead of the click that raises them. The record
// outlives a single program, so it is reset after each test, and the printing environment is set
// once for the whole suite.
struct CanvasState {
    QStringList captions;
    QList<bool> visible;
    bool operator==(const CanvasState&) const = default;
};

// Walks the model by index, so two states are equal only if each element has the same caption and
// visibility at the same position. Geometry and fonts are not part of the snapshot.
CanvasState stateOf(const DiagramCanvasModel& model) {
    CanvasState s;
    for (int i = 0; i < model.count(); ++i) {
        s.captions << model.caption(i);
        s.visible << model.isVisible(i);
    }
    return s;
}

// Callers use the result without a null check, so the name must be that of a push button on the
// form.
QPushButton* button(Form* form, const char* name) {
    return form->element<QPushButton>(QString::fromLatin1(name));
}

} // namespace

// Back, Print and Exit of the diagram window, on the real window layer.
class tst_DiagramCommands : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this once before the first test, so the environment is in place before a
    // program is built.
    void initTestCase() {
        // This suite must never reach a real printer: libcups is pointed at a scheduler that
        // does not exist, with no user or system options that could name a default printer.
        QVERIFY(m_noPrintSystem.isValid());
        // libcups takes a server name that begins with a slash as a local socket path. Nothing
        // creates this file, so connecting fails, and the message checked in
        // printHidesTheButtonsAndBringsThemBack depends on that.
        qputenv("CUPS_SERVER", QFile::encodeName(m_noPrintSystem.filePath("no-cups.sock")));
        // The server root is where the system-wide client settings are looked for, and HOME leads
        // to the user's own. Both now point at the temporary folder.
        qputenv("CUPS_SERVERROOT", QFile::encodeName(m_noPrintSystem.path()));
        qputenv("HOME", QFile::encodeName(m_noPrintSystem.path()));
        // Either variable could name a default destination inherited from the shell that started
        // the test.
        qunsetenv("PRINTER");
        qunsetenv("LPDEST");
    }

    // Runs after each test and each data row. A window left open would take focus or be counted in
    // the next test, and record values would carry over through TemplateRecord::current().
    void cleanup() {
        QCOMPARE(liveTopLevelWindows(), 0);
        resetTemplateRecord();
    }

    void backUnloadsTheDiagramAndShowsTheOutputPage() {
        fillTemplate(QStringLiteral("6"), QStringLiteral("6"));
        ProgramUnderTest program;
        WindowLayer& forms = program.forms();
        // Showing and then hiding leaves the page loaded but out of sight, the state in which Back
        // must find it.
        forms.show(WindowName::frmQA3);
        forms.hide(WindowName::frmQA3);
        Form* qa3 = forms.window(WindowName::frmQA3);
        Form* diagram = forms.show(WindowName::frmDiagram);
        button(diagram, "cmdBack")->click();
        QVERIFY(!forms.isLoaded(WindowName::frmDiagram));
        QVERIFY(forms.isVisible(WindowName::frmQA3));
        // The page that was hidden comes back, not a new one.
        QCOMPARE(forms.window(WindowName::frmQA3), qa3);
        ProgramUnderTest::settle();
        QVERIFY(!program.ended());
        forms.unloadAll();
    }

    void enterOnTheFirstFocusPrints() {
        fillTemplate(QStringLiteral("1"), QStringLiteral("1"));
        ProgramUnderTest program;
        Form* diagram = program.forms().show(WindowName::frmDiagram);
        // A widget has keyboard focus only in an active window; without this wait focusWidget()
        // could still be null.
        QVERIFY(QTest::qWaitForWindowActive(diagram));
        QCOMPARE(QApplication::focusWidget(), button(diagram, "cmdPrint"));
        // The spy is connected before the key press because the signal is expected by the time
        // keyClick returns: the count is read with no wait.
        QSignalSpy printing(&PrintService::of(program.forms()), &PrintService::pagePrinting);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(printing.size(), 1);
        QVERIFY(program.forms().isVisible(WindowName::frmDiagram));
        // The buttons are hidden during a print, so the Tab check has to wait until the service is
        // idle again.
        QVERIFY(
            QTest::qWaitFor([&] { return !PrintService::of(program.forms()).isBusy(); }, 20000));
        // Tab still walks the buttons as designed: Back first, after Print.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), button(diagram, "cmdBack"));
        program.forms().unloadAll();
    }

    void submitAfterBackDrawsOnlyTheNewSlots() {
        fillTemplate(QStringLiteral("6"), QStringLiteral("6"));
        ProgramUnderTest program;
        WindowLayer& forms = program.forms();
        button(forms.show(WindowName::frmDiagram), "cmdBack")->click();
        ProgramUnderTest::settle();
        // The output page writes a smaller count and new names, then shows the diagram.
        TemplateRecord::current().OutputCount = QStringLiteral("1");
        // Only the output count and the first output name change. The input count stays at 6, so
        // all six input boxes must still be drawn.
        TemplateRecord::current().OutputEntity1 = QStringLiteral("Only Output");
        forms.hide(WindowName::frmQA3);
        auto* diagram = qobject_cast<DiagramWindow*>(forms.show(WindowName::frmDiagram));
        const DiagramCanvasModel& model = diagram->canvas().model();
        for (int k = 1; k <= 6; ++k) {
            const QString box = QStringLiteral("lblOutput%1").arg(k);
            // One output goes into slot 3, whose arrow is straight, and not into slot 1. For k = 1
            // box and arrow must be hidden, for k = 3 both are shown.
            QCOMPARE(model.isVisible(box), k == 3);
            QCOMPARE(model.isVisible(QStringLiteral("LineOut%1a").arg(k)), k == 3);
            QVERIFY(model.isVisible(QStringLiteral("lblInput%1").arg(k)));
        }
        // Record numbers and slot numbers differ: OutputEntity1 appears in lblOutput3 when the
        // count is 1.
        QCOMPARE(model.caption(QStringLiteral("lblOutput3")), QStringLiteral("Only Output"));
        forms.unloadAll();
    }

    void exitAnsweredNoKeepsEveryWindow() {
        fillTemplate(QStringLiteral("3"), QStringLiteral("2"));
        ProgramUnderTest program;
        WindowLayer& forms = program.forms();
        for (WindowName page : {WindowName::frmQA1, WindowName::frmQA2, WindowName::frmQA3}) {
            forms.show(page);
            forms.hide(page);
        }
        // The pointers are kept so that the later comparison proves identity. A page that was
        // unloaded and created again would have the right name but fail.
        const QList<Form*> pages = {forms.window(WindowName::frmQA1),
                                    forms.window(WindowName::frmQA2),
                                    forms.window(WindowName::frmQA3)};
        auto* diagram = qobject_cast<DiagramWindow*>(forms.show(WindowName::frmDiagram));
        const CanvasState before = stateOf(diagram->canvas().model());

        // Must come before the click, which raises the question.
        program.answerNext(MessageAnswer::No);
        button(diagram, "cmdExit")->click();
        ProgramUnderTest::settle();

        QCOMPARE(program.messageBoxes().size(), 1);
        const MessageBoxRequest box = program.messageBoxes().first();
        QCOMPARE(box.prompt, QStringLiteral("Do you want to exit?"));
        QCOMPARE(box.buttons, MessageButtons::YesNo);
        QCOMPARE(box.icon, MessageIcon::Question);
        QCOMPARE(box.title, QStringLiteral("Mirovane"));
        QVERIFY(forms.isVisible(WindowName::frmDiagram));
        QCOMPARE(stateOf(diagram->canvas().model()), before);
        // The pages are the same windows, still hidden with what the user typed.
        QCOMPARE((QList<Form*>{forms.window(WindowName::frmQA1), forms.window(WindowName::frmQA2),
                               forms.window(WindowName::frmQA3)}),
                 pages);
        QVERIFY(!forms.isVisible(WindowName::frmQA3));
        QVERIFY(!program.ended());
        // Back then shows the output page as it was left.
        button(diagram, "cmdBack")->click();
        // The last entry of pages is frmQA3, the page Back returns to.
        QCOMPARE(forms.window(WindowName::frmQA3), pages.last());
        forms.unloadAll();
    }

    void exitAnsweredYes_data() {
        QTest::addColumn<bool>("helpOpen");
        QTest::newRow("no help window") << false;
        QTest::newRow("help window open") << true;
    }
    // Yes has to unload the diagram and the hidden pages in a fixed order and then end the
    // program, with or without a help window open.
    void exitAnsweredYes() {
        QFETCH(bool, helpOpen);
        fillTemplate(QStringLiteral("6"), QStringLiteral("6"));
        ProgramUnderTest program;
        WindowLayer& forms = program.forms();
        for (WindowName page : {WindowName::frmQA1, WindowName::frmQA2, WindowName::frmQA3}) {
            forms.show(page);
            forms.hide(page);
        }
        if (helpOpen)
            forms.show(WindowName::frmHelp3);
        // Recording starts after the pages are set up, so the list holds only what Exit causes.
        QList<WindowName> unloaded;
        connect(&forms, &WindowLayer::windowUnloaded, this,
                [&unloaded](WindowName w) { unloaded << w; });
        program.answerNext(MessageAnswer::Yes);
        button(forms.show(WindowName::frmDiagram), "cmdExit")->click();
        ProgramUnderTest::settle();

        QList<WindowName> expected{WindowName::frmDiagram, WindowName::frmQA1, WindowName::frmQA2,
                                   WindowName::frmQA3};
        // A help window goes with its page, so nothing is left on screen.
        if (helpOpen)
            expected.append(WindowName::frmHelp3);
        // Comparing whole lists checks order as well as content: four entries without help, five
        // with it and frmHelp3 last. A window reported twice would fail too.
        QCOMPARE(unloaded, expected);
        QVERIFY(program.ended());
        forms.unloadAll();
    }

    // Closing from the title bar must ask the same question as Exit. No keeps the window, so the
    // same window can be closed a second time and answered with Yes.
    void titleBarCloseAsksAndYesEndsEverything() {
        fillTemplate(QStringLiteral("1"), QStringLiteral("1"));
        ProgramUnderTest program;
        WindowLayer& forms = program.forms();
        forms.show(WindowName::frmHelp1);
        Form* diagram = forms.show(WindowName::frmDiagram);
        program.answerNext(MessageAnswer::No);
        diagram->close();
        ProgramUnderTest::settle();
        QVERIFY(forms.isVisible(WindowName::frmDiagram));
        program.answerNext(MessageAnswer::Yes);
        diagram->close();
        ProgramUnderTest::settle();
        // The list grows over the life of the program: one box for the refused close, one for the
        // accepted close.
        QCOMPARE(program.messageBoxes().size(), 2);
        QCOMPARE(program.messageBoxes().last().buttons, MessageButtons::YesNo);
        QCOMPARE(program.messageBoxes().last().icon, MessageIcon::Question);
        QVERIFY(program.ended());
    }

    void printHidesTheButtonsAndBringsThemBack() {
        fillTemplate(QStringLiteral("6"), QStringLiteral("6"));
        // A copy, so a change made to the current record during printing shows up in the
        // comparison at the end.
        const TemplateRecord record = TemplateRecord::current();
        ProgramUnderTest program;
        WindowLayer& forms = program.forms();
        auto* diagram = qobject_cast<DiagramWindow*>(forms.show(WindowName::frmDiagram));
        QVERIFY(QTest::qWaitForWindowActive(diagram));
        const CanvasState canvas = stateOf(diagram->canvas().model());
        const QImage drawing = diagram->canvas().grab().toImage();

        QList<bool> visibleWhilePrinting;
        // Visibility is sampled inside the signal, since by the time the click has settled the
        // buttons are back.
        connect(&PrintService::of(forms), &PrintService::pagePrinting, this, [&](WindowName w) {
            QCOMPARE(w, WindowName::frmDiagram);
            for (const char* name : {"cmdBack", "cmdPrint", "cmdExit"})
                visibleWhilePrinting << button(diagram, name)->isVisible();
        });
        button(diagram, "cmdPrint")->click();
        ProgramUnderTest::settle();

        // Exactly three entries also prove that the signal came once: no signal would leave the
        // list empty, two would give six entries.
        QCOMPARE(visibleWhilePrinting, (QList<bool>{false, false, false}));
        for (const char* name : {"cmdBack", "cmdPrint", "cmdExit"})
            QVERIFY(button(diagram, name)->isVisible());
        QCOMPARE(QApplication::focusWidget(), button(diagram, "cmdPrint"));
        // With no print system reachable the user is told that nothing was printed.
        QCOMPARE(program.messageBoxes().size(), 1);
        // Only the start is compared because the text goes on with the address that was tried,
        // which changes with the temporary folder.
        QVERIFY2(program.messageBoxes().first().prompt.startsWith(
                     QStringLiteral("The diagram was not printed: the print system (CUPS) is not "
                                    "running; nothing answers at")),
                 qPrintable(program.messageBoxes().first().prompt));
        QCOMPARE(program.messageBoxes().first().buttons, MessageButtons::Ok);
        QCOMPARE(program.messageBoxes().first().icon, MessageIcon::Information);
        QCOMPARE(program.messageBoxes().first().title, QStringLiteral("Tessaline"));
        QCOMPARE(TemplateRecord::current(), record);
        QCOMPARE(stateOf(diagram->canvas().model()), canvas);
        // The pixels catch changes that captions and visibility do not show.
        QCOMPARE(diagram->canvas().grab().toImage(), drawing);
        forms.unloadAll();
    }

    // The second press of a double-click comes as a double-click event alone. It must not start
    // a second print, even when the first one is over before it is handled.
    void doubleClickOnPrintIsOnePrint() {
        fillTemplate(QStringLiteral("1"), QStringLiteral("1"));
        ProgramUnderTest program;
        WindowLayer& forms = program.forms();
        auto* diagram = qobject_cast<DiagramWindow*>(forms.show(WindowName::frmDiagram));
        QVERIFY(QTest::qWaitForWindowActive(diagram));
        int prints = 0;
        // The slot leaves out the signal's window argument, which Qt allows.
        connect(&PrintService::of(forms), &PrintService::pagePrinting, this,
                [&prints] { ++prints; });
        QPushButton* print = button(diagram, "cmdPrint");
        const QPointF at = QRectF(print->rect()).center();
        const auto send = [&](QEvent::Type type) {
            // A mouse event carries the buttons held after it happened, so a release reports none
            // while a press reports the left one.
            const Qt::MouseButtons held =
                type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
            QMouseEvent event(type, at, print->mapToGlobal(at), Qt::LeftButton, held,
                              Qt::NoModifier);
            // sendEvent delivers straight to the button and returns when it is handled, so the
            // system's double-click interval plays no part.
            QCoreApplication::sendEvent(print, &event);
        };

        send(QEvent::MouseButtonPress);
        send(QEvent::MouseButtonRelease);
        // Lets the first print finish, so a guard that lasts only while printing is busy would not
        // be enough to pass.
        ProgramUnderTest::settle();
        QCOMPARE(prints, 1);
        QVERIFY(print->isVisible());
        // By default a widget handles a double-click event like a press, so the release after it
        // would count as another click.
        send(QEvent::MouseButtonDblClick);
        send(QEvent::MouseButtonRelease);
        ProgramUnderTest::settle();
        QCOMPARE(prints, 1);
        QCOMPARE(program.messageBoxes().size(), 1);

        // A click of its own after that prints again.
        send(QEvent::MouseButtonPress);
        send(QEvent::MouseButtonRelease);
        ProgramUnderTest::settle();
        QCOMPARE(prints, 2);
        forms.unloadAll();
    }

private:
    // Lives as long as the test object, because the environment variables point into it throughout
    // the run.
    QTemporaryDir m_noPrintSystem;
};

QTEST_MAIN(tst_DiagramCommands)
#include "tst_diagramcommands.moc"
