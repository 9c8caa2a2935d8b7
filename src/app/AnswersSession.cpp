// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/AnswersSession.h"

#include "pages/EntityPage.h"
#include "pages/SystemPage.h"
#include "record/AnswersFile.h"
#include "shell/Form.h"
#include "shell/WindowLayer.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeySequence>
#include <QPointer>

namespace {

constexpr WindowName pages[] = {WindowName::frmQA1, WindowName::frmQA2, WindowName::frmQA3};

} // namespace

AnswersSession::AnswersSession(WindowLayer& forms, QObject* parent)
    : QObject(parent)
    , m_forms(forms) {
    connect(&forms, &WindowLayer::windowLoaded, this, &AnswersSession::addCommands);
    for (WindowName window : forms.loadedWindows())
        addCommands(window);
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
            path.isEmpty() ? QDir::home().filePath(
                                 tr("Untitled.%1").arg(QLatin1String(AnswersFile::extension)))
                           : path;
        path = m_forms
                   .fileDialog(dialogParent(), {.mode = FileDialogRequest::Mode::Save,
                                                .title = tr("Save Answers"),
                                                .path = suggested,
                                                .filters = {fileFilter()},
                                                .selectedFilter = fileFilter()})
                   .path;
        if (path.isEmpty())
            return false;
        if (QFileInfo(path).suffix().isEmpty())
            path += u'.' + QLatin1String(AnswersFile::extension);
    }
    const QString problem = AnswersFile::write(path, record);
    if (!problem.isEmpty()) {
        m_forms.tellUser(tr("The answers were not saved to \"%1\", because %2.")
                             .arg(QDir::toNativeSeparators(path), problem));
        return false;
    }
    m_currentFile = path;
    return true;
}

bool AnswersSession::open() {
    const QString folder =
        m_currentFile.isEmpty() ? QDir::homePath() : QFileInfo(m_currentFile).absolutePath();
    const QString path = m_forms
                             .fileDialog(dialogParent(), {.mode = FileDialogRequest::Mode::Open,
                                                          .title = tr("Open Answers"),
                                                          .path = folder,
                                                          .filters = {fileFilter()},
                                                          .selectedFilter = fileFilter()})
                             .path;
    return !path.isEmpty() && openFile(path);
}

bool AnswersSession::openFile(const QString& path) {
    const AnswersFile::ReadResult result = AnswersFile::read(path);
    if (!result.record) {
        m_forms.tellUser(tr("\"%1\" was not opened, because %2.")
                             .arg(QDir::toNativeSeparators(path), result.problem));
        return false;
    }
    for (WindowName window : pages)
        m_forms.load(window);
    m_forms.window<SystemPage>(WindowName::frmQA1)->showAnswers(*result.record);
    for (WindowName window : {WindowName::frmQA2, WindowName::frmQA3})
        m_forms.window<EntityPage>(window)->showAnswers(*result.record);
    m_currentFile = QFileInfo(path).absoluteFilePath();
    return true;
}
