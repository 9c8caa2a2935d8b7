// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "record/TemplateRecord.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QThread>
#include <QTimer>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class AnswersSession;
class QLockFile;
class RecoveryWriter;
class WindowLayer;

// Keeps the pages' answers in a recovery file while they are not saved, so that a crash, a kill
// or an exit with unsaved work loses nothing: the next start offers them back.
//
// Every running program writes a file of its own (named by its process id and a random number)
// and holds a lock file beside it for as long as it runs; a recovery file whose lock no
// running program holds is left over from a run that ended unsaved. The file is an answers file,
// written whole or not at all, on a thread of its own (started by the first write), so that
// typing never waits on the disk: the answers are written once the pages have been still for
// `quietTime`, and while the typing goes on at least every `longestDelay`. A program that ends
// with nothing unsaved leaves no file.
class Recovery : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds quietTime{500};
    static constexpr std::chrono::milliseconds longestDelay{2000};

    // Recovers into `session`'s pages, keeping the files in `folder`, which is made if need be.
    Recovery(WindowLayer& forms, AnswersSession& session, const QString& folder,
             QObject* parent = nullptr);
    // Stops the writing thread. A program that ends without finish() leaves its file as a crash
    // would, for the next start to offer.
    ~Recovery() override;

    // The XDG state folder's "tessaline/recovery" ($XDG_STATE_HOME, or ~/.local/state).
    static QString defaultFolder();

    QString folder() const { return m_folder; }
    // This program's own recovery file.
    QString filePath() const { return m_ownPath; }
    // False when the folder or the lock could not be made: nothing is kept then.
    bool isEnabled() const { return m_enabled; }

    // Whether a recovery of an earlier run waits to be offered, and when it was last changed.
    bool hasPending() const;
    QDateTime pendingChanged() const;

    // Asks once whether to put the earlier run's answers back: Restore fills the pages as
    // opening a file does, Discard deletes them. The question comes after the splash screen,
    // over the first page; a program that ends before then keeps them for its next start.
    void offer();
    // Runs `then` once the question has been answered, or at once when there is none to ask.
    void afterOffer(std::function<void()> then);

    // What the answers are now: written on this thread at once when unsaved, removed when not.
    // Runs at the program's end and on a signal to end; later changes are not kept.
    void finish();

private:
    struct Pending;

    void pagesChanged();
    void timeUp();
    void store();
    RecoveryWriter& runningWriter();
    void findPending();
    void resolveOffer();

    WindowLayer& m_forms;
    AnswersSession& m_session;
    QString m_folder;
    QString m_ownPath;
    bool m_enabled = false;
    bool m_finished = false;
    std::unique_ptr<QLockFile> m_ownLock;
    std::unique_ptr<Pending> m_pending;
    std::vector<std::function<void()>> m_afterOffer;
    bool m_offerDone = false;

    // The bytes last handed to the writer; nullopt while the file is to be absent.
    std::optional<QByteArray> m_requested;
    QTimer m_timer;
    QElapsedTimer m_sinceChange;
    QElapsedTimer m_sinceFirstChange;
    QThread m_thread;
    // Lives on m_thread while it runs.
    std::unique_ptr<RecoveryWriter> m_writer;
};
