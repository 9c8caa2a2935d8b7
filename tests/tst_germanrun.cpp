#include "support/TestSupport.h"

#include "shell/Startup.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

// The program started as a German user starts it (the session's language is German): the
// first page speaks German and the exit question's buttons are Qt's own, in German too.
class tst_GermanRun : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QCOMPARE(QLocale::system().language(), QLocale::German);
        // The start-up path of the program itself, which picks the language.
        Startup::configureApplication(*qApp);
    }

    void cleanup() { QCOMPARE(liveTopLevelWindows(), 0); }

    void theFirstPageAndTheExitQuestionAreGerman() {
        ProgramUnderTest program;
        program.forms().setMessageBoxAnswerer({});
        Form* page = program.forms().Show(WindowName::frmQA1);
        QVERIFY(QTest::qWaitForWindowActive(page));
        QCOMPARE(page->windowTitle(), QStringLiteral("Vorlagen-Informationen"));
        QCOMPARE(page->element<QPushButton>(QStringLiteral("cmdNext"))->text(),
                 QStringLiteral("Weiter"));

        QStringList buttons;
        QString prompt, title;
        connect(&program.forms(), &Forms::messageBoxShown, page, [&] {
            // Queued, so it runs inside the real box's own event loop.
            QTimer::singleShot(0, page, [&] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                QVERIFY(box);
                prompt = box->text();
                title = box->windowTitle();
                for (QAbstractButton* button : box->buttons())
                    buttons.append(button->text().remove(u'&'));
                box->button(QMessageBox::No)->click();
            });
        });
        QTest::keyClick(page->windowHandle(), Qt::Key_Q, Qt::ControlModifier);
        buttons.sort();
        QCOMPARE(buttons, (QStringList{QStringLiteral("Ja"), QStringLiteral("Nein")}));
        QCOMPARE(prompt, QStringLiteral("Möchten Sie das Programm beenden?"));
        QCOMPARE(title, QStringLiteral("Mirovane"));
        // Nein keeps the page.
        QVERIFY(page->isVisible());
        program.forms().UnloadAll();
    }
};

QTEST_MAIN(tst_GermanRun)
#include "tst_germanrun.moc"
