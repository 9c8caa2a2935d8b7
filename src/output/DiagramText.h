// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <vector>

struct TemplateRecord;

// The diagram as the source text of a diagramming tool, for documents kept as text: a Mermaid
// flowchart, the same in a Markdown file, a PlantUML diagram or a Graphviz DOT graph. Each
// holds what the diagram window shows, in its order: the system in the middle, the input
// entities on the left and the output entities on the right, each with its data flow, and
// the user interface and maintenance with the three fixed flows. No name is ever part of the
// syntax: each is written as that syntax's quoted or escaped text, so the tool draws it as it
// was typed, and identifiers and comments are fixed words.
namespace DiagramText {

enum class Syntax { Mermaid, Markdown, PlantUml, Dot };

// An entity on one side of the system and the data flow between the two.
struct Party {
    QString entity;
    QString flow;
};

// The texts the diagram shows: the record's names as the diagram lays them out (control
// characters and line breaks are blanks), and the rows its counts open, from the top.
struct Content {
    QString system;
    QString userInterface;
    QString maintenance;
    std::vector<Party> inputs;
    std::vector<Party> outputs;
};
Content contentOf(const TemplateRecord& record);

// The diagram's fixed captions, in the language the program shows: the two sides' headings
// and the flows from and to the user interface and to maintenance.
struct Captions {
    QString inputs;
    QString outputs;
    QString request;
    QString queries;
    QString diagnostics;
};
Captions captions();

// The whole source text, lines ending in a line feed.
QString source(Syntax syntax, const TemplateRecord& record);

// One name as each syntax writes it inside its quotes.
QString mermaidText(const QString& name);
QString plantUmlText(const QString& name);
QString dotText(const QString& name);

} // namespace DiagramText
