// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "record/TemplateRecord.h"

#include <QByteArray>
#include <QString>

#include <optional>

// The answers file: what the pages hold, as UTF-8 JSON. One object with "formatVersion": 1 and
// exactly one key per field of the record, by the field's name, every value a text. A file is
// read whole or not at all: any fault leaves the caller's record as it was.
namespace AnswersFile {

inline constexpr int formatVersion = 1;
// Far more than any file this program writes (29 values of at most 40 characters, each
// character escaped as two \u sequences, take under 15 KiB), and small enough to read at once.
inline constexpr qint64 maxBytes = 64 * 1024;
inline constexpr const char* extension = "tessaline";

struct ReadResult {
    std::optional<TemplateRecord> record;
    // What is wrong with the file, as a clause that follows the file's name ("it is not JSON").
    QString problem;
};

// Reads and checks a file. It must be a regular file (a pipe or a device is refused unread) of
// strict JSON. Every value must fit its box on the page, each count must be "1" to "6" or
// empty, and rows beyond a count must be empty, as the pages would hold them.
ReadResult read(const QString& path);

// Reads and checks standard input to its end, as read() checks a file.
ReadResult readStandardInput();

// Checks the bytes of a file as read() does.
ReadResult parse(const QByteArray& bytes);

// The file's bytes for a record, fields in the order of the pages.
QByteArray toJson(const TemplateRecord& record);

// Replaces `path` with a complete file, or leaves whatever was there untouched. Returns the
// problem, or an empty text when the file was written.
QString write(const QString& path, const TemplateRecord& record);

// The first field that a diagram cannot be drawn without, as the forward commands would ask
// for it: a name, a count, or a box of an open row; a name of nothing but white space is as
// empty as no name. Nullptr when the record is complete.
const RecordField* firstMissingField(const TemplateRecord& record);

} // namespace AnswersFile
