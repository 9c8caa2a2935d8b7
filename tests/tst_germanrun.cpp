// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/DiagramRecord.h"
#include "support/TestSupport.h"

#include "app/AnswersSession.h"
#include "app/Recovery.h"
#include "app/Startup.h"
#include "diagram/DiagramWindow.h"
#include "record/AnswersFile.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <optional>

namespace {

// What keeps a label of a message box from showing its text whole: a word wider than the label,
// a label shorter than its wrapped lines, or a box that reaches past the screen.
QString cutOff(const QMessageBox& box, const QString& labelName) {
    auto* label = box.findChild<QLabel*>(labelName);
    if (!label || !label->isVisible())
        return QStringLiteral("the label %1 is not shown").arg(labelName);
    const QFontMetrics metrics(label->font());
    const int width = label->contentsRect().width();
    for (const QString& word : label->text().split(u' ', Qt::SkipEmptyParts)) {
        if (metrics.horizontalAdvance(word) > width)
            return QStringLiteral("\"%1\" is wider than the label's %2 px").arg(word).arg(width);
    }
    if (label->heightForWidth(label->width()) > label->height())
        return QStringLiteral("the label is %1 px high, its lines need %2")
            .arg(label->height())
            .arg(label->heightForWidth(label->width()));
    const QRect screen = box.screen()->availableGeometry();
    if (!screen.contains(box.frameGeometry()))
        return QStringLiteral("the box reaches past the screen");
    return {};
}

} // namespace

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
        Form* page = program.forms().show(WindowName::frmQA1);
        QVERIFY(QTest::qWaitForWindowActive(page));
        QCOMPARE(page->windowTitle(), QStringLiteral("Vorlagen-Informationen"));
        QCOMPARE(page->element<QPushButton>(QStringLiteral("cmdNext"))->text(),
                 QStringLiteral("Weiter"));

        QStringList buttons;
        QString prompt, title;
        connect(&program.forms(), &WindowLayer::messageBoxShown, page, [&] {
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
        program.forms().unloadAll();
    }

    // A file that cannot be opened is told in German, the problem too, through the real open
    // key and the window layer's message box.
    void aBadAnswersFileIsToldInGerman() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("count7.tessaline"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        TemplateRecord record;
        record.InputCount = QStringLiteral("7");
        file.write(AnswersFile::toJson(record));
        file.close();

        ProgramUnderTest program;
        AnswersSession session(program.forms());
        QList<FileDialogRequest> dialogs;
        program.forms().setFileDialogAnswerer([&](const FileDialogRequest& request) {
            dialogs.append(request);
            return FileDialogAnswer{path, request.selectedFilter};
        });
        Form* page = program.forms().show(WindowName::frmQA1);
        QVERIFY(QTest::qWaitForWindowActive(page));
        QTest::keyClick(page->windowHandle(), Qt::Key_O, Qt::ControlModifier);

        QCOMPARE(dialogs.size(), 1);
        QCOMPARE(dialogs[0].title, QStringLiteral("Antworten öffnen"));
        QCOMPARE(dialogs[0].filters,
                 QStringList{QStringLiteral("Tessaline-Antworten (*.tessaline)")});
        QCOMPARE(program.messageBoxes().size(), 1);
        QCOMPARE(program.messageBoxes()[0].title, QStringLiteral("Tessaline"));
        QCOMPARE(program.messageBoxes()[0].prompt,
                 QStringLiteral("„%1“ wurde nicht geöffnet, weil der Wert von \"InputCount\" "
                                "\"7\" ist, eine Anzahl aber \"1\" bis \"6\" ist, oder \"\", "
                                "wenn keine gewählt ist.")
                     .arg(QDir::toNativeSeparators(path)));
        program.forms().unloadAll();
    }

    // With unsaved answers the exit question keeps its words and says under them, in German,
    // that they are offered again; the line fits the box whole, every word on the screen.
    void theExitQuestionSaysInGermanThatAnswersAreUnsaved() {
        ProgramUnderTest program;
        program.forms().setMessageBoxAnswerer({});
        program.forms().setUnsavedWork(true);
        Form* page = program.forms().show(WindowName::frmQA1);
        QVERIFY(QTest::qWaitForWindowActive(page));
        QString prompt, informative, problem;
        connect(&program.forms(), &WindowLayer::messageBoxShown, page, [&] {
            QTimer::singleShot(0, page, [&] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                QVERIFY(box);
                prompt = box->text();
                informative = box->informativeText();
                problem = cutOff(*box, QStringLiteral("qt_msgbox_informativelabel"));
                box->button(QMessageBox::No)->click();
            });
        });
        QTest::keyClick(page->windowHandle(), Qt::Key_Q, Qt::ControlModifier);
        QCOMPARE(prompt, QStringLiteral("Möchten Sie das Programm beenden?"));
        QCOMPARE(informative, QStringLiteral("Die Antworten sind nicht gespeichert. Sie werden "
                                             "beim nächsten Start wieder angeboten."));
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        program.forms().unloadAll();
    }

    // The question after the splash screen and its two buttons speak German too.
    void theRestoreQuestionIsGerman() {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        TemplateRecord earlier;
        earlier.SystemName = QStringLiteral("Kessel");
        QCOMPARE(AnswersFile::write(folder.filePath(QStringLiteral("1-gone.tessaline")), earlier),
                 QString());
        ProgramUnderTest program;
        program.forms().setMessageBoxAnswerer({});
        AnswersSession session(program.forms());
        Recovery recovery(program.forms(), session, folder.path());
        QVERIFY(recovery.hasPending());
        Form* page = program.forms().show(WindowName::frmQA1);
        QVERIFY(QTest::qWaitForWindowActive(page));
        QStringList buttons;
        QString prompt, problem;
        connect(&program.forms(), &WindowLayer::messageBoxShown, page, [&] {
            QTimer::singleShot(0, page, [&] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                QVERIFY(box);
                prompt = box->text();
                for (QAbstractButton* button : box->buttons())
                    buttons.append(button->text());
                problem = cutOff(*box, QStringLiteral("qt_msgbox_informativelabel"));
                box->button(QMessageBox::Yes)->click();
            });
        });
        recovery.offer();
        buttons.sort();
        QCOMPARE(buttons,
                 (QStringList{QStringLiteral("&Verwerfen"), QStringLiteral("&Wiederherstellen")}));
        QVERIFY2(prompt.startsWith(QStringLiteral("Von einem früheren Lauf sind Antworten übrig")),
                 qPrintable(prompt));
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        QCOMPARE(session.shown().SystemName, QStringLiteral("Kessel"));
        program.forms().unloadAll();
    }

    // A print that cannot reach the print system says so in German: the real diagram window,
    // the real printing library, a print system address where nothing listens.
    void aFailedPrintIsToldInGerman() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // The print system's address is given back however the test ends.
        const std::optional<QByteArray> server = qEnvironmentVariableIsSet("CUPS_SERVER")
                                                     ? std::optional(qgetenv("CUPS_SERVER"))
                                                     : std::nullopt;
        const auto restore = qScopeGuard([&server] {
            if (server)
                qputenv("CUPS_SERVER", *server);
            else
                qunsetenv("CUPS_SERVER");
        });
        qputenv("CUPS_SERVER", QFile::encodeName(dir.filePath(QStringLiteral("none/cups.sock"))));

        fillTemplate(QStringLiteral("2"), QStringLiteral("2"));
        ProgramUnderTest program;
        Form* diagram = program.forms().show(WindowName::frmDiagram);
        QVERIFY(QTest::qWaitForWindowExposed(diagram));
        // The right-click menu that prints, exports and copies speaks German too.
        QStringList entries;
        for (const char* name : {"mnuPrint", "mnuExport", "mnuCopy"})
            entries.append(
                static_cast<DiagramWindow*>(diagram)->command(QLatin1String(name))->text());
        QCOMPARE(entries,
                 (QStringList{QStringLiteral("Drucken\u2026"), QStringLiteral("Exportieren\u2026"),
                              QStringLiteral("Kopieren")}));
        diagram->element<QPushButton>(QStringLiteral("cmdPrint"))->click();
        QTRY_COMPARE_WITH_TIMEOUT(program.messageBoxes().size(), 1, 30000);
        const QString prompt = program.messageBoxes()[0].prompt;
        QVERIFY2(prompt.startsWith(QStringLiteral("Das Diagramm wurde nicht gedruckt: Das "
                                                  "Drucksystem (CUPS) läuft nicht; unter „")),
                 qPrintable(prompt));
        QVERIFY2(prompt.endsWith(QStringLiteral("und drücken Sie dann erneut auf Drucken.")),
                 qPrintable(prompt));
        program.forms().unloadAll();
    }
};

QTEST_MAIN(tst_GermanRun)
#include "tst_germanrun.moc"
