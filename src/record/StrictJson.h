// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QJsonValue>
#include <QList>
#include <QString>

// JSON read to the letter of its standard (RFC 8259), for files that come from outside: UTF-8
// only, no control character unescaped in a text, no half of a character in a \u escape, no
// number that does not fit, nothing after the value. Qt's own parser lets each of these pass,
// and keeps one of two equal keys silently, so the members of the outermost object are given
// here in the order written, repeats kept. A byte order mark at the very start is skipped, as
// the standard allows a reader to; one anywhere else is no JSON.
namespace StrictJson {

struct Member {
    QString key;
    QJsonValue value;
};

struct Result {
    QString problem;     // empty when the text is JSON
    qsizetype offset{};  // the byte the problem is at
    bool object = false; // the outermost value is an object
    QList<Member> members{};
};

Result parse(const QByteArray& bytes);

} // namespace StrictJson
