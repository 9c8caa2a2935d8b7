// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/Recovery.h"

#include "app/AnswersSession.h"
#include "record/AnswersFile.h"
#include "shell/Form.h"
#include "shell/WholeFile.h"
#include "shell/WindowLayer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QLockFile>
#include <QMutex>
#include <QRandomGenerator>
#include <QStandardPaths>

#include <algorithm>
#include <vector>

namespace {

// A recovery file of an earlier run, held by its lock so that no other program offers it too.
struct HeldFile {
    QString path;
    std::unique_ptr<QLockFile> lock;
};

QString lockPathOf(const QString& recoveryPath) {
    return recoveryPath.chopped(int(qstrlen(AnswersFile::extension)) + 1) + QLatin1String(".lock");
}

// A lock on a recovery file that no running program holds, or nullptr. A lock counts as held
// for as long as the program that took it runs, however long that is.
std::unique_ptr<QLockFile> lockOfOrphan(const QString& recoveryPath) {
    auto lock = std::make_unique<QLockFile>(lockPathOf(recoveryPath));
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0))
        return nullptr;
    return lock;
}

} // namespace

struct Recovery::Pending {
    HeldFile file;
    TemplateRecord record;
    QDateTime changed;
};

// Writes this program's recovery file, or removes it, on the thread it lives on. Only the
// newest request waits: one that comes while another waits replaces it. Files of earlier runs
// whose answers this program has taken over go once this program's own file is on the disk.
class RecoveryWriter : public QObject {
public:
    explicit RecoveryWriter(QString path)
        : m_path(std::move(path)) {}

    // From any thread: the file should hold `bytes`, or be absent for nullopt.
    void put(std::optional<QByteArray> bytes, std::optional<HeldFile> takenOver = {}) {
        QMutexLocker locker(&m_mutex);
        m_waiting = std::move(bytes);
        m_hasWaiting = true;
        if (takenOver)
            m_takenOver.push_back(std::move(*takenOver));
        if (!m_scheduled) {
            m_scheduled = true;
            QMetaObject::invokeMethod(
                this, [this] { drain(); }, Qt::QueuedConnection);
        }
    }

    // Once the thread has stopped: the last request, done on the calling thread.
    void runHere(std::optional<QByteArray> bytes) {
        {
            QMutexLocker locker(&m_mutex);
            m_waiting = std::move(bytes);
            m_hasWaiting = true;
        }
        drain();
    }

private:
    void drain() {
        for (;;) {
            std::optional<QByteArray> bytes;
            {
                QMutexLocker locker(&m_mutex);
                if (!m_hasWaiting) {
                    m_scheduled = false;
                    return;
                }
                bytes = std::move(m_waiting);
                m_hasWaiting = false;
            }
            if (!perform(bytes))
                continue;
            std::vector<HeldFile> done;
            {
                QMutexLocker locker(&m_mutex);
                done.swap(m_takenOver);
            }
            // The lock goes with its file.
            for (HeldFile& file : done)
                QFile::remove(file.path);
        }
    }

    bool perform(const std::optional<QByteArray>& bytes) {
        if (!bytes)
            return !QFile::exists(m_path) || QFile::remove(m_path);
        const QString problem = WholeFile::write(m_path, *bytes);
        if (problem.isEmpty())
            return true;
        // Said once: the program goes on, and the next change tries again.
        if (!m_warned)
            qWarning("Unsaved answers cannot be kept in %s for recovery, because %s.",
                     qPrintable(QDir::toNativeSeparators(m_path)), qPrintable(problem));
        m_warned = true;
        return false;
    }

    const QString m_path;
    QMutex m_mutex;
    std::optional<QByteArray> m_waiting;
    bool m_hasWaiting = false;
    bool m_scheduled = false;
    std::vector<HeldFile> m_takenOver;
    bool m_warned = false; // the writing thread's alone
};

Recovery::Recovery(WindowLayer& forms, AnswersSession& session, const QString& folder,
                   QObject* parent)
    : QObject(parent)
    , m_forms(forms)
    , m_session(session)
    , m_folder(folder) {
    // The answers may be private: the folder is the user's alone.
    const bool made =
        QDir().mkpath(folder) &&
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString base = QDir(folder).filePath(
        QStringLiteral("%1-%2")
            .arg(QCoreApplication::applicationPid())
            .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0')));
    m_ownPath = base + u'.' + QLatin1String(AnswersFile::extension);
    m_ownLock = std::make_unique<QLockFile>(base + QLatin1String(".lock"));
    m_ownLock->setStaleLockTime(0);
    m_enabled = made && m_ownLock->tryLock(0);
    if (!m_enabled) {
        qWarning("Unsaved answers cannot be kept for recovery: %s cannot be written.",
                 qPrintable(QDir::toNativeSeparators(folder)));
        return;
    }
    findPending();

    m_writer = std::make_unique<RecoveryWriter>(m_ownPath);
    m_thread.setObjectName(QStringLiteral("recovery writer"));
    // The thread starts with the first write (runningWriter()): a run reaches its first
    // frame, and often its end, without one.
    m_writer->moveToThread(&m_thread);

    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &Recovery::timeUp);
    connect(&session, &AnswersSession::pagesChanged, this, &Recovery::pagesChanged);
    connect(&forms, &WindowLayer::programEnded, this, &Recovery::finish);
    connect(&forms, &WindowLayer::windowUnloaded, this, [this](WindowName window) {
        // Queued, so that the first page is on the screen under the question.
        if (window == WindowName::frmSplash2)
            QMetaObject::invokeMethod(this, &Recovery::offer, Qt::QueuedConnection);
    });
}

Recovery::~Recovery() {
    m_thread.quit();
    m_thread.wait();
}

QString Recovery::defaultFolder() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    // The XDG base directory rules: a variable that holds no absolute path counts as unset.
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    if (!QDir::isAbsolutePath(state))
        state = QDir::homePath() + QLatin1String("/.local/state");
    return state + QLatin1String("/tessaline/recovery");
#else
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) +
           QLatin1String("/recovery");
#endif
}

bool Recovery::hasPending() const {
    return m_pending != nullptr;
}

QDateTime Recovery::pendingChanged() const {
    return m_pending ? m_pending->changed : QDateTime();
}

void Recovery::findPending() {
    // The files are picked by their ending here rather than by a name filter, which would
    // compile a regular expression and map its compiler's pages before the first frame.
    const QString ending = u'.' + QLatin1String(AnswersFile::extension);
    const QFileInfoList files = QDir(m_folder).entryInfoList(QDir::Files, QDir::Time);
    // Newest first: that one is offered, and any older one waits for a later start.
    for (const QFileInfo& info : files) {
        if (!info.fileName().endsWith(ending, Qt::CaseInsensitive))
            continue;
        const QString path = info.absoluteFilePath();
        if (path == m_ownPath)
            continue;
        std::unique_ptr<QLockFile> lock = lockOfOrphan(path);
        if (!lock)
            continue;
        const AnswersFile::ReadResult read = AnswersFile::read(path);
        if (!read.record || *read.record == TemplateRecord{}) {
            // Written whole or not at all, so this is no file of ours; nothing in it is offered.
            QFile::remove(path);
            continue;
        }
        if (m_pending)
            continue;
        m_pending = std::make_unique<Pending>(
            Pending{{path, std::move(lock)}, *read.record, info.lastModified()});
    }
}

void Recovery::offer() {
    if (m_offerDone || m_finished)
        return;
    if (!m_pending) {
        resolveOffer();
        return;
    }
    Form* first = m_forms.window(WindowName::frmQA1);
    if (!first || !first->isVisible())
        return;
    const QString when = QLocale().toString(m_pending->changed, QLocale::ShortFormat);
    MessageBoxRequest question;
    question.prompt =
        tr("Answers that were not saved are left from an earlier run, last changed on %1.")
            .arg(when);
    question.buttons = MessageButtons::YesNo;
    question.icon = MessageIcon::Question;
    question.title = tr("Tessaline");
    question.informative = tr("Restore puts them back into the pages; Discard deletes them.");
    question.yesText = tr("&Restore");
    question.noText = tr("&Discard");
    question.owner = first;
    const MessageAnswer answer = m_forms.messageBox(question);
    // The program may have been told to end while it asked; the answers wait for the next
    // start then.
    if (m_finished || !m_pending)
        return;
    std::unique_ptr<Pending> pending = std::move(m_pending);
    if (answer == MessageAnswer::No) {
        QFile::remove(pending->file.path);
    } else {
        m_session.showUnsaved(pending->record);
        // The answers are this program's own now; the earlier file goes once they are written.
        m_timer.stop();
        m_requested = AnswersFile::toJson(m_session.shown());
        runningWriter().put(m_requested, std::optional<HeldFile>(std::move(pending->file)));
    }
    resolveOffer();
}

void Recovery::afterOffer(std::function<void()> then) {
    if (m_offerDone || !m_pending) {
        then();
        return;
    }
    m_afterOffer.push_back(std::move(then));
}

void Recovery::resolveOffer() {
    m_offerDone = true;
    const std::vector<std::function<void()>> waiting = std::move(m_afterOffer);
    m_afterOffer.clear();
    for (const std::function<void()>& then : waiting)
        then();
}

void Recovery::pagesChanged() {
    if (m_finished)
        return;
    m_sinceChange.start();
    if (!m_timer.isActive()) {
        m_sinceFirstChange.start();
        m_timer.start(quietTime);
    }
}

void Recovery::timeUp() {
    const qint64 quiet = m_sinceChange.elapsed();
    const qint64 waited = m_sinceFirstChange.elapsed();
    if (quiet < quietTime.count() && waited < longestDelay.count()) {
        m_timer.start(std::min(quietTime.count() - quiet, longestDelay.count() - waited));
        return;
    }
    store();
}

void Recovery::store() {
    std::optional<QByteArray> wanted;
    if (m_session.isModified())
        wanted = AnswersFile::toJson(m_session.shown());
    if (wanted == m_requested)
        return;
    m_requested = wanted;
    runningWriter().put(std::move(wanted));
}

RecoveryWriter& Recovery::runningWriter() {
    if (!m_thread.isRunning() && !m_finished)
        m_thread.start(QThread::LowPriority);
    return *m_writer;
}

void Recovery::finish() {
    if (m_finished || !m_enabled)
        return;
    m_finished = true;
    m_timer.stop();
    m_thread.quit();
    m_thread.wait();
    std::optional<QByteArray> wanted;
    if (m_session.isModified())
        wanted = AnswersFile::toJson(m_session.shown());
    m_writer->runHere(std::move(wanted));
    // An earlier run's answers that were never offered wait for the next start.
    m_pending.reset();
    m_ownLock->unlock();
}
