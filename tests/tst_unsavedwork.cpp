// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/TestSupport.h"
#include "support/UserInput.h"

#include "app/AnswersSession.h"
#include "app/Recovery.h"
#include "pages/EntityPage.h"
#include "record/AnswersFile.h"
#include "shell/TextBox.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <memory>
#include <optional>

namespace {

TemplateRecord someAnswers() {
    TemplateRecord r;
    r.SystemName = QStringLiteral("  Kessel Steuerung ");
    r.InterfaceName = QStringLiteral("Pult");
    r.MaintName = QStringLiteral("Selbsttest");
    r.InputCount = QStringLiteral("2");
    r.InputEntity1 = QStringLiteral("Fühler");
    r.InputDataFlow1 = QStringLiteral("Temperatur 😀");
    r.InputEntity2 = QStringLiteral("Bediener");
    r.InputDataFlow2 = QStringLiteral("Sollwert");
    r.OutputCount = QStringLiteral("1");
    r.OutputEntity1 = QStringLiteral("Brenner");
    r.OutputDataFlow1 = QStringLiteral("Stellgröße");
    return r;
}

TextBox* box(WindowLayer& forms, WindowName page, const char* field) {
    Form* form = forms.window(page);
    return form ? form->element<TextBox>(QStringLiteral("txt") + QLatin1String(field)) : nullptr;
}

// The caption as the desktop gets it, with Qt's modified mark filled in.
QString shownTitle(Form* form) {
    return form->windowHandle() ? form->windowHandle()->title() : QString();
}

QStringList recoveryFiles(const QString& folder) {
    return QDir(folder).entryList({QStringLiteral("*")}, QDir::Files, QDir::Name);
}

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// A program with its answers session and file dialogs that answer with `path`.
struct Session {
    ProgramUnderTest program;
    AnswersSession answers{program.forms()};
    QString dialogPath;

    Session() {
        program.forms().setFileDialogAnswerer([this](const FileDialogRequest& request) {
            return FileDialogAnswer{dialogPath, request.selectedFilter};
        });
    }
    WindowLayer& forms() { return program.forms(); }
};

} // namespace

class tst_UnsavedWork : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void cleanup() {
        QCOMPARE(liveTopLevelWindows(), 0);
        resetTemplateRecord();
    }

    // The caption names the file once the answers belong to one, and carries the modified
    // mark exactly while the pages differ from it, on every window that shows the answers.
    void captionsSayWhetherTheAnswersAreSaved() {
        Session s;
        WindowLayer& forms = s.forms();
        Form* first = forms.show(WindowName::frmQA1);
        QVERIFY(QTest::qWaitForWindowExposed(first));
        QCOMPARE(shownTitle(first), QStringLiteral("Template Information"));
        QVERIFY(!s.answers.isModified());

        UserInput::typeCharacters(box(forms, WindowName::frmQA1, "SystemName"),
                                  QStringLiteral("Plant"));
        // Unsaved, but no file to name yet: the caption stays as designed.
        QVERIFY(s.answers.isModified());
        QVERIFY(forms.hasUnsavedWork());
        QCOMPARE(shownTitle(first), QStringLiteral("Template Information"));

        s.dialogPath = m_dir.filePath(QStringLiteral("plant.tessaline"));
        QVERIFY(s.answers.save(false));
        QVERIFY(!s.answers.isModified());
        QVERIFY(!forms.hasUnsavedWork());
        QCOMPARE(shownTitle(first), QStringLiteral("Template Information — plant.tessaline"));

        TextBox* name = box(forms, WindowName::frmQA1, "SystemName");
        UserInput::typeCharacters(name, QStringLiteral("s"));
        QCOMPARE(shownTitle(first), QStringLiteral("Template Information — plant.tessaline*"));
        QVERIFY(first->isWindowModified());
        // Typed back to what the file holds, the answers are saved again.
        QTest::keyClick(name, Qt::Key_Backspace);
        QCOMPARE(shownTitle(first), QStringLiteral("Template Information — plant.tessaline"));
        UserInput::typeCharacters(name, QStringLiteral("s"));

        // A window loaded later starts with the caption the others have.
        for (WindowName window : {WindowName::frmQA2, WindowName::frmQA3}) {
            Form* page = forms.show(window);
            QVERIFY(QTest::qWaitForWindowExposed(page));
            QCOMPARE(shownTitle(page), page->design().text(page->design().caption) +
                                           QStringLiteral(" — plant.tessaline*"));
        }
        QVERIFY(s.answers.save(false));
        for (WindowName window : {WindowName::frmQA1, WindowName::frmQA2, WindowName::frmQA3})
            QVERIFY(!forms.window(window)->isWindowModified());

        // Another file opened names that one.
        const QString other = m_dir.filePath(QStringLiteral("boiler [*].tessaline"));
        QCOMPARE(AnswersFile::write(other, someAnswers()), QString());
        QVERIFY(s.answers.openAsking(other));
        QCOMPARE(shownTitle(first), QStringLiteral("Template Information — boiler [*].tessaline"));
        QVERIFY(s.program.messageBoxes().isEmpty());
        forms.unloadAll();
    }

    // The exit question keeps its words, and says under them when the answers are unsaved.
    void theExitQuestionSaysWhenAnswersAreUnsaved_data() {
        QTest::addColumn<bool>("type");
        QTest::addColumn<bool>("save");
        QTest::addColumn<bool>("editAfterSaving");
        QTest::addColumn<bool>("unsaved");
        // clang-format off
        QTest::newRow("nothing typed")        << false << false << false << false;
        QTest::newRow("typed")                << true  << false << false << true;
        QTest::newRow("typed and saved")      << true  << true  << false << false;
        QTest::newRow("saved, then changed")  << true  << true  << true  << true;
        // clang-format on
    }
    void theExitQuestionSaysWhenAnswersAreUnsaved() {
        QFETCH(bool, type);
        QFETCH(bool, save);
        QFETCH(bool, editAfterSaving);
        QFETCH(bool, unsaved);
        Session s;
        WindowLayer& forms = s.forms();
        Form* first = forms.show(WindowName::frmQA1);
        if (type)
            UserInput::typeCharacters(box(forms, WindowName::frmQA1, "MaintName"),
                                      QStringLiteral("Test"));
        s.dialogPath = m_dir.filePath(QStringLiteral("exit.tessaline"));
        if (save)
            QVERIFY(s.answers.save(false));
        if (editAfterSaving)
            UserInput::typeCharacters(box(forms, WindowName::frmQA1, "MaintName"),
                                      QStringLiteral("!"));
        s.program.answerNext(MessageAnswer::No);
        first->windowSystemClose();
        QCOMPARE(s.program.messageBoxes().size(), 1);
        const MessageBoxRequest asked = s.program.messageBoxes().first();
        QCOMPARE(asked.prompt, QStringLiteral("Do you want to exit?"));
        QCOMPARE(asked.title, QStringLiteral("Mirovane"));
        QCOMPARE(asked.informative, unsaved ? QStringLiteral("The answers are not saved. They will "
                                                             "be offered again at the next start.")
                                            : QString());
        QVERIFY(first->isVisible());
        forms.unloadAll();
    }

    // Opening a file over unsaved answers asks first; a file that cannot be opened asks
    // nothing, and answers that are saved give way at once.
    void openingAsksBeforeUnsavedAnswersGo_data() {
        QTest::addColumn<QString>("pages"); // "empty", "typed" or "saved"
        QTest::addColumn<bool>("goodFile");
        QTest::addColumn<std::optional<MessageAnswer>>("answer");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("opened");
        const std::optional<MessageAnswer> none, yes = MessageAnswer::Yes, no = MessageAnswer::No;
        // clang-format off
        QTest::newRow("empty pages")          << "empty" << true  << none                     << false << true;
        QTest::newRow("typed, Open")          << "typed" << true  << yes                      << true  << true;
        QTest::newRow("typed, Keep")          << "typed" << true  << no                       << true  << false;
        QTest::newRow("saved and unchanged")  << "saved" << true  << none                     << false << true;
        QTest::newRow("typed, a bad file")    << "typed" << false << none                     << false << false;
        // clang-format on
    }
    void openingAsksBeforeUnsavedAnswersGo() {
        QFETCH(QString, pages);
        QFETCH(bool, goodFile);
        QFETCH(std::optional<MessageAnswer>, answer);
        QFETCH(bool, asked);
        QFETCH(bool, opened);
        const QString path = m_dir.filePath(QStringLiteral("other.tessaline"));
        if (goodFile)
            QCOMPARE(AnswersFile::write(path, someAnswers()), QString());
        else
            writeAll(path, "{ torn");

        Session s;
        WindowLayer& forms = s.forms();
        forms.show(WindowName::frmQA1);
        if (pages != QLatin1String("empty"))
            UserInput::typeCharacters(box(forms, WindowName::frmQA1, "SystemName"),
                                      QStringLiteral("Typed"));
        s.dialogPath = m_dir.filePath(QStringLiteral("saved.tessaline"));
        if (pages == QLatin1String("saved"))
            QVERIFY(s.answers.save(false));
        const TemplateRecord before = s.answers.shown();
        if (answer)
            s.program.answerNext(*answer);

        QCOMPARE(s.answers.openAsking(path), opened);

        const QList<MessageBoxRequest> boxes = s.program.messageBoxes();
        QCOMPARE(boxes.size(), asked || !goodFile ? 1 : 0);
        if (asked) {
            QCOMPARE(
                boxes[0].prompt,
                QStringLiteral("Open \"other.tessaline\" in place of the answers on the pages?"));
            QCOMPARE(boxes[0].buttons, MessageButtons::YesNo);
            // Enter keeps the answers; replacing them takes a choice.
            QVERIFY(boxes[0].noIsDefault);
            QCOMPARE(boxes[0].yesText, QStringLiteral("&Open"));
        }
        QVERIFY(s.answers.shown() == (opened ? someAnswers() : before));
        QCOMPARE(s.answers.isModified(), !opened && pages == QLatin1String("typed"));
        forms.unloadAll();
    }

    // What the pages show reaches the recovery file soon after the typing stops, and goes
    // from the folder once the pages hold nothing unsaved.
    void theRecoveryFileFollowsThePages() {
        QTemporaryDir folder;
        Session s;
        Recovery recovery(s.forms(), s.answers, folder.path());
        QVERIFY(recovery.isEnabled());
        QVERIFY(!recovery.hasPending());
        WindowLayer& forms = s.forms();
        forms.show(WindowName::frmQA1);
        TextBox* name = box(forms, WindowName::frmQA1, "SystemName");
        UserInput::typeCharacters(name, QStringLiteral(" Kessel 😀 "));
        // Nothing is written while the pages keep changing.
        QVERIFY(!QFile::exists(recovery.filePath()));
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(recovery.filePath()), 5000);
        const AnswersFile::ReadResult read = AnswersFile::parse(readAll(recovery.filePath()));
        QVERIFY(read.record);
        QCOMPARE(read.record->SystemName, QStringLiteral(" Kessel 😀 "));
        QVERIFY(*read.record == s.answers.shown());

        name->clear();
        QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(recovery.filePath()), 5000);
        // The lock stays while the program runs.
        QCOMPARE(recoveryFiles(folder.path()).size(), 1);
        forms.unloadAll();
        ProgramUnderTest::settle();
        QVERIFY(recoveryFiles(folder.path()).isEmpty());
    }

    // At the end the file holds exactly what the pages last showed when they are unsaved,
    // and nothing is left when they are not.
    void theEndKeepsOnlyUnsavedAnswers_data() {
        QTest::addColumn<bool>("type");
        QTest::addColumn<bool>("save");
        // clang-format off
        QTest::newRow("nothing typed")   << false << false;
        QTest::newRow("typed, unsaved")  << true  << false;
        QTest::newRow("typed and saved") << true  << true;
        // clang-format on
    }
    void theEndKeepsOnlyUnsavedAnswers() {
        QFETCH(bool, type);
        QFETCH(bool, save);
        QTemporaryDir folder;
        Session s;
        Recovery recovery(s.forms(), s.answers, folder.path());
        WindowLayer& forms = s.forms();
        forms.show(WindowName::frmQA1);
        if (type) {
            // Typed just before the end, before any write could come.
            UserInput::typeCharacters(box(forms, WindowName::frmQA1, "InterfaceName"),
                                      QStringLiteral("Pult"));
        }
        s.dialogPath = m_dir.filePath(QStringLiteral("end.tessaline"));
        if (save)
            QVERIFY(s.answers.save(false));
        const TemplateRecord last = s.answers.shown();
        forms.unloadAll();
        ProgramUnderTest::settle();
        QVERIFY(s.program.ended());
        if (type && !save) {
            QCOMPARE(recoveryFiles(folder.path()),
                     QStringList{QFileInfo(recovery.filePath()).fileName()});
            const AnswersFile::ReadResult read = AnswersFile::read(recovery.filePath());
            QVERIFY(read.record && *read.record == last);
        } else {
            QVERIFY(recoveryFiles(folder.path()).isEmpty());
        }
    }

    // The answers of an earlier run are offered once the splash screen has gone: Restore fills
    // the pages as opening a file does and takes the file over, Discard deletes it.
    void earlierAnswersAreOfferedAfterTheSplash_data() {
        QTest::addColumn<MessageAnswer>("answer");
        QTest::newRow("Restore") << MessageAnswer::Yes;
        QTest::newRow("Discard") << MessageAnswer::No;
    }
    void earlierAnswersAreOfferedAfterTheSplash() {
        QFETCH(MessageAnswer, answer);
        QTemporaryDir folder;
        const QString earlier = QDir(folder.path()).filePath(QStringLiteral("1-dead.tessaline"));
        QCOMPARE(AnswersFile::write(earlier, someAnswers()), QString());
        const QDateTime changed = QFileInfo(earlier).lastModified();

        Session s;
        Recovery recovery(s.forms(), s.answers, folder.path());
        QVERIFY(recovery.hasPending());
        QCOMPARE(recovery.pendingChanged(), changed);
        WindowLayer& forms = s.forms();
        forms.show(WindowName::frmSplash2);
        ProgramUnderTest::settle();
        QVERIFY(s.program.messageBoxes().isEmpty());

        s.program.answerNext(answer);
        forms.unload(WindowName::frmSplash2);
        forms.show(WindowName::frmQA1);
        ProgramUnderTest::settle();

        QCOMPARE(s.program.messageBoxes().size(), 1);
        const MessageBoxRequest asked = s.program.messageBoxes().first();
        QVERIFY2(asked.prompt.contains(QLocale().toString(changed, QLocale::ShortFormat)),
                 qPrintable(asked.prompt));
        QCOMPARE(asked.yesText, QStringLiteral("&Restore"));
        QCOMPARE(asked.noText, QStringLiteral("&Discard"));
        QCOMPARE(asked.owner, forms.window(WindowName::frmQA1));
        QVERIFY(!recovery.hasPending());
        if (answer == MessageAnswer::Yes) {
            QVERIFY(s.answers.shown() == someAnswers());
            QCOMPARE(forms.window<EntityPage>(WindowName::frmQA2)->entityBox(2)->text(),
                     QStringLiteral("Bediener"));
            QVERIFY(s.answers.isModified());
            QVERIFY(s.answers.currentFile().isEmpty());
            // Taken over: written as this program's own, then the earlier file goes.
            QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(earlier), 5000);
            QCOMPARE(readAll(recovery.filePath()), AnswersFile::toJson(someAnswers()));
        } else {
            QVERIFY(!QFile::exists(earlier));
            QVERIFY(s.answers.shown() == TemplateRecord{});
            QVERIFY(!s.answers.isModified());
        }
        // Once only.
        forms.unload(WindowName::frmQA1);
        forms.show(WindowName::frmQA1);
        ProgramUnderTest::settle();
        QCOMPARE(s.program.messageBoxes().size(), 1);
        forms.unloadAll();
    }

    // What is offered is a whole answers file of a program that no longer runs; anything else
    // is never offered.
    void onlyWholeFilesOfEndedProgramsAreOffered_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("lockedByARunningProgram");
        QTest::addColumn<bool>("offered");
        QTest::addColumn<bool>("kept");
        const QByteArray whole = AnswersFile::toJson(someAnswers());
        // clang-format off
        QTest::newRow("whole, its program gone")    << whole << false << true << true;
        QTest::newRow("whole, its program running") << whole << true  << false << true;
        QTest::newRow("torn in the middle")         << whole.left(whole.size() / 2) << false << false << false;
        QTest::newRow("empty")                      << QByteArray() << false << false << false;
        QTest::newRow("nothing typed")              << AnswersFile::toJson(TemplateRecord{}) << false << false << false;
        QTest::newRow("another format")             << QByteArray("{\"formatVersion\": 2}") << false << false << false;
        // clang-format on
    }
    void onlyWholeFilesOfEndedProgramsAreOffered() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, lockedByARunningProgram);
        QFETCH(bool, offered);
        QFETCH(bool, kept);
        QTemporaryDir folder;
        const QString earlier = QDir(folder.path()).filePath(QStringLiteral("7-file.tessaline"));
        writeAll(earlier, bytes);
        // A lock taken by this test's own process stands for a program that still runs.
        QLockFile running(QDir(folder.path()).filePath(QStringLiteral("7-file.lock")));
        if (lockedByARunningProgram)
            QVERIFY(running.tryLock(0));

        Session s;
        Recovery recovery(s.forms(), s.answers, folder.path());
        QCOMPARE(recovery.hasPending(), offered);
        QCOMPARE(QFile::exists(earlier), kept);
        s.forms().unloadAll();
        ProgramUnderTest::settle();
        // A program that ends before the question keeps the answers for its next start.
        QCOMPARE(QFile::exists(earlier), kept);
    }

    // Only files with the answers files' ending, in any case, count as recovery files; any
    // other file in the folder is neither offered nor removed.
    void onlyAnswersFilesCountAsRecoveryFiles_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("offered");
        // clang-format off
        QTest::newRow("answers file")           << QStringLiteral("7-file.tessaline")     << true;
        QTest::newRow("ending in capitals")     << QStringLiteral("7-file.TESSALINE")     << true;
        QTest::newRow("another ending")         << QStringLiteral("7-file.txt")           << false;
        QTest::newRow("the ending not last")    << QStringLiteral("7-file.tessaline.bak") << false;
        QTest::newRow("the ending unseparated") << QStringLiteral("7-filetessaline")      << false;
        // clang-format on
    }
    void onlyAnswersFilesCountAsRecoveryFiles() {
        QFETCH(QString, name);
        QFETCH(bool, offered);
        QTemporaryDir folder;
        const QString path = QDir(folder.path()).filePath(name);
        writeAll(path, AnswersFile::toJson(someAnswers()));
        Session s;
        Recovery recovery(s.forms(), s.answers, folder.path());
        QCOMPARE(recovery.hasPending(), offered);
        QVERIFY(QFile::exists(path));
        s.forms().unloadAll();
        ProgramUnderTest::settle();
        QVERIFY(QFile::exists(path));
    }

    // Two programs side by side write two files, and neither offers the other's.
    void twoProgramsKeepTheirAnswersApart() {
        QTemporaryDir folder;
        Session one, two;
        Recovery first(one.forms(), one.answers, folder.path());
        Recovery second(two.forms(), two.answers, folder.path());
        QVERIFY(first.filePath() != second.filePath());
        one.forms().show(WindowName::frmQA1);
        two.forms().show(WindowName::frmQA1);
        UserInput::typeCharacters(box(one.forms(), WindowName::frmQA1, "SystemName"),
                                  QStringLiteral("One"));
        UserInput::typeCharacters(box(two.forms(), WindowName::frmQA1, "SystemName"),
                                  QStringLiteral("Two"));
        QTRY_VERIFY_WITH_TIMEOUT(
            QFile::exists(first.filePath()) && QFile::exists(second.filePath()), 5000);
        QCOMPARE(AnswersFile::read(first.filePath()).record->SystemName, QStringLiteral("One"));
        QCOMPARE(AnswersFile::read(second.filePath()).record->SystemName, QStringLiteral("Two"));
        // A third start while both run finds nothing to offer.
        Session third;
        Recovery later(third.forms(), third.answers, folder.path());
        QVERIFY(!later.hasPending());
        for (Session* s : {&one, &two, &third})
            s->forms().unloadAll();
        ProgramUnderTest::settle();
        // Both kept their unsaved answers; only the third, never shown, still holds its lock.
        QCOMPARE(QDir(folder.path()).entryList({QStringLiteral("*.tessaline")}).size(), 2);
    }

    // A folder that cannot be made keeps nothing, and the program goes on.
    void aFolderThatCannotBeMadeKeepsNothing() {
        const QString blocker = m_dir.filePath(QStringLiteral("not-a-folder"));
        writeAll(blocker, "x");
        Session s;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot be kept")));
        Recovery recovery(s.forms(), s.answers, blocker + QStringLiteral("/recovery"));
        QVERIFY(!recovery.isEnabled());
        s.forms().show(WindowName::frmQA1);
        UserInput::typeCharacters(box(s.forms(), WindowName::frmQA1, "SystemName"),
                                  QStringLiteral("x"));
        s.forms().unloadAll();
        ProgramUnderTest::settle();
        QVERIFY(s.program.ended());
    }
};

QTEST_MAIN(tst_UnsavedWork)
#include "tst_unsavedwork.moc"
