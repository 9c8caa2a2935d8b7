// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/TestSupport.h"

#include <QApplication>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

Q_DECLARE_METATYPE(WindowName)

namespace {

// The chain of windows that the user walks forward through, each hiding the one before.
constexpr WindowName chain[] = {WindowName::frmQA1, WindowName::frmQA2, WindowName::frmQA3,
                                WindowName::frmDiagram};

// Brings the program to `target` as the user would, with the first page's help left open
// beside it: every earlier window of the chain is hidden, not unloaded.
// Walks the pages to `target` with the help of the page it leaves from open; the help of a
// page goes when the page is left.
void walkTo(WindowLayer& forms, WindowName target) {
    forms.show(WindowName::frmQA1);
    forms.show(WindowName::frmHelp1);
    for (size_t i = 0; chain[i] != target; ++i) {
        forms.hide(chain[i]);
        forms.show(chain[i + 1]);
    }
    ProgramUnderTest::settle();
    QVERIFY(!forms.isLoaded(WindowName::frmHelp1) || target == WindowName::frmQA1);
    if (target == WindowName::frmQA2)
        forms.show(WindowName::frmHelp2);
    if (target == WindowName::frmQA3)
        forms.show(WindowName::frmHelp3);
}

struct WindowState {
    WindowName name;
    QPointer<Form> form;
    bool visible;
};

QList<WindowState> snapshot(const WindowLayer& forms) {
    QList<WindowState> states;
    for (WindowName name : forms.loadedWindows())
        states.append({name, forms.window(name), forms.isVisible(name)});
    return states;
}

enum class Scenario {
    SplashClosed,
    HelpClosedAfterPagesWereUnloaded,
    HelpClosedWhileUserMovedOn,
    PageClosedAnsweredNo,
    PageClosedAnsweredYesWithHelpOpen,
};

} // namespace

Q_DECLARE_METATYPE(Scenario)

// How the program ends, and what a close through the window system does on each kind of
// window: the splash ends the program, a help window acts as its Close, a page asks first.
class tst_Navigation : public QObject {
    Q_OBJECT
private slots:
    void cleanup() {
        QCOMPARE(liveTopLevelWindows(), 0);
        resetTemplateRecord();
    }

    void pageCloseAsksWhetherToExit_data() {
        QTest::addColumn<WindowName>("window");
        QTest::addColumn<MessageAnswer>("answer");
        for (WindowName window : chain) {
            const QByteArray name = windowObjectName(window).toLatin1();
            QTest::newRow(name + " Yes") << window << MessageAnswer::Yes;
            QTest::newRow(name + " No") << window << MessageAnswer::No;
        }
    }

    void pageCloseAsksWhetherToExit() {
        QFETCH(WindowName, window);
        QFETCH(MessageAnswer, answer);
        ProgramUnderTest program;
        WindowLayer& forms = program.forms();
        QSignalSpy ended(&forms, &WindowLayer::programEnded);
        walkTo(forms, window);
        const QList<WindowState> before = snapshot(forms);
        QVERIFY(forms.isVisible(window));

        program.answerNext(answer);
        // The window layer keeps the window until the user's answer says otherwise.
        QVERIFY(!closeThroughWindowSystem(forms.window(window)));
        ProgramUnderTest::settle();

        QCOMPARE(program.messageBoxes().size(), 1);
        const MessageBoxRequest box = program.messageBoxes().first();
        QCOMPARE(box.prompt, QStringLiteral("Do you want to exit?"));
        QCOMPARE(box.buttons, MessageButtons::YesNo);
        QCOMPARE(box.icon, MessageIcon::Question);
        QCOMPARE(box.title, QStringLiteral("Mirovane"));

        if (answer == MessageAnswer::Yes) {
            // The whole program ends: the hidden pages and the open help window go too.
            QVERIFY(forms.loadedWindows().isEmpty());
            for (const WindowState& state : before)
                QVERIFY2(!state.form, qPrintable(windowObjectName(state.name)));
            QCOMPARE(ended.count(), 1);
            ProgramUnderTest::settle();
            QCOMPARE(ended.count(), 1);
        } else {
            QCOMPARE(forms.loadedWindows().size(), before.size());
            for (const WindowState& state : before) {
                QCOMPARE(forms.window(state.name), state.form.data());
                QCOMPARE(forms.isVisible(state.name), state.visible);
            }
            QCOMPARE(ended.count(), 0);
        }
    }

    // Whatever is closed through the window system, either the program has ended with no
    // window left, or a window is on screen: it never runs on with nothing to see.
    void neverRunsOnWithNoWindowOnScreen_data() {
        QTest::addColumn<Scenario>("scenario");
        QTest::addColumn<bool>("ends");
        QTest::newRow("splash closed") << Scenario::SplashClosed << true;
        QTest::newRow("help gone with its page, diagram closed, answered No")
            << Scenario::HelpClosedAfterPagesWereUnloaded << false;
        QTest::newRow("help closed after the user moved on")
            << Scenario::HelpClosedWhileUserMovedOn << false;
        QTest::newRow("page closed, answered No") << Scenario::PageClosedAnsweredNo << false;
        QTest::newRow("page closed, answered Yes, help open")
            << Scenario::PageClosedAnsweredYesWithHelpOpen << true;
    }

    void neverRunsOnWithNoWindowOnScreen() {
        QFETCH(Scenario, scenario);
        QFETCH(bool, ends);
        ProgramUnderTest program;
        WindowLayer& forms = program.forms();
        QSignalSpy ended(&forms, &WindowLayer::programEnded);
        WindowName closed = WindowName::frmSplash2;
        switch (scenario) {
        case Scenario::SplashClosed:
            forms.show(WindowName::frmSplash2);
            break;
        case Scenario::HelpClosedAfterPagesWereUnloaded:
            // As after the diagram's Exit: the pages are gone, the help window stays alone.
            walkTo(forms, WindowName::frmQA3);
            forms.hide(WindowName::frmQA3);
            forms.show(WindowName::frmDiagram);
            for (WindowName window : chain)
                if (window != WindowName::frmDiagram)
                    forms.unload(window);
            // The help went with its page, so the diagram is closed instead.
            QVERIFY(!forms.isLoaded(WindowName::frmHelp3));
            program.answerNext(MessageAnswer::No);
            closed = WindowName::frmDiagram;
            break;
        case Scenario::HelpClosedWhileUserMovedOn:
            walkTo(forms, WindowName::frmQA2);
            closed = WindowName::frmHelp2;
            break;
        case Scenario::PageClosedAnsweredNo:
            walkTo(forms, WindowName::frmQA3);
            program.answerNext(MessageAnswer::No);
            closed = WindowName::frmQA3;
            break;
        case Scenario::PageClosedAnsweredYesWithHelpOpen:
            walkTo(forms, WindowName::frmQA2);
            program.answerNext(MessageAnswer::Yes);
            closed = WindowName::frmQA2;
            break;
        }
        ProgramUnderTest::settle();
        QVERIFY(!program.ended());

        closeThroughWindowSystem(forms.window(closed));
        ProgramUnderTest::settle();

        QCOMPARE(program.ended(), ends);
        QCOMPARE(ended.count(), ends ? 1 : 0);
        QCOMPARE(forms.loadedWindows().isEmpty(), ends);
        int onScreen = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            onScreen += w->isVisible();
        QCOMPARE(onScreen > 0, !ends);
    }
};

QTEST_MAIN(tst_Navigation)
#include "tst_navigation.moc"
