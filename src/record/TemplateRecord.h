// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "shell/Design.h"

#include <QAnyStringView>
#include <QString>

#include <span>

// The one template that the pages write and the diagram reads. Every field holds text exactly
// as the user typed it; the two counts stay text too ("1" to "6").
struct TemplateRecord {
    QString SystemName;
    QString MaintName;
    QString InterfaceName;
    QString InputCount;
    QString InputEntity1, InputEntity2, InputEntity3, InputEntity4, InputEntity5, InputEntity6;
    QString InputDataFlow1, InputDataFlow2, InputDataFlow3, InputDataFlow4, InputDataFlow5,
        InputDataFlow6;
    QString OutputCount;
    QString OutputEntity1, OutputEntity2, OutputEntity3, OutputEntity4, OutputEntity5,
        OutputEntity6;
    QString OutputDataFlow1, OutputDataFlow2, OutputDataFlow3, OutputDataFlow4, OutputDataFlow5,
        OutputDataFlow6;

    bool operator==(const TemplateRecord&) const = default;

    // The program's record, and its only global state: it starts with every field empty and
    // lives, unsaved, until the program ends. The pages' forward commands store into it and
    // the diagram window reads it when it is shown; everything else is handed a record.
    static TemplateRecord& current();
};

// Whether a name holds no more than white space (blanks, tabs, no-break spaces): such a name
// counts as not filled in, on the pages and in answers files alike. A name that is filled in
// is kept as typed, blanks at either end included.
bool isBlank(QStringView text);

// What a field of the record holds.
enum class FieldKind { Name, Count, Entity, DataFlow };

// One field of the record: its name (the member's own name), the member, the most code points
// its box on the page accepts (0 for a count, which is picked from a list), the page that fills
// it and, for an entity or a data flow, its row (1 to 6; 0 otherwise).
struct RecordField {
    const char* name;
    QString TemplateRecord::*member;
    FieldKind kind;
    int limit;
    WindowName page;
    int row;
};

// Every field of the record once, page by page in the order each page's forward command
// stores them: the first page's three names in the order it checks them, then for each entity
// page its six entity names, its count and its six data-flow names.
std::span<const RecordField> recordFields();

// The field of that name, or nullptr.
const RecordField* recordField(QAnyStringView name);

// The field of that page, kind and row (0 for a name or a count), or nullptr.
const RecordField* recordField(WindowName page, FieldKind kind, int row = 0);

// The member holding row `row` (1 to 6) of an entity page's entities or data flows.
QString TemplateRecord::*rowMember(WindowName page, FieldKind kind, int row);

// How many rows of an entity page a count opens on the diagram and in every output drawn from
// it. The count's text is compared exactly, and anything but "1" to "5" opens all six.
int openRows(const QString& count);

// A name as the diagram and every output set it: a control character or a line or paragraph
// separator is a blank, so no name can break a line it does not own.
QString shownName(const QString& name);
