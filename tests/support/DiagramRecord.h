// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "record/TemplateRecord.h"

#include <QString>

#include <array>

// The six members of one kind on an entity page, row 1 first.
inline std::array<QString TemplateRecord::*, 6> rowMembers(WindowName page, FieldKind kind) {
    std::array<QString TemplateRecord::*, 6> members{};
    for (int k = 1; k <= 6; ++k)
        members[k - 1] = rowMember(page, kind, k);
    return members;
}

// The record's entity and data-flow fields of one side, by number.
inline QString* entityField(bool input, int k) {
    const WindowName page = input ? WindowName::frmQA2 : WindowName::frmQA3;
    return &(TemplateRecord::current().*rowMember(page, FieldKind::Entity, k));
}

inline QString* dataFlowField(bool input, int k) {
    const WindowName page = input ? WindowName::frmQA2 : WindowName::frmQA3;
    return &(TemplateRecord::current().*rowMember(page, FieldKind::DataFlow, k));
}

// Fills the template record the way the pages would, with every name telling its field apart:
// entity k of the input side is "In Entity k", its data flow "In Flow k"; the output side uses
// "Out". All six rows are filled whatever the counts, so a slot that shows a field beyond its
// count gives itself away.
inline void fillTemplate(const QString& inputCount, const QString& outputCount) {
    TemplateRecord& t = TemplateRecord::current();
    t.SystemName = QStringLiteral("Plant Control");
    t.InterfaceName = QStringLiteral("Operator Desk");
    t.MaintName = QStringLiteral("Self Test");
    t.InputCount = inputCount;
    t.OutputCount = outputCount;
    for (int k = 1; k <= 6; ++k) {
        *entityField(true, k) = QStringLiteral("In Entity %1").arg(k);
        *dataFlowField(true, k) = QStringLiteral("In Flow %1").arg(k);
        *entityField(false, k) = QStringLiteral("Out Entity %1").arg(k);
        *dataFlowField(false, k) = QStringLiteral("Out Flow %1").arg(k);
    }
}
