// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/TestSupport.h"
#include "support/UserInput.h"

#include "app/AnswersSession.h"
#include "diagram/DiagramCanvas.h"
#include "diagram/DiagramWindow.h"
#include "help/HelpWindow.h"
#include "pages/EntityPage.h"
#include "record/AnswersFile.h"
#include "shell/TextBox.h"
#include "shell/Version.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QMimeData>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

namespace {

// Builds a record with a name and a flow in each row up to its counts. namedRecord("Filed", 2, 4)
// gives "Filed system", inputs "Filed in 1" and "Filed in 2" and outputs up to "Filed out 4"; rows
// beyond the counts keep their default. The stem tells a typed record from one read from a file.
TemplateRecord namedRecord(const QString& stem, int inputCount, int outputCount) {
    TemplateRecord r;
    r.SystemName = stem + QStringLiteral(" system");
    r.InterfaceName = QStringLiteral("Desk");
    r.MaintName = QStringLiteral("Self Test");
    r.InputCount = QString::number(inputCount);
    r.OutputCount = QString::number(outputCount);
    for (int k = 1; k <= inputCount; ++k) {
        // rowMember yields a pointer to the member for a page, a kind and a row; rows count from
        // 1, hence the loop's bounds.
        r.*rowMember(WindowName::frmQA2, FieldKind::Entity, k) =
            stem + QStringLiteral(" in %1").arg(k);
        r.*rowMember(WindowName::frmQA2, FieldKind::DataFlow, k) = QStringLiteral("Flow %1").arg(k);
    }
    for (int k = 1; k <= outputCount; ++k) {
        r.*rowMember(WindowName::frmQA3, FieldKind::Entity, k) =
            stem + QStringLiteral(" out %1").arg(k);
        r.*rowMember(WindowName::frmQA3, FieldKind::DataFlow, k) = QStringLiteral("Res %1").arg(k);
    }
    return r;
}

// What the pages show, in the record's terms.
TemplateRecord shownOnPages(WindowLayer& forms) {
    // Reads the widgets and not TemplateRecord::current(), because the two may differ: a file
    // opened on a page shows there before the record takes it over.
    TemplateRecord r;
    for (const RecordField& field : recordFields()) {
        Form* page = forms.window(field.page);
        // Fields of a page that is not loaded keep their default, so a comparison with a full
        // record succeeds only if the pages holding its values are loaded.
        if (!page)
            continue;
        // A count is found as the page's combo box, which relies on a page having just one. The
        // other fields are found by name: SystemName is in txtSystemName.
        if (field.kind == FieldKind::Count)
            r.*field.member = page->findChild<QComboBox*>()->currentText();
        else
            r.*field.member =
                page->element<TextBox>(QStringLiteral("txt") + QLatin1String(field.name))->text();
    }
    return r;
}

// The window shown, the others as walking back to it leaves them.
Form* walkBackTo(WindowLayer& forms, WindowName window) {
    // Expects the state typeEverything leaves, with the diagram on screen and the pages loaded
    // behind it. For the diagram there is thus nothing to walk back, only the wait.
    if (window != WindowName::frmDiagram) {
        forms.unload(WindowName::frmDiagram);
        forms.show(window);
    }
    ProgramUnderTest::settle();
    Form* form = forms.window(window);
    // QVERIFY contains a plain return, which a function returning a pointer cannot have, so it
    // sits in a void lambda. A failure is recorded, but the form is still returned.
    [&] {
        QVERIFY(QTest::qWaitForWindowActive(form));
    }();
    return form;
}

// What the dragged data holds; only OneFile is expected to open.
enum class Drag { OneFile, TwoFiles, RemoteUrl, Folder };

// A drag as the window system hands it to the window: entering at a point, then dropped there.
// The window finds the widget under the point that takes drops, as it does for a real drag.
// Returns whether the drop was taken.
bool dragAndDrop(Form* form, const QPoint& point, QMimeData* data) {
    // The events go to the QWindow and not to a widget, so that Qt's own search for the drop
    // target is part of the test.
    QWindow* window = form->windowHandle();
    // The enter has to precede the drop, since the window settles on the target widget while
    // handling it.
    QDragEnterEvent enter(point, Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton,
                          Qt::NoModifier);
    QApplication::sendEvent(window, &enter);
    // Same point, actions and data as the enter. The data stays the caller's and must live until
    // this function returns.
    QDropEvent drop(QPointF(point), Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton,
                    Qt::NoModifier);
    QApplication::sendEvent(window, &drop);
    // Lets queued work finish, so callers can check pages and message boxes straight away.
    ProgramUnderTest::settle();
    return drop.isAccepted();
}

} // namespace

// Opening a file works from every window that shows the answers, by Ctrl+O, by the diagram's
// right-click menu and by dropping the file on the window; About tells what the program is.
class tst_OpenAnywhere : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // The requests the program made since answerDialogs(), oldest first.
    QList<FileDialogRequest> m_dialogs;
    // Answers still to be given, taken from the front. When it is empty, a dialog gets a default
    // FileDialogAnswer, which names no file.
    QList<FileDialogAnswer> m_answers;

    // Call this before anything that may open a dialog. The lambda looks at m_answers when a
    // dialog is asked for, so a test may fill the list afterwards.
    void answerDialogs(ProgramUnderTest& program) {
        m_dialogs.clear();
        program.forms().setFileDialogAnswerer([this](const FileDialogRequest& request) {
            m_dialogs.append(request);
            return m_answers.isEmpty() ? FileDialogAnswer{} : m_answers.takeFirst();
        });
    }

    // Writes through the program's own AnswersFile::write, which returns an empty string on
    // success, and returns the path inside the suite's shared folder. Tests use different names so
    // that their files do not meet.
    QString writeFile(const QString& name, const TemplateRecord& record) {
        const QString path = m_dir.filePath(name);
        // In a void lambda for the same reason as in walkBackTo: QCOMPARE returns without a value.
        [&] {
            QCOMPARE(AnswersFile::write(path, record), QString());
        }();
        return path;
    }

private slots:
    // Runs before each data row as well, so an answer one row left unused cannot reach the next.
    void init() {
        m_answers.clear();
        m_dialogs.clear();
    }

    void cleanup() {
        QCOMPARE(liveTopLevelWindows(), 0);
        // The current record is shared by the whole process; without the reset, the next test
        // would start with this one's answers.
        resetTemplateRecord();
    }

    // Ctrl+O on each page and on the diagram asks for a file and, once the user agrees to
    // replace the typed answers, shows it on the pages. Over the diagram, a complete file is
    // drawn at once.
    void openKeyOnEveryWindow_data() {
        QTest::addColumn<WindowName>("where");
        QTest::newRow("frmQA1") << WindowName::frmQA1;
        QTest::newRow("frmQA2") << WindowName::frmQA2;
        QTest::newRow("frmQA3") << WindowName::frmQA3;
        QTest::newRow("frmDiagram") << WindowName::frmDiagram;
    }

    // Two rounds in one program: first the file replaces the typed answers, then a second open is
    // declined and must leave the pages alone.
    void openKeyOnEveryWindow() {
        QFETCH(WindowName, where);
        // The counts differ from the typed 5 and 1 in both directions: input rows 3 to 5 have to
        // lose their text and output rows 2 to 4 have to gain some, or the comparison with the
        // file fails.
        const TemplateRecord file = namedRecord(QStringLiteral("Filed"), 2, 4);
        const QString path = writeFile(QStringLiteral("key.tessaline"), file);
        ProgramUnderTest program;
        AnswersSession session(program.forms());
        answerDialogs(program);
        WindowLayer& forms = program.forms();
        typeEverything(forms, namedRecord(QStringLiteral("Typed"), 5, 1));
        // A copy, taken so that a later change of the current record can be noticed.
        const TemplateRecord typed = TemplateRecord::current();
        Form* form = walkBackTo(forms, where);

        m_answers = {{path, AnswersSession::fileFilter()}};
        QTest::keyClick(form->windowHandle(), Qt::Key_O, Qt::ControlModifier);
        ProgramUnderTest::settle();
        QCOMPARE(m_dialogs.size(), 1);
        QCOMPARE(m_dialogs[0].mode, FileDialogRequest::Mode::Open);
        // No answer was queued for this question; the harness's default lets the open go on.
        QCOMPARE(program.messageBoxes().size(), 1);
        QCOMPARE(program.messageBoxes()[0].icon, MessageIcon::Question);
        QVERIFY(shownOnPages(forms) == file);
        // The session holds an absolute path, so the expected one is brought to the same form.
        QCOMPARE(session.currentFile(), QFileInfo(path).absoluteFilePath());
        if (where == WindowName::frmDiagram) {
            auto* diagram = forms.window<DiagramWindow>(WindowName::frmDiagram);
            QVERIFY(forms.isVisible(WindowName::frmDiagram));
            // Opening over the diagram replaces the window. From here on form may be dangling in
            // this case, so it is compared only as an address.
            QVERIFY(diagram != form);
            QCOMPARE(diagram->canvas().model().caption(QStringLiteral("lblSystemName")),
                     file.SystemName);
            // Drawing needs the answers in the current record, so here the file has already been
            // taken over.
            QVERIFY(TemplateRecord::current() == file);
        } else {
            // On a page the file waits for the forward commands, as typed answers do.
            QVERIFY(forms.isVisible(where));
            QVERIFY(TemplateRecord::current() == typed);
        }

        // Declined: the pages keep what they show.
        program.clearMessageBoxes();
        // A change made after the file was opened, so that there is again something to ask about.
        // The text box is on the first page even if another window is on screen.
        UserInput::typeCharacters(
            forms.window(WindowName::frmQA1)->element(QStringLiteral("txtSystemName")),
            QStringLiteral("!"));
        // Looked up afresh, because the diagram may be a new window since the first round.
        Form* now =
            forms.window(forms.isVisible(WindowName::frmDiagram) ? WindowName::frmDiagram : where);
        // Includes the added "!", so the check after the No also shows that this last edit
        // survived.
        const TemplateRecord before = shownOnPages(forms);
        m_answers = {{path, AnswersSession::fileFilter()}};
        program.answerNext(MessageAnswer::No);
        QVERIFY(QTest::qWaitForWindowActive(now));
        QTest::keyClick(now->windowHandle(), Qt::Key_O, Qt::ControlModifier);
        ProgramUnderTest::settle();
        // The first round's dialog is still counted, while the message boxes were cleared. The
        // second dialog thus came up before the question was declined.
        QCOMPARE(m_dialogs.size(), 2);
        QCOMPARE(program.messageBoxes().size(), 1);
        QVERIFY(shownOnPages(forms) == before);
        forms.unloadAll();
    }

    // A file that lacks a name, opened over the diagram, leads to the box that wants it.
    void openIncompleteOverTheDiagram() {
        TemplateRecord file = namedRecord(QStringLiteral("Half"), 3, 2);
        // Row 2 of 3 lies within the count, so the file can be read but is not complete.
        file.InputDataFlow2.clear();
        const QString path = writeFile(QStringLiteral("half.tessaline"), file);
        ProgramUnderTest program;
        AnswersSession session(program.forms());
        WindowLayer& forms = program.forms();
        typeEverything(forms, namedRecord(QStringLiteral("Typed"), 1, 1));
        const TemplateRecord typed = TemplateRecord::current();

        // Skips the file dialog and takes the path directly. True means the file was opened, even
        // though it cannot be drawn yet.
        QVERIFY(session.openAsking(path));
        ProgramUnderTest::settle();
        QVERIFY(!forms.isLoaded(WindowName::frmDiagram));
        QVERIFY(forms.isVisible(WindowName::frmQA2));
        auto* page = forms.window<EntityPage>(WindowName::frmQA2);
        // The focus has to be on the very box left empty, the flow of input row 2.
        QCOMPARE(page->focusWidget(), page->flowBox(2));
        // The incomplete file is only on the pages; the record keeps the typed answers.
        QVERIFY(TemplateRecord::current() == typed);
        forms.unloadAll();
    }

    // The diagram's right-click menu: its own entries, then the answers files', then About.
    void diagramMenu() {
        ProgramUnderTest program;
        AnswersSession session(program.forms());
        answerDialogs(program);
        auto* diagram = qobject_cast<DiagramWindow*>(program.forms().show(WindowName::frmDiagram));
        QStringList entries;
        // Separators become "-", so the comparison covers the grouping as well as the order.
        for (const QAction* action : diagram->canvas().actions())
            entries.append(action->isSeparator() ? QStringLiteral("-") : action->text());
        QCOMPARE(entries,
                 (QStringList{u"Print\u2026"_qs, u"Export\u2026"_qs, u"Copy"_qs, u"Zoom In"_qs,
                              u"Zoom Out"_qs, u"Normal Size"_qs, u"-"_qs, u"Open\u2026"_qs,
                              u"Save"_qs, u"Save As\u2026"_qs, u"-"_qs, u"About Tessaline"_qs}));
        // With this policy Qt builds the context menu from the widget's actions(), so the list
        // checked above is the one the user sees.
        QCOMPARE(diagram->canvas().contextMenuPolicy(), Qt::ActionsContextMenu);

        // The entries run the commands whose keys the window has.
        for (const char* name : {"keyOpen", "keySave", "keySaveAs"}) {
            // Finding the same QAction in both places shows that the key and the menu entry share
            // one command.
            QAction* action = diagram->command(QLatin1String(name));
            QVERIFY2(action && diagram->canvas().actions().contains(action), name);
        }
        // m_answers is empty, so the dialogs opened here and below choose nothing; only their
        // number and mode matter.
        diagram->command(QStringLiteral("keyOpen"))->trigger();
        QCOMPARE(m_dialogs.size(), 1);
        QCOMPARE(m_dialogs[0].mode, FileDialogRequest::Mode::Open);
        diagram->command(QStringLiteral("keySaveAs"))->trigger();
        QCOMPARE(m_dialogs.size(), 2);
        QCOMPARE(m_dialogs[1].mode, FileDialogRequest::Mode::Save);
        program.forms().unloadAll();
    }

    // A file dropped on any window, on its face or on a text box, opens as Ctrl+O opens one,
    // asking first; anything but one local file is refused and changes nothing.
    void drop_data() {
        QTest::addColumn<WindowName>("where");
        QTest::addColumn<QString>("onto"); // an element, or empty for the window's face
        QTest::addColumn<Drag>("drag");
        QTest::addColumn<bool>("opens");
        // clang-format off
        QTest::newRow("frmQA1, its face") << WindowName::frmQA1 << "" << Drag::OneFile << true;
        QTest::newRow("frmQA1, a text box") << WindowName::frmQA1 << "txtSystemName" << Drag::OneFile << true;
        QTest::newRow("frmQA2, a text box") << WindowName::frmQA2 << "txtInputEntity1" << Drag::OneFile << true;
        QTest::newRow("frmQA3, the count list") << WindowName::frmQA3 << "Combo2" << Drag::OneFile << true;
        QTest::newRow("frmDiagram, the drawing") << WindowName::frmDiagram << "" << Drag::OneFile << true;
        QTest::newRow("frmDiagram, Print") << WindowName::frmDiagram << "cmdPrint" << Drag::OneFile << true;
        QTest::newRow("two files") << WindowName::frmQA1 << "" << Drag::TwoFiles << false;
        // A text box accepts dropped text, so this row checks that it does not take the paths when
        // the files are refused.
        QTest::newRow("two files on a text box") << WindowName::frmQA1 << "txtSystemName" << Drag::TwoFiles << false;
        QTest::newRow("a web address") << WindowName::frmQA2 << "" << Drag::RemoteUrl << false;
        QTest::newRow("a folder") << WindowName::frmDiagram << "" << Drag::Folder << false;
        // clang-format on
    }

    void drop() {
        QFETCH(WindowName, where);
        QFETCH(QString, onto);
        QFETCH(Drag, drag);
        QFETCH(bool, opens);
        const TemplateRecord file = namedRecord(QStringLiteral("Dropped"), 3, 3);
        // The space in the name has to come through the URL unharmed; the question's text is
        // checked for it below.
        const QString path = writeFile(QStringLiteral("dropped file.tessaline"), file);
        ProgramUnderTest program;
        AnswersSession session(program.forms());
        answerDialogs(program);
        WindowLayer& forms = program.forms();
        typeEverything(forms, namedRecord(QStringLiteral("Typed"), 2, 2));
        Form* form = walkBackTo(forms, where);
        const TemplateRecord before = shownOnPages(forms);

        auto* data = new QMimeData;
        // A QDropEvent does not take over its data, so the test owns it and frees it on each way
        // out, a failed check included.
        const std::unique_ptr<QMimeData> owned(data);
        switch (drag) {
        case Drag::OneFile:
            data->setUrls({QUrl::fromLocalFile(path)});
            // A file manager offers the name as text too, which a text box would take.
            data->setText(path);
            break;
        case Drag::TwoFiles:
            // The same good file twice, so the number of URLs is the only ground for refusing it.
            data->setUrls({QUrl::fromLocalFile(path), QUrl::fromLocalFile(path)});
            data->setText(path + u'\n' + path);
            break;
        case Drag::RemoteUrl:
            // The name ends like an answers file, so what rules it out is that it is not local.
            data->setUrls({QUrl(QStringLiteral("https://example.org/a.tessaline"))});
            break;
        case Drag::Folder:
            data->setUrls({QUrl::fromLocalFile(m_dir.path())});
            break;
        }
        QWidget* target = onto.isEmpty() ? form : form->element(onto);
        QVERIFY(target);
        // Events sent to the window use the form's coordinates, so the target's centre is mapped
        // into them.
        QPoint point = target->mapTo(form, target->rect().center());
        // The centre of a page may lie on one of its elements. A page 400 pixels high gives (4,
        // 396), near the lower left corner.
        if (onto.isEmpty() && where != WindowName::frmDiagram)
            point = QPoint(4, form->height() - 4); // the page's own face, below its elements
        const bool taken = dragAndDrop(form, point, data);

        QCOMPARE(taken, opens);
        if (opens) {
            // Just the question about replacing the typed answers, which the harness agrees to by
            // default.
            QCOMPARE(program.messageBoxes().size(), 1);
            QVERIFY(program.messageBoxes()[0].prompt.contains(u"\"dropped file.tessaline\""_qs));
            QVERIFY(shownOnPages(forms) == file);
            QCOMPARE(session.currentFile(), QFileInfo(path).absoluteFilePath());
        } else {
            // A refusal is silent: no message, no change on the pages and no current file.
            QCOMPARE(program.messageBoxes().size(), 0);
            QVERIFY(shownOnPages(forms) == before);
            QVERIFY(session.currentFile().isEmpty());
        }
        // No box took the file's name as text.
        for (WindowName page : {WindowName::frmQA1, WindowName::frmQA2, WindowName::frmQA3}) {
            // The dragged text holds the full path, so finding the folder's name in a box would
            // mean the drop went in as text. All three pages are loaded, because typeEverything
            // went through them.
            for (TextBox* box : forms.window(page)->findChildren<TextBox*>())
                QVERIFY2(!box->text().contains(m_dir.path()), qPrintable(box->objectName()));
        }
        // A drop brings its own path and must not open the file dialog.
        QVERIFY(m_dialogs.isEmpty());
        forms.unloadAll();
    }

    // While a print holds the diagram, a dropped file is refused and the diagram stays.
    void dropWhileBusy() {
        struct Printing : PendingWork {
            using PendingWork::PendingWork;
            bool isBusy() const override { return true; }
        };
        const QString path =
            writeFile(QStringLiteral("busy.tessaline"), namedRecord(QStringLiteral("Busy"), 1, 1));
        ProgramUnderTest program;
        AnswersSession session(program.forms());
        WindowLayer& forms = program.forms();
        typeEverything(forms, namedRecord(QStringLiteral("Typed"), 2, 2));
        Form* diagram = forms.window(WindowName::frmDiagram);
        QVERIFY(QTest::qWaitForWindowActive(diagram));
        auto* work = new Printing(forms);
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        // The file itself is good, so the pending work is the only ground for refusing it.
        QVERIFY(!dragAndDrop(diagram, diagram->rect().center(), &data));
        // An accepted file would have replaced the diagram window; the same pointer shows that it
        // was left alone.
        QCOMPARE(forms.window(WindowName::frmDiagram), diagram);
        QVERIFY(program.messageBoxes().isEmpty());
        QVERIFY(session.currentFile().isEmpty());
        // Deleted before unloadAll(), so that the layer no longer has busy work when the windows
        // go.
        delete work;
        forms.unloadAll();
    }

    // Plain text still drops into a text box as it always did.
    void textStillDropsIntoABox() {
        ProgramUnderTest program;
        // The session is present, so file drops are handled as in the program while the plain text
        // is dropped.
        AnswersSession session(program.forms());
        Form* page = program.forms().show(WindowName::frmQA1);
        QVERIFY(QTest::qWaitForWindowActive(page));
        auto* box = page->element<TextBox>(QStringLiteral("txtSystemName"));
        QMimeData data;
        data.setText(QStringLiteral("Pump"));
        QVERIFY(dragAndDrop(page, box->mapTo(page, box->rect().center()), &data));
        // The box was empty before, so the dropped text is all it holds.
        QCOMPARE(box->text(), QStringLiteral("Pump"));
        QVERIFY(program.messageBoxes().isEmpty());
        program.forms().unloadAll();
    }

    // A bad file dropped is refused with the message that Ctrl+O gives, and changes nothing.
    void badFileDropped() {
        const QString path = m_dir.filePath(QStringLiteral("picture.png"));
        {
            // The inner block closes the file, and so flushes it, before the program reads it.
            QFile picture(path);
            QVERIFY(picture.open(QIODevice::WriteOnly));
            picture.write("\x89PNG\r\n\x1a\n");
        }
        ProgramUnderTest program;
        AnswersSession session(program.forms());
        Form* page = program.forms().show(WindowName::frmQA1);
        QVERIFY(QTest::qWaitForWindowActive(page));
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        // The drop counts as taken although the file is bad: acceptance depends on its being one
        // local file, and the contents are judged only on opening.
        QVERIFY(dragAndDrop(page, QPoint(4, page->height() - 4), &data));
        QCOMPARE(program.messageBoxes().size(), 1);
        const MessageBoxRequest& box = program.messageBoxes()[0];
        // Only the fixed beginning and the path are compared; the reason after "because" is left
        // open.
        QVERIFY2(box.prompt.startsWith(u"\""_qs + QDir::toNativeSeparators(path) +
                                       u"\" was not opened, because"_qs),
                 qPrintable(box.prompt));
        QCOMPARE(box.icon, MessageIcon::Critical);
        QVERIFY(session.currentFile().isEmpty());
        program.forms().unloadAll();
    }

    // About, from the diagram's menu and from every help window's: the name, the version, the
    // licence and the project's address that the package names.
    void about_data() {
        QTest::addColumn<WindowName>("where");
        QTest::newRow("frmDiagram") << WindowName::frmDiagram;
        QTest::newRow("frmHelp1") << WindowName::frmHelp1;
        QTest::newRow("frmHelp2") << WindowName::frmHelp2;
        QTest::newRow("frmHelp3") << WindowName::frmHelp3;
    }

    void about() {
        QFETCH(WindowName, where);
        // Read from the source tree named at compile time, so the tree must still be there when
        // the test runs.
        QFile copyright(QStringLiteral(TESSALINE_SOURCE_DIR "/data/debian/copyright"));
        QVERIFY(copyright.open(QIODevice::ReadOnly));
        // MultilineOption lets ^ and $ match at line ends inside the file; group 1 is the address,
        // the run of non-blank characters after "Source: ".
        const QRegularExpressionMatch source =
            QRegularExpression(QStringLiteral("^Source: (\\S+)$"),
                               QRegularExpression::MultilineOption)
                .match(QString::fromUtf8(copyright.readAll()));
        QVERIFY(source.hasMatch());

        ProgramUnderTest program;
        // A help window belongs to a page, so that page is shown first, as it would be for a user.
        if (where != WindowName::frmDiagram)
            program.forms().show(HelpWindow::pageOf(where));
        Form* form = program.forms().show(where);
        // The two kinds of window hand out their menu differently, while the About command has the
        // same name in both.
        QList<QAction*> menu;
        if (auto* help = qobject_cast<HelpWindow*>(form))
            menu = help->menuEntries();
        else
            menu = qobject_cast<DiagramWindow*>(form)->canvas().actions();
        QAction* about = form->command(QStringLiteral("mnuAbout"));
        QVERIFY(about && menu.contains(about));
        QCOMPARE(about->text(), QStringLiteral("About Tessaline"));
        about->trigger();

        QCOMPARE(program.messageBoxes().size(), 1);
        const MessageBoxRequest& box = program.messageBoxes()[0];
        QCOMPARE(box.title, QStringLiteral("About Tessaline"));
        // The literals are joined at compile time, so the prompt must be the name and the built
        // version and nothing more.
        QCOMPARE(box.prompt, QStringLiteral("Tessaline " TESSALINE_VERSION));
        QCOMPARE(box.icon, MessageIcon::Program);
        QCOMPARE(box.buttons, MessageButtons::Ok);
        // The box has to belong to the window whose menu was used.
        QCOMPARE(box.owner, static_cast<QWidget*>(form));
        QVERIFY2(box.informative.contains(QStringLiteral("GPL-3.0-or-later")),
                 qPrintable(box.informative));
        QVERIFY2(box.informative.contains(source.captured(1)), qPrintable(box.informative));
        // The window stays as it was.
        QVERIFY(program.forms().isVisible(where));
        program.forms().unloadAll();
    }
};

QTEST_MAIN(tst_OpenAnywhere)
#include "tst_openanywhere.moc"
