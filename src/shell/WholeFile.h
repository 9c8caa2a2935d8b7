// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

class QFileDevice;

// Files read and written whole. A write replaces a file completely or leaves it as it was, and
// says so truthfully; a read takes a regular file only, and never waits on a pipe or a device.
// Every problem is a clause that follows "because" in the user's language ("the disk is full").
namespace WholeFile {

// Whether a write into a named pipe waits for a program to read from it, as a shell's
// redirection does, or fails at once when none is there, so that a window never hangs.
enum class PipeReader { DoNotWait, Wait };

// Writes `bytes` as the file `path`. A regular file, or none, is replaced through a temporary
// file in the same folder that is written, synced and checked before it takes the name, and the
// folder is synced after; a failure at any step removes the temporary file and leaves the old
// one as it was. A link is followed and stays a link. A device, a named pipe or the name of one
// of this program's descriptors (/dev/stdout) is written into directly and never replaced.
// Returns the problem, or an empty text when every byte was written.
QString write(const QString& path, const QByteArray& bytes,
              PipeReader reader = PipeReader::DoNotWait);

// Writes every byte into an open descriptor (standard output, say), and syncs it when it is a
// regular file. Returns the problem, or an empty text.
QString writeInto(int descriptor, const QByteArray& bytes);

// Writes `bytes` into a file that was just created empty (a temporary file), syncs it and checks
// its size on the disk. Returns the problem, or an empty text.
QString writeNew(QFileDevice& file, const QByteArray& bytes);

struct ReadResult {
    QByteArray bytes; // at most one byte past the limit, which tells a larger file
    QString problem;  // empty when the file was read
};

// Reads a regular file, up to one byte past `limit`. A folder, a pipe, a socket or a device is
// refused by its kind before it is opened or read; the file is opened without waiting and
// checked once more when open, so nothing can block the caller.
ReadResult read(const QString& path, qint64 limit);

// Reads an open descriptor (standard input) to its end, up to one byte past `limit`.
ReadResult readFrom(int descriptor, qint64 limit);

// Whether two names lead to one and the same file (links followed, hard links alike).
bool sameFile(const QString& first, const QString& second);

} // namespace WholeFile
