// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

// The one writer and reader of whole files against real files, links, pipes, sockets and
// devices: a write that fails at any byte leaves the old file and nothing else, a device or a
// pipe is written into and stays what it was, and a read never waits.

#include "support/Watchdog.h"

#include "shell/WholeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <csignal>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace std::chrono_literals;

namespace {

// A file that cannot be opened gives the same empty array as an empty file, so a comparison with
// known, non-empty bytes is what proves the file is there. Links are followed, so a link's name
// gives its target's bytes.
QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Returns nothing because QVERIFY and QCOMPARE leave a failing function with a plain return. Such
// a return ends this helper, not the test that called it.
void writeAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Any byte value from 0 to 255 can occur, zeros and line ends included, so a write that treated
// its input as text would show. Two separate calls give contents that practically never match,
// which lets a test tell old bytes from new.
QByteArray randomBytes(qsizetype size) {
    QByteArray bytes(size, Qt::Uninitialized);
    for (char& c : bytes)
        c = char(QRandomGenerator::global()->bounded(256));
    return bytes;
}

// Hidden entries are listed so that a temporary file with a leading dot is seen too. The System
// filter adds pipes, sockets and links to nothing, which Qt otherwise leaves out. Sorting by name
// lets two listings be compared as they are.
QStringList entries(const QString& folder) {
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
}

// The kind of a file by its own mode, links not followed.
mode_t kindOf(const QString& path) {
    struct stat status {};
    // A name that does not exist gives 0, which matches none of the S_IF kinds. Two calls on a
    // missing path therefore still compare equal.
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return 0;
    return status.st_mode & S_IFMT;
}

// A listening socket at `path`, closed with the object.
class Socket {
public:
    explicit Socket(const QString& path) {
        m_descriptor = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray name = QFile::encodeName(path);
        // The address starts as all zeros and at most its size less one is copied, so the name
        // always ends in a zero byte. A longer path would be cut short.
        std::memcpy(address.sun_path, name.constData(),
                    std::min<std::size_t>(name.size(), sizeof address.sun_path - 1));
        // Binding is what creates the socket's entry in the folder. A constructor cannot return a
        // failure, so the outcome is kept for the test to check through isBound().
        m_bound =
            ::bind(m_descriptor, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
            ::listen(m_descriptor, 1) == 0;
    }
    // Closing does not remove the socket's name from the folder; that goes with the temporary
    // folder.
    ~Socket() { ::close(m_descriptor); }
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    bool isBound() const { return m_bound; }

private:
    int m_descriptor = -1;
    bool m_bound = false;
};

// Writes into the named pipe at `path` while this thread reads its far end, which is open
// before the write starts, as a reader waiting at a pipe is. Returns what the reader got.
QByteArray writeThroughPipe(const QString& path, const QByteArray& bytes, QString* problem) {
    // Without O_NONBLOCK, opening a pipe to read would wait for a writer, and the writer is
    // started only further down. The flag also keeps the reads in the loop from waiting.
    const int reader = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK);
    if (reader < 0)
        return {};
    // Set by the writer's thread and polled by this one, hence atomic.
    std::atomic<bool> done = false;
    std::thread writer([&] {
        *problem = WholeFile::write(path, bytes);
        done = true;
    });
    QByteArray got;
    char buffer[4096];
    for (;;) {
        // The wait is limited to 100 ms so that the loop comes round to look at `done` even when
        // nothing arrives.
        pollfd wait{reader, POLLIN, 0};
        ::poll(&wait, 1, 100);
        // A result of 0 means that no writer has the pipe open, which is true before the write
        // begins as well as after it ends, so only `done` tells the two apart. A negative result,
        // as when a writer is there but has sent nothing yet, just goes round again.
        const ssize_t n = ::read(reader, buffer, sizeof buffer);
        if (n > 0)
            got.append(buffer, n);
        else if (n == 0 && done)
            break;
    }
    // The thread uses this function's locals by reference and fills `*problem`, so it must have
    // ended before the function returns and the caller reads the text.
    writer.join();
    ::close(reader);
    return got;
}

// Follows links, unlike kindOf(), so a link's name gives its target's permissions. The mask keeps
// the set-user, set-group and sticky bits along with the usual nine. The zeroed struct makes a
// failed call give 0.
mode_t permissionsOf(const QString& path) {
    struct stat status {};
    ::stat(QFile::encodeName(path).constData(), &status);
    return status.st_mode & 07777;
}

} // namespace

// Qt Test runs the private slots: initTestCase() once before the others, and targets() and reads()
// once for each row of the slot with the same name plus `_data`.
class tst_WholeFile : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // A size limit then fails the write with an error, as the program itself arranges.
        std::signal(SIGXFSZ, SIG_IGN);
    }

    // The file system lets the write stop at every byte from the first to past 16 KiB (where
    // a buffered write first reaches the disk): each failure is reported in words, the old
    // file is byte for byte what it was, and no temporary file is left behind.
    void failsAtEveryByte() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("keep.pdf"));
        const QByteArray old = randomBytes(5000);
        const QByteArray bytes = randomBytes(16 * 1024 + 600);
        writeAll(path, old);
        rlimit unlimited{};
        QCOMPARE(::getrlimit(RLIMIT_FSIZE, &unlimited), 0);
        // The bytes number 16984, so the limits run from 0 to 16984. At 16983 only the last byte
        // does not fit and the write must still fail; at 16984 everything fits and the loop ends
        // with the one success.
        for (qsizetype limit = 0; limit <= bytes.size(); ++limit) {
            rlimit limited = unlimited;
            // Only the soft limit is lowered. The hard limit stays, so an ordinary user can raise
            // the soft one again.
            limited.rlim_cur = rlim_t(limit);
            QCOMPARE(::setrlimit(RLIMIT_FSIZE, &limited), 0);
            const QString problem = WholeFile::write(path, bytes);
            // The limit is lifted before anything is checked, because a failing check returns at
            // once and would leave the limit in force for the rest of the process.
            QCOMPARE(::setrlimit(RLIMIT_FSIZE, &unlimited), 0);
            if (limit == bytes.size()) {
                QCOMPARE(problem, QString());
                break;
            }
            QCOMPARE(problem, QStringLiteral("the file would be larger than this system allows"));
            if (readAll(path) != old)
                QFAIL(qPrintable(QStringLiteral("the old file changed at %1 bytes").arg(limit)));
            if (entries(dir.path()) != QStringList{QStringLiteral("keep.pdf")})
                QFAIL(qPrintable(entries(dir.path()).join(u' ')));
        }
        QCOMPARE(readAll(path), bytes);
        QCOMPARE(entries(dir.path()), QStringList{QStringLiteral("keep.pdf")});
    }

    // What a write does with each kind of target.
    void targets_data() {
        // targets() matches this text exactly to prepare the target, so a new row needs a branch
        // there unless it is to write to a plain new name.
        QTest::addColumn<QString>("kind");
        // The text is compared whole with what the write returns, so a change of wording in the
        // program must be made here as well.
        QTest::addColumn<QString>("problem"); // empty: written
        // clang-format off
        QTest::newRow("a new file") << "new" << "";
        QTest::newRow("a file, replaced with its permissions") << "file" << "";
        QTest::newRow("a link to a file") << "link" << "";
        QTest::newRow("a link to nothing") << "dangling link" << "";
        QTest::newRow("a loop of links") << "loop" << "its name leads into a loop of symbolic links";
        QTest::newRow("a folder") << "folder" << "it is a folder";
        QTest::newRow("in a missing folder") << "missing folder" << "the folder it goes in does not exist";
        QTest::newRow("under a file") << "under a file" << "a part of its path is not a folder";
        QTest::newRow("a read-only file") << "read-only" << "you are not allowed to change it";
        QTest::newRow("a socket") << "socket" << "it is a socket, which takes no file";
        QTest::newRow("/dev/null") << "null" << "";
        QTest::newRow("/dev/full") << "full" << "the disk is full";
        QTest::newRow("a pipe with its reader") << "pipe" << "";
        QTest::newRow("a pipe with no reader") << "pipe, no reader" << "no program is reading from it";
        QTest::newRow("a descriptor's name") << "descriptor" << "";
        // clang-format on
    }

    // Each row goes through the same steps: prepare the target, note the folder's state, write
    // under a watchdog, then compare the message, the bytes, the kind of the target and the
    // folder's entries.
    void targets() {
        QFETCH(QString, kind);
        QFETCH(QString, problem);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("file.svg"));
        const QByteArray old = randomBytes(3000);
        const QByteArray bytes = randomBytes(100 * 1024);
        QString path = dir.filePath(QStringLiteral("out.svg"));
        std::unique_ptr<Socket> socket;
        int pipeEnds[2] = {-1, -1};
        // Runs on every way out, a failed check or a skip included. An end of -1 was never opened
        // or is already closed.
        const auto closePipe = qScopeGuard([&] {
            for (int end : pipeEnds) {
                if (end >= 0)
                    ::close(end);
            }
        });
        if (kind == u"file" || kind == u"link" || kind == u"read-only" || kind == u"under a file") {
            writeAll(file, old);
            // The mode becomes 0640 (owner 0600 plus group 0040), which the end of the test looks
            // for again after the file has been replaced.
            QVERIFY(QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                    QFileDevice::ReadGroup));
        }
        if (kind == u"file") {
            path = file;
        } else if (kind == u"link") {
            // The link's target is relative, so it is looked up in the folder that holds the link.
            QVERIFY(QFile::link(QStringLiteral("file.svg"), path));
        } else if (kind == u"dangling link") {
            // The same link as above, but for this kind file.svg was not created, so the link
            // leads to nothing until the write makes its file.
            QVERIFY(QFile::link(QStringLiteral("file.svg"), path));
        } else if (kind == u"loop") {
            // out.svg leads to other and other leads back to out.svg.
            QVERIFY(QFile::link(QStringLiteral("other"), path));
            QVERIFY(QFile::link(QStringLiteral("out.svg"), dir.filePath(QStringLiteral("other"))));
        } else if (kind == u"folder") {
            QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("out.svg")));
        } else if (kind == u"missing folder") {
            path = dir.filePath(QStringLiteral("gone/out.svg"));
        } else if (kind == u"under a file") {
            path = file + QStringLiteral("/out.svg");
        } else if (kind == u"read-only") {
            // The superuser is not held back by permission bits, so the expected refusal would not
            // come.
            if (::geteuid() == 0)
                QSKIP("The superuser may change any file");
            QVERIFY(QFile::setPermissions(file, QFileDevice::ReadOwner));
            path = file;
        } else if (kind == u"socket") {
            socket = std::make_unique<Socket>(path);
            QVERIFY(socket->isBound());
        } else if (kind == u"null") {
            path = QStringLiteral("/dev/null");
        } else if (kind == u"full") {
            path = QStringLiteral("/dev/full");
        } else if (kind.startsWith(u"pipe")) {
            // Serves both pipe rows. They part at the write, where only the kind "pipe" is given a
            // reader.
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else if (kind == u"descriptor") {
            QCOMPARE(::pipe(pipeEnds), 0);
            // Names the pipe's write end through this process's own descriptor, so the target is a
            // pipe without an entry in the folder.
            path = QStringLiteral("/dev/fd/%1").arg(pipeEnds[1]);
        }
        // Taken after the target is prepared, so any difference found later comes from the write.
        const QStringList before = entries(dir.path());
        const mode_t kindBefore = kindOf(path);
        QString written;
        std::thread drain;
        QByteArray drained;
        if (kind == u"descriptor") {
            // The pipe holds less than the bytes: its far end is read while the write runs.
            drain = std::thread([&] {
                char buffer[4096];
                ssize_t got = 0;
                // The loop ends when read returns 0, which happens only once no write end of the
                // pipe is open.
                while ((got = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0)
                    drained.append(buffer, got);
            });
        }
        QByteArray piped;
        {
            // The inner block ends the watchdog with the write, so the checks below are not timed.
            const Watchdog dog("a write", 20s);
            if (kind == u"pipe")
                piped = writeThroughPipe(path, bytes, &written);
            else
                written = WholeFile::write(path, bytes);
        }
        if (drain.joinable()) {
            ::close(pipeEnds[1]);
            // This end had to be closed before the join, or the draining thread would wait for
            // more bytes for ever. Marking it -1 keeps the guard from closing the same number
            // twice.
            pipeEnds[1] = -1;
            drain.join();
        }
        QCOMPARE(written, problem);

        // A refused or failed write must leave no trace: the same entries, the same kind of target
        // and, where there was a file, its old bytes.
        if (!problem.isEmpty()) {
            QCOMPARE(entries(dir.path()), before);
            if (kind == u"read-only" || kind == u"under a file")
                QCOMPARE(readAll(file), old);
            QCOMPARE(kindOf(path), kindBefore);
            return;
        }
        if (kind == u"pipe") {
            QCOMPARE(piped, bytes);
            QCOMPARE(kindOf(path), mode_t(S_IFIFO));
        } else if (kind == u"null") {
            // What is written to /dev/null cannot be read back, so the check is that it is still a
            // character device and was not replaced by a regular file.
            QCOMPARE(kindOf(path), mode_t(S_IFCHR));
        } else if (kind == u"descriptor") {
            QCOMPARE(drained, bytes);
        } else {
            QCOMPARE(readAll(path), bytes);
        }
        if (kind == u"link" || kind == u"dangling link") {
            // The link stays a link, and its file has the bytes.
            QCOMPARE(kindOf(path), mode_t(S_IFLNK));
            QCOMPARE(readAll(file), bytes);
        }
        if (kind == u"file" || kind == u"link")
            QCOMPARE(permissionsOf(file), mode_t(0640));
        // No temporary file is left behind.
        QStringList expected = before;
        // These two kinds gain one entry. For the dangling link, out.svg was there before and
        // file.svg is appended, so the list must be sorted to match the order that entries()
        // gives.
        if (kind == u"new" || kind == u"dangling link") {
            expected.append(QFileInfo(kind == u"new" ? path : file).fileName());
            expected.sort();
        }
        QCOMPARE(entries(dir.path()), expected);
    }

    // A read takes a regular file only; anything else is refused at once by its kind, before
    // it is opened, so that no pipe without a writer and no device holds the caller.
    void reads_data() {
        // As with the write's rows, reads() picks its preparation by this exact text.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("problem"); // empty: read
        // clang-format off
        QTest::newRow("a file") << "file" << "";
        QTest::newRow("a link to a file") << "link" << "";
        QTest::newRow("no such file") << "missing" << "there is no such file";
        QTest::newRow("a link to nothing") << "dangling link" << "it is a symbolic link to a file that does not exist";
        QTest::newRow("a loop of links") << "loop" << "its name leads into a loop of symbolic links";
        QTest::newRow("a folder") << "folder" << "it is a folder, not a file";
        QTest::newRow("a pipe with no writer") << "pipe" << "it is a pipe (FIFO), not a file";
        QTest::newRow("a pipe with a writer") << "pipe, writer" << "it is a pipe (FIFO), not a file";
        QTest::newRow("a socket") << "socket" << "it is a socket, not a file";
        QTest::newRow("/dev/zero") << "zero" << "it is a device, not a file";
        QTest::newRow("standard input's name") << "stdin" << "it is a pipe (FIFO), not a file";
        QTest::newRow("in a folder that cannot be read") << "locked folder" << "a folder on its way cannot be read";
        QTest::newRow("a file that cannot be read") << "locked file" << "you are not allowed to read it";
        // clang-format on
    }

    // The good file is there in every row, and `path` is what the read is given: that file, a link
    // to it, or something else prepared under another name. For "missing" nothing is prepared, so
    // the name leads nowhere.
    void reads() {
        QFETCH(QString, kind);
        QFETCH(QString, problem);
        QTemporaryDir dir;
        const QByteArray bytes = randomBytes(2000);
        const QString file = dir.filePath(QStringLiteral("answers.tessaline"));
        writeAll(file, bytes);
        QString path = dir.filePath(QStringLiteral("in.tessaline"));
        std::unique_ptr<Socket> socket;
        int writer = -1;
        // Closes the pipe end held open for the read, also when a check returns early.
        const auto closeWriter = qScopeGuard([&] {
            if (writer >= 0)
                ::close(writer);
        });
        if ((kind == u"locked folder" || kind == u"locked file") && ::geteuid() == 0)
            QSKIP("The superuser reads any file; the command-line suite runs this as another user");
        if (kind == u"file") {
            path = file;
        } else if (kind == u"link") {
            QVERIFY(QFile::link(QStringLiteral("answers.tessaline"), path));
        } else if (kind == u"dangling link") {
            QVERIFY(QFile::link(QStringLiteral("gone.tessaline"), path));
        } else if (kind == u"loop") {
            // The link names itself, the shortest loop there is.
            QVERIFY(QFile::link(QStringLiteral("in.tessaline"), path));
        } else if (kind == u"folder") {
            QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("in.tessaline")));
        } else if (kind.startsWith(u"pipe")) {
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
            if (kind == u"pipe, writer") {
                // Open for both ways, so the writer's end needs no reader to open.
                writer = ::open(QFile::encodeName(path).constData(), O_RDWR);
                QVERIFY(writer >= 0);
                // One byte is waiting in the pipe, so the refusal has to come from its kind and
                // not from a lack of data.
                QCOMPARE(::write(writer, "{", 1), ssize_t(1));
            }
        } else if (kind == u"socket") {
            socket = std::make_unique<Socket>(path);
            QVERIFY(socket->isBound());
        } else if (kind == u"zero") {
            path = QStringLiteral("/dev/zero");
        } else if (kind == u"stdin") {
            int ends[2];
            QCOMPARE(::pipe(ends), 0);
            // The write end stays open and silent during the read, so a read that did open the
            // pipe would wait instead of finding its end.
            writer = ends[1];
            path = QStringLiteral("/dev/fd/%1").arg(ends[0]);
        } else if (kind == u"locked folder") {
            QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("locked")));
            path = dir.filePath(QStringLiteral("locked/in.tessaline"));
            writeAll(path, bytes);
            // Without the execute permission a folder can be listed but nothing in it can be
            // reached. The file must therefore be written before this line.
            QVERIFY(QFile::setPermissions(dir.filePath(QStringLiteral("locked")),
                                          QFileDevice::ReadOwner));
        } else if (kind == u"locked file") {
            QVERIFY(QFile::setPermissions(file, QFileDevice::WriteOwner));
            path = file;
        }
        WholeFile::ReadResult result;
        {
            const Watchdog dog("a read", 10s);
            result = WholeFile::read(path, 64 * 1024);
        }
        // Given back before the checks, which may return early, because the temporary folder
        // cannot delete what is inside a locked one.
        if (kind == u"locked folder")
            QFile::setPermissions(dir.filePath(QStringLiteral("locked")),
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                      QFileDevice::ExeOwner);
        QCOMPARE(result.problem, problem);
        // A read with a problem must hand over no bytes at all, not the part it may have got.
        QCOMPARE(result.bytes, problem.isEmpty() ? bytes : QByteArray());
    }

    // A read stops one byte past its limit, which tells a file at the limit from a larger one.
    void readsOneBytePastTheLimit() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("big"));
        writeAll(path, randomBytes(70000));
        // The file has 70000 bytes. With a limit of 65536 the read gives 65537, one more than
        // allowed, which marks the file as too large; with a limit of 70000 there is no further
        // byte, so the size equals the limit.
        QCOMPARE(WholeFile::read(path, 65536).bytes.size(), 65537);
        QCOMPARE(WholeFile::read(path, 70000).bytes.size(), 70000);
    }
};

// Makes a main function without a graphical application, so the test runs where there is no
// display.
QTEST_GUILESS_MAIN(tst_WholeFile)
#include "tst_wholefile.moc"
