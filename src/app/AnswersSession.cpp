// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/AnswersSession.h"

#include "pages/EntityPage.h"
#include "pages/SystemPage.h"
#include "record/AnswersFile.h"
#include "shell/FileFolders.h"
#include "shell/Form.h"
#include "shell/WindowLayer.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QKeySequence>
#include <QLineEdit>
#include <QPointer>

#include <algorithm>
#include <iterator>

namespace {

// Ties the wizard's pages to an answers file and keeps track of whether the two differ. As each
// window loads, it gets its file commands and caption, and a page's fields are wired so that every
// change lands in m_shown and adjusts a running count of differing fields. That count drives the
// unsaved flag and the caption marks. Saving and opening both end in fileChanged(), which sets a
// new record to compare with and counts afresh. Pages must be filled before that call, because it
// counts from what they show.
constexpr WindowName pages[] = {WindowName::frmQA1, WindowName::frmQA2, WindowName::frmQA3};

bool isPage(WindowName window) {
    return std::find(std::begin(pages), std::end(pages), window) != std::end(pages);
}

// The windows whose captions say which file the answers belong to.
bool showsTheFile(WindowName window) {
    return isPage(window) || window == WindowName::frmDiagram;
}

} // namespace

AnswersSession::AnswersSession(WindowLayer& forms, QObject* parent)
    : QObject(parent)
    , m_forms(forms) {
    connect(&forms, &WindowLayer::windowLoaded, this, &AnswersSession::addCommands);
    connect(&forms, &WindowLayer::windowLoaded, this, &AnswersSession::followPage);
    // The connections above only report later loads, so windows that are already loaded get the
    // same two calls here.
    for (WindowName window : forms.loadedWindows()) {
        addCommands(window);
        followPage(window);
    }
}

// Gives the window its caption and, for a page, connects its fields to fieldShown(). The diagram
// has no answer fields to follow, so it stops after the caption.
void AnswersSession::followPage(WindowName window) {
    if (!showsTheFile(window))
        return;
    updateCaption(window);
    if (!isPage(window))
        return;
    Form* page = m_forms.window(window);
    // Each field of the page from the element that shows it (the box named after the field,
    // or the page's count list), whatever changes it: typing, a pick, a file opened.
    for (const RecordField& field : recordFields()) {
        if (field.page != window)
            continue;
        // The member pointer is copied into the lambda, which runs long after the loop's reference
        // to the field is gone.
        const auto shown = [this, member = field.member](const QString& text) {
            fieldShown(member, text);
        };
        if (field.kind == FieldKind::Count) {
            // Takes the first combo box found on the page, so the count list has to be the one
            // that findChild() meets first.
            auto* list = page->findChild<QComboBox*>();
            connect(list, &QComboBox::currentTextChanged, this, shown);
            // The signal reports only later changes. Reading the text once now also brings m_shown
            // up to date when a page is loaded again with other values.
            shown(list->currentText());
        } else {
            // The box is found by name alone, "txt" followed by the field's name, so the two must
            // be renamed together.
            auto* box = page->element<QLineEdit>(QStringLiteral("txt") + QLatin1String(field.name));
            connect(box, &QLineEdit::textChanged, this, shown);
            shown(box->text());
        }
    }
}

// Keeps the count right by adding the field's new state and taking away its old one. With "A" in
// the file, typing "AB" adds 1 - 0 = 1; deleting the "B" adds 0 - 1 = -1, and the count is back
// where it was.
void AnswersSession::fieldShown(QString TemplateRecord::*member, const QString& text) {
    QString& shown = m_shown.*member;
    if (shown == text)
        return;
    // Only the field that changed is compared with the file: this runs for every key.
    const QString& inFile = m_fileRecord.*member;
    // Must be worked out before the next line, since `shown` refers into m_shown and the old text
    // is lost once it is assigned.
    const bool differed = shown != inFile;
    shown = text;
    m_differing += int(shown != inFile) - int(differed);
    updateModified();
    // Sent last, so a listener that asks isModified() or shown() gets the state after this change.
    emit pagesChanged();
}

// Acts only when the flag flips, so a second differing field (count 1 to 2) touches no caption.
void AnswersSession::updateModified() {
    const bool modified = m_differing > 0;
    if (modified == m_modified)
        return;
    // Set before the loop, because updateCaption() reads it.
    m_modified = modified;
    m_forms.setUnsavedWork(modified);
    for (WindowName window : m_forms.loadedWindows()) {
        if (showsTheFile(window))
            updateCaption(window);
    }
}

// Answers that belong to no file show neither name nor mark, even when modified; the unsaved state
// still reaches m_forms through updateModified().
void AnswersSession::updateCaption(WindowName window) {
    Form* form = m_forms.window(window);
    const bool named = !m_currentFile.isEmpty();
    form->setDocumentName(named ? QFileInfo(m_currentFile).fileName() : QString());
    // Only a caption that names a file has a place for the mark.
    form->setWindowModified(named && m_modified);
}

void AnswersSession::fileChanged(const QString& path, const TemplateRecord& record) {
    m_currentFile = path;
    // The diagram names its exports after the file, and the dialogs start in its folder.
    m_forms.setAnswersFile(path);
    // An empty path comes from showUnsaved() and leaves the remembered folder as it was.
    if (!path.isEmpty())
        FileFolders::remember(path);
    m_fileRecord = record;
    // Every field has to be compared again, as the whole file record was replaced. The result need
    // not be 0: against the blank record from showUnsaved(), three filled fields count as 3.
    m_differing = 0;
    for (const RecordField& field : recordFields())
        m_differing += m_shown.*field.member != m_fileRecord.*field.member;
    updateModified();
    // updateModified() leaves the captions alone when the flag stays the same, as when unmodified
    // answers are saved under another name, so the new file name is put in here.
    for (WindowName window : m_forms.loadedWindows()) {
        if (showsTheFile(window))
            updateCaption(window);
    }
}

void AnswersSession::addCommands(WindowName window) {
    const bool page = window == WindowName::frmQA1 || window == WindowName::frmQA2 ||
                      window == WindowName::frmQA3;
    if (!page && window != WindowName::frmDiagram)
        return;
    struct SessionCommand {
        const char* name;
        QKeySequence::StandardKey key;
        QKeySequence fallback;
        // A plain function pointer, so the static table holds no session and can serve every
        // window; the session is handed in on each run.
        void (*run)(AnswersSession&);
        bool firstPageOnly;
    };
    // Saving on every page and on the diagram, opening on the first page only.
    // clang-format off
    static const SessionCommand commands[] = {
        {"keySave",   QKeySequence::Save,   {},                                          [](AnswersSession& s) { s.save(false); }, false},
        {"keySaveAs", QKeySequence::SaveAs, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), [](AnswersSession& s) { s.save(true); },  false},
        {"keyOpen",   QKeySequence::Open,   {},                                          [](AnswersSession& s) { s.open(); },      true},
    };
    // clang-format on
    Form* form = m_forms.window(window);
    // The commands belong to the window, so they go when it is unloaded; one that outlives the
    // session does nothing.
    const QPointer<AnswersSession> session(this);
    for (const SessionCommand& command : commands) {
        if (command.firstPageOnly && window != WindowName::frmQA1)
            continue;
        form->addCommand({.name = QLatin1String(command.name),
                          .key = command.key,
                          .fallback = command.fallback,
                          .run = [session, run = command.run](Form&) {
                              if (session)
                                  run(*session);
                          }});
    }
}

QString AnswersSession::fileFilter() {
    return tr("Tessaline answers (*.%1)").arg(QLatin1String(AnswersFile::extension));
}

QWidget* AnswersSession::dialogParent() const {
    return QApplication::activeWindow();
}

// Asks the loaded pages themselves instead of copying m_shown, which keeps the last values of a
// page even after it is unloaded.
TemplateRecord AnswersSession::pagesNow() const {
    TemplateRecord record;
    if (auto* first = m_forms.window<SystemPage>(WindowName::frmQA1))
        first->saveAnswers(record);
    for (WindowName window : {WindowName::frmQA2, WindowName::frmQA3}) {
        if (auto* page = m_forms.window<EntityPage>(window))
            page->saveAnswers(record);
    }
    return record;
}

bool AnswersSession::save(bool askForName) {
    // Read before any dialog, so the file holds what the user saw on pressing the key.
    const TemplateRecord record = pagesNow();
    QString path = m_currentFile;
    if (askForName || path.isEmpty()) {
        const QString suggested =
            path.isEmpty()
                ? QDir(FileFolders::lastUsed())
                      .filePath(tr("Untitled.%1").arg(QLatin1String(AnswersFile::extension)))
                : path;
        path = m_forms
                   .fileDialog(dialogParent(), {.mode = FileDialogRequest::Mode::Save,
                                                .title = tr("Save Answers"),
                                                .path = suggested,
                                                .filters = {fileFilter()},
                                                .selectedFilter = fileFilter()})
                   .path;
        // An empty path means no file was chosen; the current file and the remembered folder stay
        // as they were.
        if (path.isEmpty())
            return false;
        // Only a name without any suffix is completed: "plan" gets the extension, "plan.txt" stays
        // as typed.
        if (QFileInfo(path).suffix().isEmpty())
            path += u'.' + QLatin1String(AnswersFile::extension);
        FileFolders::remember(path);
    }
    const QString problem = AnswersFile::write(path, record);
    if (!problem.isEmpty()) {
        m_forms.tellUser(tr("The answers were not saved to \"%1\", because %2.")
                             .arg(QDir::toNativeSeparators(path), problem));
        // The current file and the record compared with are untouched here, so a failed write
        // leaves the answers marked as they were.
        return false;
    }
    // Passes the record that was written, so whatever the pages show beyond it still counts as
    // unsaved. The absolute path keeps its meaning if the working folder changes.
    fileChanged(QFileInfo(path).absoluteFilePath(), record);
    return true;
}

bool AnswersSession::open() {
    const QString folder =
        m_currentFile.isEmpty() ? FileFolders::lastUsed() : QFileInfo(m_currentFile).absolutePath();
    const QString path = m_forms
                             .fileDialog(dialogParent(), {.mode = FileDialogRequest::Mode::Open,
                                                          .title = tr("Open Answers"),
                                                          .path = folder,
                                                          .filters = {fileFilter()},
                                                          .selectedFilter = fileFilter()})
                             .path;
    return !path.isEmpty() && openAsking(path);
}

bool AnswersSession::mayReplacePages(const QString& path) {
    if (!m_modified)
        return true;
    MessageBoxRequest question;
    question.prompt =
        tr("Open \"%1\" in place of the answers on the pages?").arg(QFileInfo(path).fileName());
    question.buttons = MessageButtons::YesNo;
    question.icon = MessageIcon::Question;
    question.title = tr("Tessaline");
    question.informative =
        tr("The answers on the pages are not saved, and opening the file replaces them.");
    question.yesText = tr("&Open");
    question.noText = tr("&Keep");
    question.noIsDefault = true;
    // Over the window the user works in: a file dialog that has just closed leaves no window
    // active for a moment.
    question.owner = qobject_cast<Form*>(QApplication::activeWindow());
    // Without an active form, the first visible window in this order becomes the owner; if none is
    // visible, it stays null.
    for (WindowName window :
         {WindowName::frmQA1, WindowName::frmQA2, WindowName::frmQA3, WindowName::frmDiagram}) {
        if (!question.owner && m_forms.isVisible(window))
            question.owner = m_forms.window(window);
    }
    // Anything but a clear Yes keeps the answers on the pages.
    return m_forms.messageBox(question) == MessageAnswer::Yes;
}

bool AnswersSession::openAsking(const QString& path) {
    return openChecked(path, true);
}

// Loads all three pages before filling any, because the pointers below are used without a null
// check and a page must be followed for its new texts to reach m_shown.
void AnswersSession::fillPages(const TemplateRecord& record) {
    for (WindowName window : pages)
        m_forms.load(window);
    m_forms.window<SystemPage>(WindowName::frmQA1)->showAnswers(record);
    for (WindowName window : {WindowName::frmQA2, WindowName::frmQA3})
        m_forms.window<EntityPage>(window)->showAnswers(record);
}

void AnswersSession::showUnsaved(const TemplateRecord& record) {
    fillPages(record);
    fileChanged(QString(), TemplateRecord{});
}

// Skips the question, so unsaved answers on the pages are replaced at once if the file can be
// read.
bool AnswersSession::openFile(const QString& path) {
    return openChecked(path, false);
}

// Reads the whole file before touching a page, so a bad file or a refusal returns false with the
// pages unchanged.
bool AnswersSession::openChecked(const QString& path, bool asking) {
    const AnswersFile::ReadResult result = AnswersFile::read(path);
    if (!result.record) {
        m_forms.tellUser(tr("\"%1\" was not opened, because %2.")
                             .arg(QDir::toNativeSeparators(path), result.problem));
        return false;
    }
    // A file that cannot be opened replaces nothing, so the question comes only for a good one.
    if (asking && !mayReplacePages(path))
        return false;
    // While the pages fill, their fields are still compared with the previous file, so the flag
    // may change on the way. The fileChanged() call that follows settles it against the new
    // record.
    fillPages(*result.record);
    fileChanged(QFileInfo(path).absoluteFilePath(), *result.record);
    return true;
}
