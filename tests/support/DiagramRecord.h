#pragma once

#include "shell/TemplateRecord.h"

#include <QString>

// The record's entity and data-flow fields of one side, by number.
inline QString* entityField(bool input, int k) {
    TemplateRecord& t = Module1::Template;
    QString* in[] = {&t.InputEntity1, &t.InputEntity2, &t.InputEntity3,
                     &t.InputEntity4, &t.InputEntity5, &t.InputEntity6};
    QString* out[] = {&t.OutputEntity1, &t.OutputEntity2, &t.OutputEntity3,
                      &t.OutputEntity4, &t.OutputEntity5, &t.OutputEntity6};
    return input ? in[k - 1] : out[k - 1];
}

inline QString* dataFlowField(bool input, int k) {
    TemplateRecord& t = Module1::Template;
    QString* in[] = {&t.InputDataFlow1, &t.InputDataFlow2, &t.InputDataFlow3,
                     &t.InputDataFlow4, &t.InputDataFlow5, &t.InputDataFlow6};
    QString* out[] = {&t.OutputDataFlow1, &t.OutputDataFlow2, &t.OutputDataFlow3,
                      &t.OutputDataFlow4, &t.OutputDataFlow5, &t.OutputDataFlow6};
    return input ? in[k - 1] : out[k - 1];
}

// Fills the template record the way the pages would, with every name telling its field apart:
// entity k of the input side is "In Entity k", its data flow "In Flow k"; the output side uses
// "Out". All six rows are filled whatever the counts, so a slot that shows a field beyond its
// count gives itself away.
inline void fillTemplate(const QString& inputCount, const QString& outputCount) {
    TemplateRecord& t = Module1::Template;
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
