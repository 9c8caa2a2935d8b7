// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/TestSupport.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>

Q_DECLARE_METATYPE(WindowName)

// Runs on a real Wayland compositor. The title bar that Qt draws there has a maximise button on
// every window, fixed-size or not; pressing it asks the compositor to maximise the window, and
// a strict compositor ends a client whose window then keeps a size other than the one it gave.
class tst_Wayland : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
            QSKIP("needs a Wayland compositor");
    }

    void cleanup() {
        QCOMPARE(liveTopLevelWindows(), 0);
        resetTemplateRecord();
    }

    void maximiseButtonKeepsTheProgramRunning_data() {
        QTest::addColumn<WindowName>("window");
        QTest::newRow("frmQA1") << WindowName::frmQA1;
        QTest::newRow("frmQA3") << WindowName::frmQA3;
        QTest::newRow("frmHelp2") << WindowName::frmHelp2;
    }
    void maximiseButtonKeepsTheProgramRunning() {
        QFETCH(WindowName, window);
        ProgramUnderTest program;
        Form* form = program.forms().show(window);
        QVERIFY(QTest::qWaitForWindowExposed(form));
        const QSize designed = form->size();
        QWindow* handle = form->windowHandle();

        // What the decoration's maximise button does.
        handle->setWindowStates(handle->windowStates() ^ Qt::WindowMaximized);
        QTRY_VERIFY(form->isMaximized());
        // The compositor's size is taken, so it keeps the window and the program.
        QTRY_VERIFY(form->width() > designed.width());
        QTest::qWait(300);
        QVERIFY(form->isVisible());

        // Pressed again, the window goes back to its designed size.
        handle->setWindowStates(handle->windowStates() ^ Qt::WindowMaximized);
        QTRY_VERIFY(!form->isMaximized());
        QTRY_COMPARE(form->size(), designed);
        QCOMPARE(form->minimumSize(), designed);
        QCOMPARE(form->maximumSize(), designed);
        program.forms().unloadAll();
    }

    void theExitQuestionShowsItsWholeTitle() {
        ProgramUnderTest program;
        program.forms().setMessageBoxAnswerer({});
        Form* page = program.forms().show(WindowName::frmQA1);
        QVERIFY(QTest::qWaitForWindowExposed(page));
        int frameWidth = 0;
        QString title;
        connect(&program.forms(), &WindowLayer::messageBoxShown, page, [&] {
            QTimer::singleShot(0, page, [&] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                QVERIFY(box);
                QVERIFY(QTest::qWaitForWindowExposed(box));
                frameWidth = box->frameGeometry().width();
                title = box->windowTitle();
                box->button(QMessageBox::No)->click();
            });
        });
        QVERIFY(!program.forms().askToExit());
        // Qt's title bar centres the title at 14 pixels and cuts it at its three buttons,
        // which take 77 pixels at the right; the same must be free on the left.
        QFont font;
        font.setPixelSize(14);
        const int titleWidth = QFontMetrics(font).horizontalAdvance(title);
        QCOMPARE(title, QStringLiteral("Mirovane"));
        QVERIFY2(frameWidth >= titleWidth + 2 * 77,
                 qPrintable(
                     QStringLiteral("%1 px for a title of %2 px").arg(frameWidth).arg(titleWidth)));
        program.forms().unloadAll();
    }
};

QTEST_MAIN(tst_Wayland)
#include "tst_wayland.moc"
