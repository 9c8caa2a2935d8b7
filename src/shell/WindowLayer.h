// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "shell/Design.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>
#include <optional>

class Form;
class QWidget;
class WindowLayer;

// What a message box offers, the icon it shows, and what the user answered.
enum class MessageButtons { Ok, YesNo };
enum class MessageIcon { Information, Question };
enum class MessageAnswer { Ok, Yes, No };

struct MessageBoxRequest {
    QString prompt;
    MessageButtons buttons = MessageButtons::Ok;
    MessageIcon icon = MessageIcon::Information;
    QString title;
    // A line under the prompt that says more, or nothing.
    QString informative;
    // Other words for a Yes/No box's two buttons ("Restore", "Discard"); empty keeps Yes and
    // No. The answer is Yes or No all the same.
    QString yesText;
    QString noText;
    // No is pressed by Enter, for a question whose Yes gives something up.
    bool noIsDefault = false;
    // The window the box stands over; the active window when none is given.
    QWidget* owner = nullptr;
};

// A file dialog: a name to save to or a file to open, with the filters it offers
// ("PDF (*.pdf)") and the one picked first.
struct FileDialogRequest {
    enum class Mode { Save, Open };
    Mode mode = Mode::Save;
    QString title;
    QString path; // the folder, or the name suggested
    QStringList filters;
    QString selectedFilter;
};

// The file picked and the filter shown when it was; an empty path when the user cancelled.
struct FileDialogAnswer {
    QString path;
    QString filter;
};

// Work that a window starts and that goes on after its handler has returned, such as a print,
// whose outcome comes back to a window. It belongs to the window layer: no window closes while
// any of it is busy, and it ends before the windows go.
class PendingWork : public QObject {
    Q_OBJECT
public:
    explicit PendingWork(WindowLayer& layer);
    virtual bool isBusy() const = 0;
};

// The window layer: every window by its name, not loaded, loaded and hidden, or visible.
// Show loads a window in its design state on first use and brings it to the front; Hide keeps
// every value; Unload discards the window once the running handler has returned. The program
// ends when, after a handler has returned, no window is loaded any more.
class WindowLayer : public QObject {
    Q_OBJECT
public:
    using Factory = std::function<std::unique_ptr<Form>(WindowName, WindowLayer&)>;
    using MessageBoxAnswerer = std::function<MessageAnswer(const MessageBoxRequest&)>;
    using FileDialogAnswerer = std::function<FileDialogAnswer(const FileDialogRequest&)>;
    // Answers a password prompt: the password, or nullopt for Cancel.
    using PasswordAnswerer = std::function<std::optional<QString>(const QString& prompt)>;

    explicit WindowLayer(Factory factory, QObject* parent = nullptr);
    ~WindowLayer() override;

    Form* show(WindowName window);
    // Loads a window in its design state without showing it; a loaded one stays as it is.
    Form* load(WindowName window);
    void hide(WindowName window);
    void unload(WindowName window);
    // Ends the whole program: every window goes, help windows too.
    void unloadAll();

    bool isLoaded(WindowName window) const;
    bool isVisible(WindowName window) const;
    Form* window(WindowName window) const;
    template <class T> T* window(WindowName name) const { return qobject_cast<T*>(window(name)); }
    QList<WindowName> loadedWindows() const;

    // A modal message box; returns the button pressed. Tests install an answerer so that a box
    // is answered at once, without a timer racing the dialog.
    MessageAnswer messageBox(const QString& prompt, MessageButtons buttons, MessageIcon icon,
                             const QString& title);
    MessageAnswer messageBox(const MessageBoxRequest& request);
    void setMessageBoxAnswerer(MessageBoxAnswerer answerer);
    // True while a message box waits for its answer.
    bool messageBoxOpen() const { return m_messageBoxDepth > 0; }

    // A modal file dialog over `parent`. Tests install an answerer, as for message boxes.
    FileDialogAnswer fileDialog(QWidget* parent, const FileDialogRequest& request);
    void setFileDialogAnswerer(FileDialogAnswerer answerer);

    // The answers file that was saved to or opened last in this run, empty when none: what
    // the diagram's exports are named after.
    void setAnswersFile(const QString& path) { m_answersFile = path; }
    QString answersFile() const { return m_answersFile; }

    // The program's two kinds of message: a notice titled "Tessaline" with the information icon,
    // and the question whether to leave (true for Yes). While the answers are not saved, the
    // question says so under its prompt.
    void tellUser(const QString& prompt);
    bool askToExit();
    void setUnsavedWork(bool unsaved) { m_unsavedWork = unsaved; }
    bool hasUnsavedWork() const { return m_unsavedWork; }
    static QString unsavedWorkNote();

    // A modal prompt for a password, titled "Tessaline"; nullopt when the user cancels.
    std::optional<QString> askPassword(const QString& prompt);
    void setPasswordAnswerer(PasswordAnswerer answerer);

    // True while pending work (a print) is under way: no window may leave then.
    bool isBusy() const;

signals:
    void windowLoaded(WindowName window);
    void windowUnloaded(WindowName window);
    void messageBoxShown(const MessageBoxRequest& request);
    // Emitted once, after the handler that unloaded the last window has returned.
    void programEnded();

private:
    Form* createWindow(WindowName window);
    void scheduleEndCheck();
    void checkForEnd();

    Factory m_factory;
    MessageBoxAnswerer m_answerer;
    FileDialogAnswerer m_fileAnswerer;
    QString m_answersFile;
    PasswordAnswerer m_passwordAnswerer;
    std::map<WindowName, std::unique_ptr<Form>> m_loaded;
    // Unloaded windows wait here for deferred deletion, so a handler that unloads its own
    // window can run to its end.
    QList<QPointer<Form>> m_dying;
    int m_messageBoxDepth = 0;
    bool m_unsavedWork = false;
    bool m_endCheckPending = false;
    bool m_ended = false;
};
