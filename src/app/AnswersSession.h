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
// pages' forward commands.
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

    QString currentFile() const { return m_currentFile; }

    static QString fileFilter();

private:
    // The answers files' commands on a window that has just loaded.
    void addCommands(WindowName window);
    QWidget* dialogParent() const;

    WindowLayer& m_forms;
    QString m_currentFile;
};
