#pragma once

#include <QString>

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
};

// Module1 holds the record and nothing else. It is the program's only global state: it starts
// with every field empty and lives, unsaved, until the program ends.
namespace Module1 {
extern TemplateRecord Template;
}
