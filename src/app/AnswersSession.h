// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "record/TemplateRecord.h"

#include <QObject>
#include <QString>

class WindowLayer;

// Saving and opening answers files from the running program: Ctrl+S and Ctrl+Shift+S on every
// page and on the diagram, Ctrl+O on the first page. What is saved is what the pages show now;
// what is opened goes into the pages as if typed, and the record is still written only by the
// pages' forward commands. The session follows every change of the pages, knows whether they
// differ from their file, and says so in the windows' captions and the exit question.
class AnswersSession : public QObject {
    Q_OBJECT
public:
    explicit AnswersSession(WindowLayer& forms, QObject* parent = nullptr);

    // The pages' values now; a page not yet loaded holds nothing.
    TemplateRecord pagesNow() const;

    // Saves to the file saved to or opened last, or asks for a name first when there is none
    // or `askForName`. False when nothing was saved.
    bool save(bool askForName);
    // Asks for a file and opens it.
    bool open();
    // Reads a file and puts it into the pages; a bad file changes nothing and the user is told
    // what is wrong with it.
    bool openFile(const QString& path);
    // Asks before unsaved answers on the pages give way to the file at `path`: true when the
    // pages hold nothing unsaved or the user agrees. Every way of opening a file over the
    // pages asks through here.
    bool mayReplacePages(const QString& path);
    // Opens a file as openFile() does, once mayReplacePages() agrees.
    bool openAsking(const QString& path);
    // Puts answers into the pages as opening a file does, but as answers that belong to no
    // file and are not saved.
    void showUnsaved(const TemplateRecord& record);

    QString currentFile() const { return m_currentFile; }
    // What the pages show, kept up to date with every change. It outlives the pages, so at the
    // program's end it still holds what they last showed.
    const TemplateRecord& shown() const { return m_shown; }
    // Whether the pages differ from their file or, while they belong to none, from empty pages.
    bool isModified() const { return m_modified; }

    static QString fileFilter();

signals:
    // Any change of what the pages show, as it happens.
    void pagesChanged();

private:
    bool openChecked(const QString& path, bool asking);
    // The answers files' commands on a window that has just loaded.
    void addCommands(WindowName window);
    void followPage(WindowName window);
    void fieldShown(QString TemplateRecord::*member, const QString& text);
    void fileChanged(const QString& path, const TemplateRecord& record);
    void updateModified();
    void updateCaption(WindowName window);
    void fillPages(const TemplateRecord& record);
    QWidget* dialogParent() const;

    WindowLayer& m_forms;
    QString m_currentFile;
    // What the file holds as this program last saved or opened it; empty with no file.
    TemplateRecord m_fileRecord;
    TemplateRecord m_shown;
    // How many fields of m_shown differ from m_fileRecord.
    int m_differing = 0;
    bool m_modified = false;
};
