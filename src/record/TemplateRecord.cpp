// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "record/TemplateRecord.h"

#include <algorithm>
#include <array>

// Holds the program's one record, made on the first call, and the table that ties each field's
// name, page, kind and row to a member pointer. The lookups scan that table from the top and give
// its first match, so pages and file readers can reach a field without naming the member in code.
// The remaining functions judge or adapt the texts themselves: whether a name is blank, how many
// rows a count opens, and how a name is shown. Nothing here locks the shared record.
TemplateRecord& TemplateRecord::current() {
    static TemplateRecord record;
    return record;
}

// An empty text is blank too, since all_of() is true when there is nothing to test.
bool isBlank(QStringView text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.isSpace(); });
}

namespace {

using R = TemplateRecord;
using K = FieldKind;
constexpr WindowName QA1 = WindowName::frmQA1;
constexpr WindowName QA2 = WindowName::frmQA2;
constexpr WindowName QA3 = WindowName::frmQA3;

// clang-format off
constexpr std::array<RecordField, 29> fields{{
    {"SystemName",      &R::SystemName,      K::Name,     40, QA1, 0},
    {"InterfaceName",   &R::InterfaceName,   K::Name,     25, QA1, 0},
    {"MaintName",       &R::MaintName,       K::Name,     25, QA1, 0},
    {"InputEntity1",    &R::InputEntity1,    K::Entity,   20, QA2, 1},
    {"InputEntity2",    &R::InputEntity2,    K::Entity,   20, QA2, 2},
    {"InputEntity3",    &R::InputEntity3,    K::Entity,   20, QA2, 3},
    {"InputEntity4",    &R::InputEntity4,    K::Entity,   20, QA2, 4},
    {"InputEntity5",    &R::InputEntity5,    K::Entity,   20, QA2, 5},
    {"InputEntity6",    &R::InputEntity6,    K::Entity,   20, QA2, 6},
    {"InputCount",      &R::InputCount,      K::Count,     0, QA2, 0},
    {"InputDataFlow1",  &R::InputDataFlow1,  K::DataFlow, 20, QA2, 1},
    {"InputDataFlow2",  &R::InputDataFlow2,  K::DataFlow, 20, QA2, 2},
    {"InputDataFlow3",  &R::InputDataFlow3,  K::DataFlow, 20, QA2, 3},
    {"InputDataFlow4",  &R::InputDataFlow4,  K::DataFlow, 20, QA2, 4},
    {"InputDataFlow5",  &R::InputDataFlow5,  K::DataFlow, 20, QA2, 5},
    {"InputDataFlow6",  &R::InputDataFlow6,  K::DataFlow, 20, QA2, 6},
    {"OutputEntity1",   &R::OutputEntity1,   K::Entity,   20, QA3, 1},
    {"OutputEntity2",   &R::OutputEntity2,   K::Entity,   20, QA3, 2},
    {"OutputEntity3",   &R::OutputEntity3,   K::Entity,   20, QA3, 3},
    {"OutputEntity4",   &R::OutputEntity4,   K::Entity,   20, QA3, 4},
    {"OutputEntity5",   &R::OutputEntity5,   K::Entity,   20, QA3, 5},
    {"OutputEntity6",   &R::OutputEntity6,   K::Entity,   20, QA3, 6},
    {"OutputCount",     &R::OutputCount,     K::Count,     0, QA3, 0},
    {"OutputDataFlow1", &R::OutputDataFlow1, K::DataFlow, 20, QA3, 1},
    {"OutputDataFlow2", &R::OutputDataFlow2, K::DataFlow, 20, QA3, 2},
    {"OutputDataFlow3", &R::OutputDataFlow3, K::DataFlow, 20, QA3, 3},
    {"OutputDataFlow4", &R::OutputDataFlow4, K::DataFlow, 20, QA3, 4},
    {"OutputDataFlow5", &R::OutputDataFlow5, K::DataFlow, 20, QA3, 5},
    {"OutputDataFlow6", &R::OutputDataFlow6, K::DataFlow, 20, QA3, 6},
}};
// clang-format on

} // namespace

// The table is constant and lasts as long as the program, so the span and the pointers from the
// lookups stay valid.
std::span<const RecordField> recordFields() {
    return fields;
}

const RecordField* recordField(QAnyStringView name) {
    for (const RecordField& f : fields) {
        // The comparison minds case: "inputcount" finds nothing.
        if (QAnyStringView::compare(name, QLatin1StringView(f.name)) == 0)
            return &f;
    }
    return nullptr;
}

// The three names share page, kind and row 0, so asking for them this way always gives SystemName;
// the others are found by name.
const RecordField* recordField(WindowName page, FieldKind kind, int row) {
    for (const RecordField& f : fields) {
        if (f.page == page && f.kind == kind && f.row == row)
            return &f;
    }
    return nullptr;
}

// The combination has to be in the table, because the assertion is gone in release builds: frmQA3,
// DataFlow and 2 give OutputDataFlow2, but row 0 or 7 of an entity page has no entity.
QString TemplateRecord::*rowMember(WindowName page, FieldKind kind, int row) {
    const RecordField* f = recordField(page, kind, row);
    Q_ASSERT(f);
    return f->member;
}

// "3" opens three rows; "6", an empty text, "03" and " 3" all open six.
int openRows(const QString& count) {
    for (int rows = 1; rows <= 5; ++rows) {
        if (count == QString::number(rows))
            return rows;
    }
    return 6;
}

QString shownName(const QString& name) {
    QString text = name;
    for (QChar& c : text) {
        // Replaces unit by unit, so the length stays the same and a carriage return with a line
        // feed becomes two blanks. Halves of a surrogate pair have a category of their own and
        // pass unchanged.
        const QChar::Category category = c.category();
        if (category == QChar::Other_Control || category == QChar::Separator_Line ||
            category == QChar::Separator_Paragraph)
            c = QLatin1Char(' ');
    }
    return text;
}
