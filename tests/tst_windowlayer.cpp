// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/TestSupport.h"

#include "record/TemplateRecord.h"

#include <QApplication>
#include <QBackingStore>
#include <QLineEdit>
#include <QTest>

// The window layer's own rules, on the real windows: load on first Show, Hide keeps, Unload
// discards, and the program ends only once no window is loaded after a handler returns.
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

    void unloadingAWindowThatIsNotLoadedDoesNothing() {
        ProgramUnderTest program;
        program.forms().unload(WindowName::frmHelp2);
        ProgramUnderTest::settle();
        QVERIFY(!program.ended());
    }
};

QTEST_MAIN(tst_WindowLayer)
#include "tst_windowlayer.moc"
