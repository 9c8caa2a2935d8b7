// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

struct RecordField;

// A field of the record in the user's words, for messages about answers files: what the page
// asks for ("input entity 3", "the number of input entities"), then the file's key in
// parentheses and straight quotes, for whoever edits a file by hand. Written to stand inside a
// sentence, in the user's language.
namespace FieldWords {

QString named(const RecordField& field);

} // namespace FieldWords
