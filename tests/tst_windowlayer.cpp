// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/TestSupport.h"

#include "record/TemplateRecord.h"

#include <QApplication>
#include <QBackingStore>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

namespace {

// Work that the test holds busy or lets rest, and that notes on its way out whether the
// window it reports to is still there.
class Errand : public PendingWork {
public:
    Errand(WindowLayer& layer, WindowName window, bool* windowAliveAtEnd)
        : PendingWork(layer)
        , m_window(layer.window(window))
        , m_windowAliveAtEnd(windowAliveAtEnd) {}
    ~Errand() override { *m_windowAliveAtEnd = !m_window.isNull(); }

    bool busy = true;
    bool isBusy() const override { return busy; }

private:
    QPointer<Form> m_window;
    bool* m_windowAliveAtEnd;
};

} // namespace

// The window layer's own rules, on the real windows: load on first Show, Hide keeps, Unload
// discards, the program ends only once no window is loaded after a handler returns, and work
// under way holds the windows until it ends.
class tst_WindowLayer : public QObject {
    Q_OBJECT
private slots:
    void cleanup() {
        QCOMPARE(liveTopLevelWindows(), 0);
        resetTemplateRecord();
    }

    void showLoadsOnceAndHideKeepsTheWindow() {
        ProgramUnderTest program;
        WindowLayer& forms = program.forms();
        QVERIFY(!forms.isLoaded(WindowName::frmQA1));
        Form* first = forms.show(WindowName::frmQA1);
        QVERIFY(forms.isVisible(WindowName::frmQA1));
        forms.hide(WindowName::frmQA1);
        QVERIFY(forms.isLoaded(WindowName::frmQA1));
        QVERIFY(!forms.isVisible(WindowName::frmQA1));
        QCOMPARE(forms.show(WindowName::frmQA1), first);
    }

    void hideGivesTheBackingStoreBackAndKeepsEverythingElse() {
        ProgramUnderTest program;
        WindowLayer& forms = program.forms();
        Form* page = forms.show(WindowName::frmQA1);
        QVERIFY(QTest::qWaitForWindowActive(page));
        auto* typed = page->element<QLineEdit>("txtSystemName");
        QVERIFY(typed);
        typed->setText(QStringLiteral("Order Processing"));
        QWidget* focused = page->element("txtInterfaceName");
        focused->setFocus();
        QCoreApplication::processEvents();
        const WId surface = page->winId();
        const QPoint position = page->pos();
        QVERIFY(page->backingStore());
        QCOMPARE(page->backingStore()->size(), page->size());

        forms.hide(WindowName::frmQA1);
        // The picture goes; the window system's window, the values, the focus and the place stay.
        QVERIFY(page->backingStore()->size().width() * page->backingStore()->size().height() <= 1);
        QVERIFY(page->testAttribute(Qt::WA_WState_Created));
        QCOMPARE(page->winId(), surface);
        QCOMPARE(typed->text(), QStringLiteral("Order Processing"));
        QCOMPARE(page->focusWidget(), focused);
        QCOMPARE(page->pos(), position);

        QCOMPARE(forms.show(WindowName::frmQA1), page);
        QVERIFY(QTest::qWaitForWindowActive(page));
        QCOMPARE(page->focusWidget(), focused);
        QTRY_COMPARE(page->backingStore()->size(), page->size());
        QCOMPARE(page->winId(), surface);
        QCOMPARE(typed->text(), QStringLiteral("Order Processing"));
    }

    void unloadDiscardsAndTheNextShowCreatesAfresh() {
        ProgramUnderTest program;
        WindowLayer& forms = program.forms();
        QPointer<Form> first = forms.show(WindowName::frmQA1);
        forms.show(WindowName::frmQA2);
        forms.unload(WindowName::frmQA1);
        QVERIFY(!forms.isLoaded(WindowName::frmQA1));
        // The window outlives the running handler and goes once events are processed.
        QVERIFY(first);
        ProgramUnderTest::settle();
        QVERIFY(!first);
        QVERIFY(!program.ended());
        QVERIFY(forms.show(WindowName::frmQA1) != nullptr);
    }

    void programEndsOnlyWhenNoWindowIsLoaded() {
        ProgramUnderTest program;
        WindowLayer& forms = program.forms();
        forms.show(WindowName::frmQA1);
        forms.show(WindowName::frmQA2);
        forms.hide(WindowName::frmQA1);
        forms.unload(WindowName::frmQA2);
        ProgramUnderTest::settle();
        // A hidden window still counts: Qt's last-window rule would have ended here.
        QVERIFY(!program.ended());
        forms.unload(WindowName::frmQA1);
        QVERIFY(!program.ended());
        ProgramUnderTest::settle();
        QVERIFY(program.ended());
    }

    void noWindowLeavesWhileWorkIsBusy() {
        ProgramUnderTest program;
        Form* page = program.forms().show(WindowName::frmQA1);
        bool alive = false;
        auto* errand = new Errand(program.forms(), WindowName::frmQA1, &alive);
        QVERIFY(program.forms().isBusy());
        closeThroughWindowSystem(page);
        ProgramUnderTest::settle();
        QVERIFY(program.messageBoxes().isEmpty());
        QVERIFY(program.forms().isVisible(WindowName::frmQA1));
        // Once the work rests, the close box asks whether to leave, as it always does.
        errand->busy = false;
        QVERIFY(!program.forms().isBusy());
        closeThroughWindowSystem(page);
        QCOMPARE(program.messageBoxes().size(), 1);
        QCOMPARE(program.messageBoxes().first().prompt, QStringLiteral("Do you want to exit?"));
    }

    void workUnderWayEndsBeforeTheWindowsGo() {
        bool windowAliveAtEnd = false;
        {
            ProgramUnderTest program;
            program.forms().show(WindowName::frmDiagram);
            new Errand(program.forms(), WindowName::frmDiagram, &windowAliveAtEnd);
        }
        QVERIFY(windowAliveAtEnd);
    }

    void unloadingAWindowThatIsNotLoadedDoesNothing() {
        ProgramUnderTest program;
        program.forms().unload(WindowName::frmHelp2);
        ProgramUnderTest::settle();
        QVERIFY(!program.ended());
    }
};

QTEST_MAIN(tst_WindowLayer)
#include "tst_windowlayer.moc"
