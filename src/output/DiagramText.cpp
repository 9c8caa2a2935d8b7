// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "output/DiagramText.h"

#include "record/TemplateRecord.h"

#include <QCoreApplication>
#include <QStringList>

namespace DiagramText {

namespace {

std::vector<Party> side(const TemplateRecord& record, WindowName page, const QString& count) {
    std::vector<Party> parties;
    for (int row = 1; row <= openRows(count); ++row)
        parties.push_back({shownName(record.*rowMember(page, FieldKind::Entity, row)),
                           shownName(record.*rowMember(page, FieldKind::DataFlow, row))});
    return parties;
}

bool isAsciiLetterOrDigit(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= U'0' && c <= U'9');
}

// The part of a name between its leading and trailing blanks, as [first, last).
struct Core {
    qsizetype first;
    qsizetype last;
};
template <class Blank> Core coreOf(const QList<uint>& codes, Blank isBlank) {
    qsizetype first = 0;
    qsizetype last = codes.size();
    while (first < last && isBlank(codes[first]))
        ++first;
    while (last > first && isBlank(codes[last - 1]))
        --last;
    return {first, last};
}

QString fromCode(char32_t c) {
    return QString::fromUcs4(&c, 1);
}

// A name's identifiers in every syntax: fixed words and row numbers, never a name.
QString inputId(std::size_t index) {
    return QStringLiteral("input%1").arg(index + 1);
}
QString outputId(std::size_t index) {
    return QStringLiteral("output%1").arg(index + 1);
}

constexpr QLatin1String userInterfaceId("userInterface");
constexpr QLatin1String systemId("system");
constexpr QLatin1String maintenanceId("maintenance");

// The first line of each source names what it is and who wrote it; it holds no name.
constexpr const char* provenance = "System context diagram, written by Tessaline";

QString mermaid(const Content& content, const Captions& captions) {
    const auto q = [](const QString& text) {
        return u'"' + mermaidText(text) + u'"';
    };
    QStringList lines;
    lines << QStringLiteral("%% ") + QLatin1String(provenance) << QStringLiteral("flowchart LR");
    lines << QStringLiteral("    subgraph inputs[%1]").arg(q(captions.inputs));
    for (std::size_t i = 0; i < content.inputs.size(); ++i)
        lines << QStringLiteral("        %1[%2]").arg(inputId(i), q(content.inputs[i].entity));
    lines << QStringLiteral("    end");
    lines << QStringLiteral("    %1[%2]").arg(userInterfaceId, q(content.userInterface));
    // The system is drawn with round corners, as on the diagram.
    lines << QStringLiteral("    %1(%2)").arg(systemId, q(content.system));
    lines << QStringLiteral("    %1[%2]").arg(maintenanceId, q(content.maintenance));
    lines << QStringLiteral("    subgraph outputs[%1]").arg(q(captions.outputs));
    for (std::size_t i = 0; i < content.outputs.size(); ++i)
        lines << QStringLiteral("        %1[%2]").arg(outputId(i), q(content.outputs[i].entity));
    lines << QStringLiteral("    end");
    // Each line is filled in one pass of arg(), so a name's own "%1" stays as it is.
    const auto edge = [&](const QString& from, const QString& label, const QString& to) {
        lines << QStringLiteral("    %1 -->|%2| %3").arg(from, q(label), to);
    };
    edge(userInterfaceId, captions.request, systemId);
    edge(systemId, captions.queries, userInterfaceId);
    for (std::size_t i = 0; i < content.inputs.size(); ++i)
        edge(inputId(i), content.inputs[i].flow, systemId);
    edge(systemId, captions.diagnostics, maintenanceId);
    for (std::size_t i = 0; i < content.outputs.size(); ++i)
        edge(systemId, content.outputs[i].flow, outputId(i));
    return lines.join(u'\n') + u'\n';
}

QString plantUml(const Content& content, const Captions& captions) {
    const auto q = [](const QString& text) {
        return u'"' + plantUmlText(text) + u'"';
    };
    QStringList lines;
    lines << QStringLiteral("@startuml") << QStringLiteral("' ") + QLatin1String(provenance);
    lines << QStringLiteral("left to right direction");
    lines << QStringLiteral("rectangle %1 as inputs {").arg(q(captions.inputs));
    for (std::size_t i = 0; i < content.inputs.size(); ++i)
        lines
            << QStringLiteral("  rectangle %1 as %2").arg(q(content.inputs[i].entity), inputId(i));
    lines << QStringLiteral("}");
    lines << QStringLiteral("rectangle %1 as %2").arg(q(content.userInterface), userInterfaceId);
    // The system is filled as on the diagram.
    lines << QStringLiteral("rectangle %1 as %2 #D4D0C8").arg(q(content.system), systemId);
    lines << QStringLiteral("rectangle %1 as %2").arg(q(content.maintenance), maintenanceId);
    lines << QStringLiteral("rectangle %1 as outputs {").arg(q(captions.outputs));
    for (std::size_t i = 0; i < content.outputs.size(); ++i)
        lines << QStringLiteral("  rectangle %1 as %2")
                     .arg(q(content.outputs[i].entity), outputId(i));
    lines << QStringLiteral("}");
    // A link's label runs to the end of its line; every character of it is escaped but
    // letters, digits and inner blanks, so it needs no quotes.
    const auto edge = [&](const QString& from, const QString& label, const QString& to) {
        lines << QStringLiteral("%1 --> %2 : %3").arg(from, to, plantUmlText(label));
    };
    edge(userInterfaceId, captions.request, systemId);
    edge(systemId, captions.queries, userInterfaceId);
    for (std::size_t i = 0; i < content.inputs.size(); ++i)
        edge(inputId(i), content.inputs[i].flow, systemId);
    edge(systemId, captions.diagnostics, maintenanceId);
    for (std::size_t i = 0; i < content.outputs.size(); ++i)
        edge(systemId, content.outputs[i].flow, outputId(i));
    lines << QStringLiteral("@enduml");
    return lines.join(u'\n') + u'\n';
}

QString dot(const Content& content, const Captions& captions) {
    const auto q = [](const QString& text) {
        return u'"' + dotText(text) + u'"';
    };
    const QString font = QStringLiteral("fontname=\"Helvetica,Arial,sans-serif\"");
    QStringList lines;
    lines << QStringLiteral("// ") + QLatin1String(provenance);
    lines << QStringLiteral("digraph SystemContext {");
    // Room between the column's three boxes for the labels of the edges between them.
    lines
        << QStringLiteral("    graph [rankdir=LR, nodesep=0.5, charset=\"UTF-8\", %1];").arg(font);
    lines << QStringLiteral("    node [shape=box, %1];").arg(font);
    lines << QStringLiteral("    edge [fontsize=10, %1];").arg(font);
    lines << QStringLiteral("    subgraph cluster_inputs {");
    lines << QStringLiteral("        label=%1;").arg(q(captions.inputs));
    for (std::size_t i = 0; i < content.inputs.size(); ++i)
        lines << QStringLiteral("        %1 [label=%2];")
                     .arg(inputId(i), q(content.inputs[i].entity));
    lines << QStringLiteral("    }");
    // The user interface, the system and maintenance stand in one column, top to bottom, as
    // on the diagram.
    lines << QStringLiteral("    {");
    lines << QStringLiteral("        rank=same;");
    lines
        << QStringLiteral("        %1 [label=%2];").arg(userInterfaceId, q(content.userInterface));
    lines << QStringLiteral(
                 "        %1 [label=%2, style=\"rounded,filled\", fillcolor=\"#D4D0C8\"];")
                 .arg(systemId, q(content.system));
    lines << QStringLiteral("        %1 [label=%2];").arg(maintenanceId, q(content.maintenance));
    lines << QStringLiteral("    }");
    lines << QStringLiteral("    subgraph cluster_outputs {");
    lines << QStringLiteral("        label=%1;").arg(q(captions.outputs));
    for (std::size_t i = 0; i < content.outputs.size(); ++i)
        lines << QStringLiteral("        %1 [label=%2];")
                     .arg(outputId(i), q(content.outputs[i].entity));
    lines << QStringLiteral("    }");
    // Edges within the column carry external labels: dot sets those apart, where the labels
    // of two edges between the same two nodes would overlap.
    const auto edge = [&](const QString& from, const QString& label, const QString& to,
                          const char* attribute) {
        lines << QStringLiteral("    %1 -> %2 [%3=%4];")
                     .arg(from, to, QLatin1String(attribute), q(label));
    };
    edge(systemId, captions.queries, userInterfaceId, "xlabel");
    edge(userInterfaceId, captions.request, systemId, "xlabel");
    for (std::size_t i = 0; i < content.inputs.size(); ++i)
        edge(inputId(i), content.inputs[i].flow, systemId, "label");
    edge(systemId, captions.diagnostics, maintenanceId, "xlabel");
    for (std::size_t i = 0; i < content.outputs.size(); ++i)
        edge(systemId, content.outputs[i].flow, outputId(i), "label");
    lines << QStringLiteral("}");
    return lines.join(u'\n') + u'\n';
}

} // namespace

Content contentOf(const TemplateRecord& record) {
    return Content{
        .system = shownName(record.SystemName),
        .userInterface = shownName(record.InterfaceName),
        .maintenance = shownName(record.MaintName),
        .inputs = side(record, WindowName::frmQA2, record.InputCount),
        .outputs = side(record, WindowName::frmQA3, record.OutputCount),
    };
}

Captions captions() {
    // The diagram window's own captions, translated in its context.
    const auto tr = [](const char* text) {
        return QCoreApplication::translate("DiagramWindow", text);
    };
    return Captions{
        .inputs = tr(QT_TRANSLATE_NOOP("DiagramWindow", "Input Processing")),
        .outputs = tr(QT_TRANSLATE_NOOP("DiagramWindow", "Output Processing")),
        .request = tr(QT_TRANSLATE_NOOP("DiagramWindow", "Request")),
        .queries = tr(QT_TRANSLATE_NOOP("DiagramWindow", "Queries")),
        .diagnostics = tr(QT_TRANSLATE_NOOP("DiagramWindow", "Diagnostic Data")),
    };
}

QString source(Syntax syntax, const TemplateRecord& record) {
    const Content content = contentOf(record);
    const Captions fixed = captions();
    switch (syntax) {
    case Syntax::Mermaid:
        return mermaid(content, fixed);
    case Syntax::Markdown:
        // Every backtick of a name is escaped, so no line of the flowchart can close the fence.
        return QStringLiteral("```mermaid\n") + mermaid(content, fixed) + QStringLiteral("```\n");
    case Syntax::PlantUml:
        return plantUml(content, fixed);
    case Syntax::Dot:
        return dot(content, fixed);
    }
    return {};
}

// Mermaid replaces "#" + a decimal number + ";" by that character after it has parsed the
// chart, so an escaped character can be neither syntax nor Markdown nor HTML. Letters and
// digits, any character beyond ASCII and the blanks inside the name stay as they are. Blanks
// at either end are escaped too, since the chart's parser trims them.
QString mermaidText(const QString& name) {
    const QList<uint> codes = shownName(name).toUcs4();
    const Core core = coreOf(codes, [](char32_t c) { return QChar::isSpace(c) || c == 0xFEFF; });
    QString text;
    for (qsizetype i = 0; i < codes.size(); ++i) {
        const char32_t c = codes[i];
        const bool inner = i >= core.first && i < core.last;
        if (inner && (isAsciiLetterOrDigit(c) || c == U' ' || c > 0x7F))
            text += fromCode(c);
        else
            text += QStringLiteral("#%1;").arg(static_cast<uint>(c));
    }
    return text;
}

// PlantUML draws "<U+" + a hexadecimal number + ">" as that character and reads nothing in it
// as markup, so every character but ASCII letters, digits and inner blanks is written so: the
// source stays ASCII, whatever character set the tool reads it in. PlantUML trims the blanks
// at either end of a label even when they are escaped; those become no-break spaces, which
// it keeps and which look the same.
QString plantUmlText(const QString& name) {
    const QList<uint> codes = shownName(name).toUcs4();
    const Core core = coreOf(codes, [](char32_t c) { return c == U' '; });
    QString text;
    for (qsizetype i = 0; i < codes.size(); ++i) {
        const char32_t c = codes[i];
        const bool inner = i >= core.first && i < core.last;
        if (inner && (isAsciiLetterOrDigit(c) || c == U' '))
            text += fromCode(c);
        else
            text += QStringLiteral("<U+%1>")
                        .arg(static_cast<uint>(inner ? c : 0xA0), 4, 16, QLatin1Char('0'))
                        .toUpper();
    }
    return text;
}

// Inside DOT's quotes a backslash and a quote are escaped with a backslash; a doubled
// backslash also keeps dot from reading "\N" or "\n" in a label as the node's name or a line
// break. Dot reads HTML entities in any label, so an ampersand is written as one.
QString dotText(const QString& name) {
    QString text;
    for (QChar c : shownName(name)) {
        if (c == u'\\' || c == u'"')
            text += u'\\';
        if (c == u'&')
            text += QStringLiteral("&amp;");
        else
            text += c;
    }
    return text;
}

} // namespace DiagramText
