// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "record/TemplateRecord.h"

#include <QString>
#include <QStringList>

#include <vector>

// The records that the text formats are tried on: the fewest and the most rows, every field
// at its limit, names made of each syntax's own markup, and many scripts. Within a record
// every name differs from the others and from the diagram's fixed captions, so each can be
// found exactly once in a drawing.
struct TextFormatRecord {
    QString tag;
    TemplateRecord record;
};

namespace TextFormatRecords {

// The names in field order: system, user interface, maintenance, then each open input row's
// entity and data flow, then each output row's.
inline TemplateRecord make(const QStringList& names, int inputs, int outputs) {
    Q_ASSERT(names.size() == 3 + 2 * (inputs + outputs));
    TemplateRecord r;
    r.SystemName = names[0];
    r.InterfaceName = names[1];
    r.MaintName = names[2];
    r.InputCount = QString::number(inputs);
    r.OutputCount = QString::number(outputs);
    int next = 3;
    for (int k = 1; k <= inputs; ++k) {
        r.*rowMember(WindowName::frmQA2, FieldKind::Entity, k) = names[next++];
        r.*rowMember(WindowName::frmQA2, FieldKind::DataFlow, k) = names[next++];
    }
    for (int k = 1; k <= outputs; ++k) {
        r.*rowMember(WindowName::frmQA3, FieldKind::Entity, k) = names[next++];
        r.*rowMember(WindowName::frmQA3, FieldKind::DataFlow, k) = names[next++];
    }
    return r;
}

inline QString codes(std::u32string_view text) {
    return QString::fromUcs4(text.data(), static_cast<qsizetype>(text.size()));
}

// Each name of a 6/6 record as long as its box allows, in code points: `fill` repeated after
// a tag that tells the fields apart.
inline TemplateRecord atLimits(const QString& fill) {
    TemplateRecord r;
    r.InputCount = r.OutputCount = QStringLiteral("6");
    int index = 0;
    for (const RecordField& field : recordFields()) {
        if (field.kind == FieldKind::Count)
            continue;
        QString name = QStringLiteral("%1-").arg(index++);
        while (name.toUcs4().size() < field.limit)
            name += fill;
        r.*field.member = name;
    }
    return r;
}

inline std::vector<TextFormatRecord> all() {
    const auto n = [](const char* text) {
        return QString::fromUtf8(text);
    };
    std::vector<TextFormatRecord> rows;
    rows.push_back(
        {QStringLiteral("1/1"), make({n("Order System"), n("Clerk"), n("Operator"), n("Customer"),
                                      n("Order"), n("Warehouse"), n("Picking List")},
                                     1, 1)});
    QStringList six{n("Plant Control"), n("Operator Desk"), n("Self Test")};
    for (const char* side : {"In", "Out"}) {
        for (int k = 1; k <= 6; ++k)
            six << n(side) + QStringLiteral(" Entity %1").arg(k)
                << n(side) + QStringLiteral(" Flow %1").arg(k);
    }
    rows.push_back({QStringLiteral("6/6"), make(six, 6, 6)});
    rows.push_back(
        {QStringLiteral("3/5"),
         make({n("Library"), n("Desk"), n("Service"), n("Reader"), n("Loan"), n("Donor"), n("Gift"),
               n("Publisher"), n("Catalogue"), n("Archive"), n("Copy"), n("Binder"), n("Repair"),
               n("Press"), n("Notice"), n("Mayor"), n("Report"), n("Web"), n("Feed")},
              3, 5)});
    rows.push_back({QStringLiteral("every field at its limit"), atLimits(QStringLiteral("W"))});
    rows.push_back(
        {QStringLiteral("every field at its limit, astral"), atLimits(codes(U"\U0001F680"))});
    // Markup and structure of every syntax, and the escapes of each.
    rows.push_back(
        {QStringLiteral("markup"),
         make({n("@enduml \"quotes\" \\ end"), n("<b>bold</b> & <i>"), n("  leading, trailing  "),
               // inputs
               n("[brackets]"), n("\\n \\N \\\\ \\l"), n("{braces}"), n("&amp; &#65;"),
               n("(round)"), n("#35; #quot;"), n("|pipe|"), n("\"quoted\""), n("a --> b"),
               n("'single'"), n("# hash; semi;"), n("`code`"),
               // outputs
               n("**bold** __u__"), n("@startuml"), n("//it// ~~w~~"), n("!include x"),
               n("\"\"mono\"\" --s--"), n("%% comment"), n("~tilde ~~"), n("-> <- <-->"),
               n("[[link]] <&i>"), n("<<stereo>>"), n("%date() $var %1"), n("subgraph end")},
              6, 6)});
    rows.push_back(
        {QStringLiteral("breaking out"),
         make({n("\\\"}; digraph x { a -> b"), n("\"] --> evil[\"x"),
               n("line\nbreak\ttab\u2028end"),
               // inputs
               n("   "), n(":colon"), n("a  b   c"), n("as x"), n(" lead"), n("end"), n("trail "),
               n("<color:red>x"), n("<U+0041>"), n("<size:40>y"), n("&lt;b&gt;"), n("<img:x.png>"),
               // outputs
               n("\xF0\x9F\x9A\x80 Launch"), n("\u05E9\u05DC\u05D5\u05DD \u05E2\u05D5\u05DC\u05DD"),
               n("\xF0\x9F\x91\xA9\u200D\xF0\x9F\x92\xBB dev"), n("\u0645\u0631\u062D\u0628\u0627"),
               n("\xF0\x9F\x87\xA9\xF0\x9F\x87\xAA flag"), n("\u7CFB\u7EDF \u6570\u636E"),
               n("e\u0301te\u0301"), n("\u30C7\u30FC\u30BF"), n("Z\u0351\u036B\u0343a"),
               n("\uD55C\uAD6D\uC5B4"),
               n("\u200F"
                 "RTL mark"),
               n("A\u202E"
                 "BC")},
              6, 6)});
    rows.push_back(
        {QStringLiteral("seven scripts"),
         make({n("\u00DCberweisungssystem"), n("\u03A3\u03CD\u03C3\u03C4\u03B7\u03BC\u03B1"),
               n("\u0424\u0430\u0431\u0440\u0438\u043A\u0430"),
               // inputs
               n("\u05DC\u05E7\u05D5\u05D7"), n("\u0641\u0627\u062A\u0648\u0631\u0629"),
               n("\u8BA2\u5355"), n("\u0917\u094D\u0930\u093E\u0939\u0915"),
               n("\u0E25\u0E39\u0E01\u0E04\u0E49\u0E32"), n("\uACE0\uAC1D"),
               // outputs
               n("\u6CE8\u6587\u30C7\u30FC\u30BF"), n("\u0391\u03C0\u03BF\u03B8\u03AE\u03BA\u03B7"),
               n("\u0421\u043A\u043B\u0430\u0434"), n("\u05DE\u05D7\u05E1\u05DF"),
               n("\u0645\u0633\u062A\u0648\u062F\u0639"), n("\u0917\u094B\u0926\u093E\u092E")},
              3, 3)});
    return rows;
}

} // namespace TextFormatRecords
