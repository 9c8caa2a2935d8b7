// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/WholeFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileDevice>
#include <QRandomGenerator>
#include <QScopeGuard>

#include <cerrno>
#include <climits>
#include <cstring>
#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The problems are told to the user in the windows, in the user's language.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(WholeFile)
};

QString systemText(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// The reasons that are the same whichever way the file was going.
std::optional<QString> commonReason(int error) {
    switch (error) {
    case ENOTDIR:
        return Tr::tr("a part of its path is not a folder");
    case ELOOP:
        return Tr::tr("its name leads into a loop of symbolic links");
    case ENAMETOOLONG:
        return Tr::tr("its name is too long");
    case EISDIR:
        return Tr::tr("it is a folder");
    case EMFILE:
    case ENFILE:
        return Tr::tr("too many files are open");
    case ENOMEM:
        return Tr::tr("the system is out of memory");
    default:
        return std::nullopt;
    }
}

QString writeReason(int error) {
    if (const std::optional<QString> common = commonReason(error))
        return *common;
    switch (error) {
    case ENOSPC:
        return Tr::tr("the disk is full");
    case EDQUOT:
        return Tr::tr("the disk quota is used up");
    case EFBIG:
        return Tr::tr("the file would be larger than this system allows");
    case EROFS:
        return Tr::tr("the disk is read-only");
    case EACCES:
    case EPERM:
        return Tr::tr("you are not allowed to write there");
    case ENOENT:
        return Tr::tr("the folder it goes in does not exist");
    case EIO:
        return Tr::tr("the disk reported an error while writing");
    case ENXIO:
        return Tr::tr("no program is reading from it");
    case EPIPE:
        return Tr::tr("the program reading from it has stopped");
    case ETXTBSY:
    case EBUSY:
        return Tr::tr("it is in use");
    default:
        return Tr::tr("it cannot be written (%1)").arg(systemText(error));
    }
}

QString readReason(int error) {
    if (const std::optional<QString> common = commonReason(error))
        return *common;
    switch (error) {
    case ENOENT:
        return Tr::tr("there is no such file");
    case EACCES:
    case EPERM:
        return Tr::tr("you are not allowed to read it");
    case EIO:
        return Tr::tr("the disk reported an error while reading it");
    default:
        return Tr::tr("it cannot be read (%1)").arg(systemText(error));
    }
}

// What a file that is not a regular one is, as the reason it cannot be read as a file.
QString kindProblem(mode_t mode) {
    if (S_ISDIR(mode))
        return Tr::tr("it is a folder, not a file");
    if (S_ISFIFO(mode))
        return Tr::tr("it is a pipe (FIFO), not a file");
    if (S_ISSOCK(mode))
        return Tr::tr("it is a socket, not a file");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return Tr::tr("it is a device, not a file");
    return Tr::tr("it is not a regular file");
}

int openRetrying(const char* path, int flags, mode_t mode = 0) {
    int descriptor = -1;
    do {
        descriptor = ::open(path, flags | O_CLOEXEC | O_NOCTTY, mode);
    } while (descriptor < 0 && errno == EINTR);
    return descriptor;
}

// Every byte, however many calls the system takes for them; a call that writes nothing has
// met the end of the space.
QString writeAll(int descriptor, const QByteArray& bytes) {
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(descriptor, data, std::size_t(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return writeReason(errno);
        if (written == 0)
            return writeReason(ENOSPC);
        data += written;
        left -= written;
    }
    return QString();
}

// A full disk, a quota or a network file system may only tell at the sync: nothing counts as
// written before it.
QString syncAndCheck(int descriptor, qint64 expectedSize) {
    int synced = 0;
    do {
        synced = ::fsync(descriptor);
    } while (synced != 0 && errno == EINTR);
    if (synced != 0 && errno != EINVAL)
        return writeReason(errno);
    struct stat status {};
    if (::fstat(descriptor, &status) != 0)
        return writeReason(errno);
    if (expectedSize >= 0 && S_ISREG(status.st_mode) && status.st_size != expectedSize)
        return Tr::tr("only %1 of its %2 bytes reached the disk")
            .arg(qint64(status.st_size))
            .arg(expectedSize);
    return QString();
}

QByteArray folderOf(const QByteArray& path) {
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return QByteArrayLiteral(".");
    return slash == 0 ? QByteArrayLiteral("/") : path.left(slash);
}

QByteArray nameOf(const QByteArray& path) {
    return path.mid(path.lastIndexOf('/') + 1);
}

// Where a write goes once the links are followed.
struct Target {
    QByteArray path;
    int ownDescriptor = -1; // this program's descriptor that the name stands for
    bool descriptorOfAnother = false;
    int error = 0;
};

// A name in a /proc/<pid>/fd folder stands for an open descriptor, not for a file of its own:
// /dev/stdout and /dev/fd/1 lead there. Its link's text ("pipe:[123]") is no path to follow.
std::optional<Target> descriptorName(const QByteArray& path) {
    char folder[PATH_MAX];
    if (!::realpath(folderOf(path).constData(), folder))
        return std::nullopt;
    const QByteArray canonical(folder);
    const QByteArray name = nameOf(path);
    bool number = false;
    const int descriptor = name.toInt(&number);
    if (!number || !canonical.startsWith("/proc/") || !canonical.endsWith("/fd"))
        return std::nullopt;
    const QByteArray process = canonical.mid(6, canonical.size() - 9);
    if (process == QByteArray::number(::getpid()) || process == "self")
        return Target{path, descriptor};
    return Target{path, -1, true};
}

Target resolve(QByteArray path) {
    // As many links as the system itself follows before it calls it a loop.
    for (int hop = 0; hop < 40; ++hop) {
        if (std::optional<Target> descriptor = descriptorName(path))
            return *descriptor;
        struct stat status {};
        if (::lstat(path.constData(), &status) != 0)
            return errno == ENOENT ? Target{path} : Target{path, -1, false, errno};
        if (!S_ISLNK(status.st_mode))
            return Target{path};
        char link[PATH_MAX];
        const ssize_t length = ::readlink(path.constData(), link, sizeof link);
        if (length < 0)
            return Target{path, -1, false, errno};
        const QByteArray next(link, length);
        path = next.startsWith('/') ? next : folderOf(path) + '/' + next;
    }
    return Target{path, -1, false, ELOOP};
}

// A device or a named pipe takes the bytes as they come; it is never replaced by a file.
QString writeDirectly(const QByteArray& path, const QByteArray& bytes, bool pipe,
                      WholeFile::PipeReader reader) {
    const bool wait = reader == WholeFile::PipeReader::Wait;
    const int descriptor =
        openRetrying(path.constData(), O_WRONLY | O_APPEND | (pipe && !wait ? O_NONBLOCK : 0));
    if (descriptor < 0)
        return writeReason(errno);
    const auto closing = qScopeGuard([descriptor] { ::close(descriptor); });
    // Once open, the pipe has its reader; from here on a full pipe waits for it to read.
    if (pipe && !wait)
        ::fcntl(descriptor, F_SETFL, ::fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
    return WholeFile::writeInto(descriptor, bytes);
}

// A name of its own in the file's folder, so that the rename is atomic; hidden, and short
// enough for any file name.
QByteArray temporaryName(const QByteArray& path) {
    static constexpr char letters[] =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QByteArray suffix(8, 'x');
    for (char& c : suffix)
        c = letters[QRandomGenerator::global()->bounded(int(sizeof letters - 1))];
    return folderOf(path) + "/." + nameOf(path).left(200) + '.' + suffix;
}

QString replace(const QByteArray& path, const QByteArray& bytes, const struct stat* old) {
    // A file the user made read-only stays as it is, as it would for any program writing it.
    if (old && ::access(path.constData(), W_OK) != 0)
        return Tr::tr("you are not allowed to change it");
    QByteArray temporary;
    int descriptor = -1;
    for (int attempt = 0; attempt < 100 && descriptor < 0; ++attempt) {
        temporary = temporaryName(path);
        descriptor = openRetrying(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL, 0666);
        if (descriptor < 0 && errno != EEXIST)
            return writeReason(errno);
    }
    if (descriptor < 0)
        return writeReason(EEXIST);
    bool renamed = false;
    auto cleanUp = qScopeGuard([&] {
        if (descriptor >= 0)
            ::close(descriptor);
        if (!renamed)
            ::unlink(temporary.constData());
    });
    if (old) {
        // The new file keeps the old one's owner where this program may give it (a file saved
        // by the superuser stays the user's), else it is this program's as any new file is;
        // then the old one's permissions, which a change of owner would have cleared.
        if (::fchown(descriptor, old->st_uid, old->st_gid) != 0) {
        }
        ::fchmod(descriptor, old->st_mode & 07777);
    }
    if (QString problem = writeAll(descriptor, bytes); !problem.isEmpty())
        return problem;
    if (QString problem = syncAndCheck(descriptor, bytes.size()); !problem.isEmpty())
        return problem;
    const int closed = ::close(descriptor);
    descriptor = -1;
    if (closed != 0 && errno != EINTR)
        return writeReason(errno);
    if (::rename(temporary.constData(), path.constData()) != 0)
        return writeReason(errno);
    renamed = true;
    // The new name is on the disk once its folder is; a folder that cannot be synced (some
    // file systems refuse) leaves the file written all the same.
    const int folder = openRetrying(folderOf(path).constData(), O_RDONLY | O_DIRECTORY);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return QString();
}

} // namespace

namespace WholeFile {

QString write(const QString& path, const QByteArray& bytes, PipeReader reader) {
    const Target target = resolve(QFile::encodeName(path));
    if (target.error != 0)
        return writeReason(target.error);
    if (target.ownDescriptor >= 0)
        return writeInto(target.ownDescriptor, bytes);
    if (target.descriptorOfAnother)
        return writeDirectly(target.path, bytes, false, reader);
    struct stat status {};
    if (::stat(target.path.constData(), &status) != 0) {
        if (errno != ENOENT)
            return writeReason(errno);
        return replace(target.path, bytes, nullptr);
    }
    if (S_ISDIR(status.st_mode))
        return Tr::tr("it is a folder");
    if (S_ISSOCK(status.st_mode))
        return Tr::tr("it is a socket, which takes no file");
    if (!S_ISREG(status.st_mode))
        return writeDirectly(target.path, bytes, S_ISFIFO(status.st_mode), reader);
    return replace(target.path, bytes, &status);
}

QString writeInto(int descriptor, const QByteArray& bytes) {
    if (QString problem = writeAll(descriptor, bytes); !problem.isEmpty())
        return problem;
    struct stat status {};
    if (::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode))
        return syncAndCheck(descriptor, -1);
    return QString();
}

QString writeNew(QFileDevice& file, const QByteArray& bytes) {
    if (!file.isOpen() || file.handle() < 0)
        return writeReason(EBADF);
    if (QString problem = writeAll(file.handle(), bytes); !problem.isEmpty())
        return problem;
    return syncAndCheck(file.handle(), bytes.size());
}

ReadResult read(const QString& path, qint64 limit) {
    const QByteArray name = QFile::encodeName(path);
    struct stat status {};
    if (::stat(name.constData(), &status) != 0) {
        const int error = errno;
        struct stat link {};
        if (error == ENOENT && ::lstat(name.constData(), &link) == 0 && S_ISLNK(link.st_mode))
            return {{}, Tr::tr("it is a symbolic link to a file that does not exist")};
        // Without the right to look into a folder on the way, the file cannot be seen at all.
        if (error == EACCES)
            return {{}, Tr::tr("a folder on its way cannot be read")};
        return {{}, readReason(error)};
    }
    // Refused before it is opened: opening a pipe or a device may wait, or do something.
    if (!S_ISREG(status.st_mode))
        return {{}, kindProblem(status.st_mode)};
    const int descriptor = openRetrying(name.constData(), O_RDONLY | O_NONBLOCK);
    if (descriptor < 0)
        return {{}, readReason(errno)};
    const auto closing = qScopeGuard([descriptor] { ::close(descriptor); });
    // The name may have been given to something else in between.
    if (::fstat(descriptor, &status) != 0)
        return {{}, readReason(errno)};
    if (!S_ISREG(status.st_mode))
        return {{}, kindProblem(status.st_mode)};
    return readFrom(descriptor, limit);
}

ReadResult readFrom(int descriptor, qint64 limit) {
    ReadResult result;
    char buffer[16384];
    while (result.bytes.size() <= limit) {
        const qint64 wanted = std::min<qint64>(sizeof buffer, limit + 1 - result.bytes.size());
        const ssize_t got = ::read(descriptor, buffer, std::size_t(wanted));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return {{}, readReason(errno)};
        if (got == 0)
            break;
        result.bytes.append(buffer, got);
    }
    return result;
}

bool sameFile(const QString& first, const QString& second) {
    struct stat a {};
    struct stat b {};
    return ::stat(QFile::encodeName(first).constData(), &a) == 0 &&
           ::stat(QFile::encodeName(second).constData(), &b) == 0 && a.st_dev == b.st_dev &&
           a.st_ino == b.st_ino;
}

} // namespace WholeFile
