// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/DiagramRecord.h"
#include "support/TestSupport.h"
#include "support/UserInput.h"
#include "support/Watchdog.h"

#include "app/AnswersSession.h"
#include "diagram/DiagramCanvas.h"
#include "diagram/DiagramWindow.h"
#include "output/DiagramExport.h"
#include "output/DiagramText.h"
#include "pages/EntityPage.h"
#include "record/AnswersFile.h"
#include "shell/TextBox.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <sys/stat.h>

using namespace std::chrono_literals;

namespace {

// What a user would type: every open box a value of its own.
TemplateRecord typedRecord(int inputCount, int outputCount) {
    TemplateRecord r;
    r.SystemName = QStringLiteral("Plant Контроль");
    r.InterfaceName = QStringLiteral("Desk");
    r.MaintName = QStringLiteral("Self Test");
    r.InputCount = QString::number(inputCount);
    r.OutputCount = QString::number(outputCount);
    for (int k = 1; k <= inputCount; ++k) {
        r.*rowMember(WindowName::frmQA2, FieldKind::Entity, k) = QStringLiteral("In %1").arg(k);
        r.*rowMember(WindowName::frmQA2, FieldKind::DataFlow, k) = QStringLiteral("Flow %1").arg(k);
    }
    for (int k = 1; k <= outputCount; ++k) {
        r.*rowMember(WindowName::frmQA3, FieldKind::Entity, k) = QStringLiteral("Out %1").arg(k);
        r.*rowMember(WindowName::frmQA3, FieldKind::DataFlow, k) = QStringLiteral("Res %1").arg(k);
    }
    return r;
}

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Sends a key to the window as the window system would, so shortcuts see it.
void press(Form* form, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QVERIFY(QTest::qWaitForWindowActive(form));
    QTest::keyClick(form->windowHandle(), key, modifiers);
    ProgramUnderTest::settle();
}

// What the page shows, read from its widgets, in the record's terms.
TemplateRecord shown(WindowLayer& forms) {
    TemplateRecord r;
    for (const RecordField& field : recordFields()) {
        Form* page = forms.window(field.page);
        if (!page)
            continue;
        const QString element =
            field.kind == FieldKind::Count
                ? QString::fromLatin1(field.page == WindowName::frmQA2 ? "Combo1" : "Combo2")
                : QStringLiteral("txt") + QLatin1String(field.name);
        QWidget* w = page->element(element);
        if (auto* box = qobject_cast<TextBox*>(w))
            r.*field.member = box->text();
        else if (auto* list = qobject_cast<QComboBox*>(w))
            r.*field.member = list->currentText();
    }
    return r;
}

} // namespace

class tst_AnswersSession : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QList<FileDialogRequest> m_dialogs;
    QList<FileDialogAnswer> m_answers;

    // A program whose file dialogs are answered from a queue.
    void answerDialogs(ProgramUnderTest& program) {
        m_dialogs.clear();
        program.forms().setFileDialogAnswerer([this](const FileDialogRequest& request) {
            m_dialogs.append(request);
            return m_answers.isEmpty() ? FileDialogAnswer{} : m_answers.takeFirst();
        });
    }

    // The pages filled as typeEverything() fills them, then the diagram closed and `page` shown.
    void typeEverythingAndReturnTo(ProgramUnderTest& program, const TemplateRecord& r,
                                   WindowName page) {
        typeEverything(program.forms(), r);
        WindowLayer& forms = program.forms();
        forms.unload(WindowName::frmDiagram);
        forms.show(page);
        ProgramUnderTest::settle();
    }

private slots:
    void init() {
        m_answers.clear();
        m_dialogs.clear();
    }

    void cleanup() {
        QCOMPARE(liveTopLevelWindows(), 0);
        resetTemplateRecord();
    }

    // Ctrl+S on any page or on the diagram saves what every page shows now: a file dialog the
    // first time, the same file after that, and a dialog again for Ctrl+Shift+S.
    void saveKeys_data() {
        QTest::addColumn<WindowName>("where");
        QTest::newRow("frmQA1") << WindowName::frmQA1;
        QTest::newRow("frmQA2") << WindowName::frmQA2;
        QTest::newRow("frmQA3") << WindowName::frmQA3;
        QTest::newRow("frmDiagram") << WindowName::frmDiagram;
    }

    void saveKeys() {
        QFETCH(WindowName, where);
        ProgramUnderTest program;
        AnswersSession session(program.forms());
        answerDialogs(program);
        const TemplateRecord typed = typedRecord(3, 5);
        typeEverything(program.forms(), typed);
        WindowLayer& forms = program.forms();
        QVERIFY(forms.isVisible(WindowName::frmDiagram));
        if (where != WindowName::frmDiagram) {
            forms.unload(WindowName::frmDiagram);
            forms.show(where);
            ProgramUnderTest::settle();
        }
        // A change after the forward command is saved too: it is what the page shows.
        TemplateRecord expected = typed;
        if (where == WindowName::frmQA2) {
            auto* page = forms.window<EntityPage>(WindowName::frmQA2);
            UserInput::typeCharacters(page->entityBox(2), QStringLiteral("+"));
            expected.InputEntity2 += u'+';
        }

        const QString path = m_dir.filePath(QStringLiteral("saved")); // no extension typed
        m_answers = {{path, AnswersSession::fileFilter()}};
        press(forms.window(where), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(m_dialogs.size(), 1);
        QCOMPARE(m_dialogs[0].mode, FileDialogRequest::Mode::Save);
        QCOMPARE(readAll(path + QStringLiteral(".tessaline")), AnswersFile::toJson(expected));
        QCOMPARE(program.messageBoxes().size(), 0);

        // Again: the same file, no dialog.
        QFile::remove(path + QStringLiteral(".tessaline"));
        press(forms.window(where), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(m_dialogs.size(), 1);
        QCOMPARE(readAll(path + QStringLiteral(".tessaline")), AnswersFile::toJson(expected));

        // Save as: a dialog again, and the new name from then on.
        const QString other = m_dir.filePath(QStringLiteral("other.tessaline"));
        m_answers = {{other, AnswersSession::fileFilter()}};
        press(forms.window(where), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(m_dialogs.size(), 2);
        QCOMPARE(readAll(other), AnswersFile::toJson(expected));
        QCOMPARE(session.currentFile(), other);

        // A cancelled dialog writes nothing.
        m_answers.clear();
        press(forms.window(where), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(m_dialogs.size(), 3);
        QCOMPARE(session.currentFile(), other);
        forms.unloadAll();
    }

    // Nothing typed yet: the file holds empty fields and no counts, and reads back.
    void saveBeforeAnything() {
        ProgramUnderTest program;
        AnswersSession session(program.forms());
        answerDialogs(program);
        Form* first = program.forms().show(WindowName::frmQA1);
        const QString path = m_dir.filePath(QStringLiteral("empty.tessaline"));
        m_answers = {{path, AnswersSession::fileFilter()}};
        press(first, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(readAll(path), AnswersFile::toJson(TemplateRecord{}));
        QVERIFY(AnswersFile::read(path).record);
        program.forms().unloadAll();
    }

    // A save that fails says so, names the file, and leaves the old file as it was.
    void failedSave() {
        ProgramUnderTest program;
        AnswersSession session(program.forms());
        answerDialogs(program);
        Form* first = program.forms().show(WindowName::frmQA1);
        QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("a folder.tessaline")));
        const QString path = m_dir.filePath(QStringLiteral("a folder.tessaline"));
        m_answers = {{path, AnswersSession::fileFilter()}};
        press(first, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(program.messageBoxes().size(), 1);
        QVERIFY(program.messageBoxes()[0].prompt.contains(QDir::toNativeSeparators(path)));
        QVERIFY(program.messageBoxes()[0].prompt.contains(QStringLiteral("not saved")));
        QVERIFY(QFileInfo(path).isDir());
        QVERIFY(session.currentFile().isEmpty());
        program.forms().unloadAll();
    }

    // Ctrl+O on the first page puts the file into every page as if typed; the record is
    // written by the forward commands only, and then holds exactly the file.
    void openKey_data() {
        QTest::addColumn<int>("inputCount");
        QTest::addColumn<int>("outputCount");
        QTest::newRow("1 and 6") << 1 << 6;
        QTest::newRow("6 and 1") << 6 << 1;
        QTest::newRow("2 and 5") << 2 << 5;
    }

    void openKey() {
        QFETCH(int, inputCount);
        QFETCH(int, outputCount);
        const TemplateRecord file = typedRecord(inputCount, outputCount);
        const QString path = m_dir.filePath(QStringLiteral("open.tessaline"));
        QCOMPARE(AnswersFile::write(path, file), QString());

        ProgramUnderTest program;
        AnswersSession session(program.forms());
        answerDialogs(program);
        // The pages hold other values already, with more rows open than the file has.
        typeEverythingAndReturnTo(program, typedRecord(6, 6), WindowName::frmQA1);
        WindowLayer& forms = program.forms();
        const TemplateRecord recordBefore = TemplateRecord::current();

        m_answers = {{path, AnswersSession::fileFilter()}};
        press(forms.window(WindowName::frmQA1), Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(m_dialogs.size(), 1);
        QCOMPARE(m_dialogs[0].mode, FileDialogRequest::Mode::Open);
        // The typed answers are not saved, so the file comes only once the user agrees.
        QCOMPARE(program.messageBoxes().size(), 1);
        QVERIFY(program.messageBoxes()[0].prompt.contains(QStringLiteral("\"open.tessaline\"")));
        program.clearMessageBoxes();
        QVERIFY(shown(forms) == file);
        QVERIFY(TemplateRecord::current() == recordBefore);
        // Rows beyond the count are closed as a pick closes them.
        auto* output = forms.window<EntityPage>(WindowName::frmQA3);
        for (int k = 1; k <= 6; ++k)
            QCOMPARE(output->entityBox(k)->isEnabled(), k <= outputCount);

        // Forward through the pages with no typing: the diagram is the file's.
        forms.window(WindowName::frmQA1)->element<QPushButton>(QStringLiteral("cmdNext"))->click();
        forms.window<EntityPage>(WindowName::frmQA2)->forward();
        output->forward();
        ProgramUnderTest::settle();
        QCOMPARE(program.messageBoxes().size(), 0);
        QVERIFY(forms.isVisible(WindowName::frmDiagram));
        QVERIFY(TemplateRecord::current() == file);
        auto* diagram = forms.window<DiagramWindow>(WindowName::frmDiagram);
        QCOMPARE(diagram->canvas().model().caption(QStringLiteral("lblSystemName")),
                 file.SystemName);
        forms.unloadAll();
    }

    // A bad file changes no page, and the one message names the file and what is wrong.
    void openBadFile_data() {
        QTest::addColumn<QByteArray>("bytes"); // empty: the name is a folder
        QTest::addColumn<QString>("problem");
        const QByteArray good = AnswersFile::toJson(typedRecord(2, 2));
        // clang-format off
        QTest::newRow("count 7") << QByteArray(good).replace("\"InputCount\": \"2\"", "\"InputCount\": \"7\"") << "the number of input entities (\"InputCount\") is \"7\"";
        QTest::newRow("not JSON") << good.left(40) << "not valid JSON";
        QTest::newRow("version 2") << QByteArray(good).replace("\"formatVersion\": 1", "\"formatVersion\": 2") << "format version 2";
        QTest::newRow("too long") << QByteArray(good).replace("\"Desk\"", "\"" + QByteArray(26, 'x') + "\"") << "at most 25";
        QTest::newRow("a folder") << QByteArray() << "it is a folder";
        // clang-format on
    }

    void openBadFile() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, problem);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("bad ファイル.tessaline"));
        if (bytes.isEmpty())
            QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("bad ファイル.tessaline")));
        else
            writeAll(path, bytes);

        ProgramUnderTest program;
        AnswersSession session(program.forms());
        answerDialogs(program);
        typeEverythingAndReturnTo(program, typedRecord(4, 3), WindowName::frmQA1);
        WindowLayer& forms = program.forms();
        const TemplateRecord before = shown(forms);

        m_answers = {{path, AnswersSession::fileFilter()}};
        press(forms.window(WindowName::frmQA1), Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(program.messageBoxes().size(), 1);
        const QString prompt = program.messageBoxes()[0].prompt;
        QVERIFY2(prompt.contains(QDir::toNativeSeparators(path)), qPrintable(prompt));
        QVERIFY2(prompt.contains(problem), qPrintable(prompt));
        QVERIFY(shown(forms) == before);
        QVERIFY(session.currentFile().isEmpty());
        forms.unloadAll();
    }

    // Ctrl+O of a named pipe and Ctrl+S into one with no reader answer at once with the
    // reason, and the pipe stays a pipe: the windows never wait on the far end.
    void keysNeverWait_data() {
        QTest::addColumn<bool>("save");
        QTest::addColumn<QString>("message");
        // clang-format off
        QTest::newRow("Ctrl+O") << false << "\"%1\" was not opened, because it is a pipe (FIFO), not a file.";
        QTest::newRow("Ctrl+S") << true << "The answers were not saved to \"%1\", because no program is reading from it.";
        // clang-format on
    }

    void keysNeverWait() {
        QFETCH(bool, save);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("pipe.tessaline"));
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        ProgramUnderTest program;
        AnswersSession session(program.forms());
        answerDialogs(program);
        Form* first = program.forms().show(WindowName::frmQA1);
        m_answers = {{path, AnswersSession::fileFilter()}};
        {
            const Watchdog dog(save ? "Ctrl+S into a pipe" : "Ctrl+O of a pipe", 20s);
            press(first, save ? Qt::Key_S : Qt::Key_O, Qt::ControlModifier);
        }
        QCOMPARE(program.messageBoxes().size(), 1);
        QCOMPARE(program.messageBoxes()[0].prompt, message.arg(path));
        QVERIFY(QFileInfo(path).exists() && !QFileInfo(path).isFile());
        QVERIFY(session.currentFile().isEmpty());
        program.forms().unloadAll();
    }

    // Opening a file with no counts closes every row, as before the first pick.
    void openWithoutCounts() {
        TemplateRecord file;
        file.SystemName = QStringLiteral("Only a name");
        const QString path = m_dir.filePath(QStringLiteral("nocount.tessaline"));
        QCOMPARE(AnswersFile::write(path, file), QString());
        ProgramUnderTest program;
        AnswersSession session(program.forms());
        typeEverything(program.forms(), typedRecord(6, 6));
        program.forms().unload(WindowName::frmDiagram);
        QVERIFY(session.openFile(path));
        QVERIFY(shown(program.forms()) == file);
        auto* page = program.forms().window<EntityPage>(WindowName::frmQA2);
        for (int k = 1; k <= 6; ++k) {
            QVERIFY(!page->entityBox(k)->isEnabled());
            QCOMPARE(page->entityBox(k)->backColor(), systemColor(SystemColor::GrayText));
        }
        // Its forward command asks for a count, as on a fresh page.
        program.forms().show(WindowName::frmQA2);
        page->forward();
        QCOMPARE(program.messageBoxes().size(), 1);
        program.forms().unloadAll();
    }

    // Ctrl+Shift+E and "Export…" write the diagram in the format of the name, or of the
    // filter when the name has no extension; a failure says so and leaves no file.
    void exportKey_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("filter");
        QTest::addColumn<QString>("written");
        QTest::addColumn<QByteArray>("magic");
        // clang-format off
        QTest::newRow("pdf") << "d.pdf" << 0 << "d.pdf" << QByteArray("%PDF-");
        QTest::newRow("svg by name, pdf filter") << "d.svg" << 0 << "d.svg" << QByteArray("<?xml");
        QTest::newRow("png by name") << "d.png" << 2 << "d.png" << QByteArray("\x89PNG");
        QTest::newRow("no extension, svg filter") << "plain" << 1 << "plain.svg" << QByteArray("<?xml");
        QTest::newRow("no extension, png filter") << "plain" << 2 << "plain.png" << QByteArray("\x89PNG");
        QTest::newRow("mmd by name") << "d.mmd" << 0 << "d.mmd" << QByteArray("%% System context diagram");
        QTest::newRow("no extension, Mermaid filter") << "plain" << 3 << "plain.mmd" << QByteArray("%% System context diagram");
        QTest::newRow("no extension, Markdown filter") << "plain" << 4 << "plain.md" << QByteArray("```mermaid\n");
        QTest::newRow("puml by name, svg filter") << "d.puml" << 1 << "d.puml" << QByteArray("@startuml\n");
        QTest::newRow("no extension, DOT filter") << "plain" << 6 << "plain.dot" << QByteArray("// System context diagram");
        QTest::newRow("gv by name") << "d.gv" << 0 << "d.gv" << QByteArray("// System context diagram");
        // clang-format on
    }

    void exportKey() {
        QFETCH(QString, name);
        QFETCH(int, filter);
        QFETCH(QString, written);
        QFETCH(QByteArray, magic);
        QTemporaryDir dir;
        fillTemplate(QStringLiteral("3"), QStringLiteral("2"));
        ProgramUnderTest program;
        answerDialogs(program);
        auto* diagram = qobject_cast<DiagramWindow*>(program.forms().show(WindowName::frmDiagram));
        m_answers = {{dir.filePath(name), QString()}};
        // The filter as the dialog offered it.
        program.forms().setFileDialogAnswerer([&](const FileDialogRequest& request) {
            m_dialogs.append(request);
            return FileDialogAnswer{dir.filePath(name), request.filters.value(filter)};
        });
        press(diagram, Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(m_dialogs.size(), 1);
        QCOMPARE(m_dialogs[0].filters.size(), 7);
        QCOMPARE(program.messageBoxes().size(), 0);
        QVERIFY2(readAll(dir.filePath(written)).startsWith(magic), qPrintable(written));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{written});
        if (written.endsWith(u".png")) {
            const QImage image = QImage::fromData(readAll(dir.filePath(written)));
            // The same picture as the command line's, whatever the screen.
            QCOMPARE(image.size(), DiagramExport::defaultPngSize(DiagramCanvas::frame().size()));
        }
        // A text format holds the record the window shows.
        if (const auto format = DiagramExport::formatOfPath(written);
            format && DiagramExport::isText(*format))
            QCOMPARE(readAll(dir.filePath(written)),
                     DiagramExport::renderText(*format, TemplateRecord::current()));
        program.forms().unloadAll();
    }

    void exportFailure() {
        QTemporaryDir dir;
        fillTemplate(QStringLiteral("1"), QStringLiteral("1"));
        ProgramUnderTest program;
        answerDialogs(program);
        auto* diagram = qobject_cast<DiagramWindow*>(program.forms().show(WindowName::frmDiagram));
        const QString target = dir.filePath(QStringLiteral("missing folder/d.pdf"));
        m_answers = {{target, QString()}};
        // Through the menu entry this time.
        QAction* action = diagram->command(QStringLiteral("mnuExport"));
        QVERIFY(action);
        QVERIFY(diagram->canvas().actions().contains(action));
        action->trigger();
        QCOMPARE(program.messageBoxes().size(), 1);
        QVERIFY(program.messageBoxes()[0].prompt.contains(QDir::toNativeSeparators(target)));
        QVERIFY(program.messageBoxes()[0].prompt.contains(QStringLiteral("not exported")));
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList());
        program.forms().unloadAll();
    }

    // Ctrl+C puts the diagram on the clipboard as PNG and SVG, every name in the SVG, and as
    // the text of a Mermaid flowchart for an editor.
    void copyKey() {
        fillTemplate(QStringLiteral("6"), QStringLiteral("6"));
        QGuiApplication::clipboard()->clear();
        ProgramUnderTest program;
        auto* diagram = qobject_cast<DiagramWindow*>(program.forms().show(WindowName::frmDiagram));
        press(diagram, Qt::Key_C, Qt::ControlModifier);
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        QVERIFY(data);
        const QImage png = QImage::fromData(data->data(QStringLiteral("image/png")), "PNG");
        QCOMPARE(png.size(), DiagramExport::defaultPngSize(DiagramCanvas::frame().size()));
        QXmlStreamReader svg(data->data(QStringLiteral("image/svg+xml")));
        QStringList texts;
        while (!svg.atEnd()) {
            if (svg.readNext() == QXmlStreamReader::StartElement && svg.name() == u"text")
                texts.append(svg.readElementText(QXmlStreamReader::IncludeChildElements));
        }
        QVERIFY2(!svg.hasError(), qPrintable(svg.errorString()));
        const QStringList words = texts.join(u' ').split(u' ', Qt::SkipEmptyParts);
        for (int k = 1; k <= 6; ++k) {
            QVERIFY(words.contains(entityField(true, k)->section(u' ', -1)));
            QVERIFY(texts.join(u' ').contains(*dataFlowField(false, k)));
        }
        QVERIFY(data->hasText());
        QCOMPARE(data->text(),
                 DiagramText::source(DiagramText::Syntax::Mermaid, TemplateRecord::current()));
        program.forms().unloadAll();
    }
};

QTEST_MAIN(tst_AnswersSession)
#include "tst_answerssession.moc"
