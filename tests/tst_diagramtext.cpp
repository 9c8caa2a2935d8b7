// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

// The text formats without their tools: the same names and rows as the diagram window, its
// captions in the program's language, and sources whose structure no name can change. The
// tools themselves draw them in textformats/tst_textrender.cpp.

#include "support/TextFormatRecords.h"

#include "diagram/CaptionSetter.h"
#include "diagram/DiagramCanvas.h"
#include "diagram/DiagramCanvasData.h"
#include "diagram/DiagramPopulation.h"
#include "output/DiagramExport.h"
#include "output/DiagramText.h"
#include "shell/Translations.h"

#include <QApplication>
#include <QRegularExpression>
#include <QTest>

using DiagramText::Syntax;

namespace {

constexpr Syntax syntaxes[] = {Syntax::Mermaid, Syntax::Markdown, Syntax::PlantUml, Syntax::Dot};

QString nameOf(Syntax syntax) {
    switch (syntax) {
    case Syntax::Mermaid:
        return QStringLiteral("Mermaid");
    case Syntax::Markdown:
        return QStringLiteral("Markdown");
    case Syntax::PlantUml:
        return QStringLiteral("PlantUML");
    case Syntax::Dot:
        return QStringLiteral("DOT");
    }
    return {};
}

// Each quoted text of a source, and the source with every one of them emptied: what is left
// is the syntax's structure. A PlantUML link's label runs from " : " to the end of its line.
struct Split {
    QString skeleton;
    QStringList texts;
};
Split split(Syntax syntax, const QString& source) {
    static const QRegularExpression dotQuoted(QStringLiteral("\"((?:[^\"\\\\]|\\\\.)*)\""));
    static const QRegularExpression quoted(QStringLiteral("\"([^\"]*)\""));
    static const QRegularExpression linkLabel(QStringLiteral(" : ([^\n]*)"));
    Split result;
    QString rest = source;
    if (syntax == Syntax::PlantUml) {
        for (const QRegularExpressionMatch& m : linkLabel.globalMatch(rest))
            result.texts << m.captured(1);
        rest.replace(linkLabel, QStringLiteral(" : L"));
    }
    const QRegularExpression& strings = syntax == Syntax::Dot ? dotQuoted : quoted;
    for (const QRegularExpressionMatch& m : strings.globalMatch(rest))
        result.texts << m.captured(1);
    rest.replace(strings, QStringLiteral("\"\""));
    result.skeleton = rest;
    return result;
}

// What a syntax allows inside its quotes: Mermaid's numbered escapes and no ASCII sign but a
// blank; PlantUML's <U+...> escapes and nothing but ASCII letters, digits and blanks; in DOT,
// no quote or backslash that is not escaped.
const QRegularExpression& allowedText(Syntax syntax) {
    static const QRegularExpression mermaid(
        QStringLiteral("^(?:[A-Za-z0-9 ]|[^\\x00-\\x7F]|#[0-9]+;)*$"));
    static const QRegularExpression plantUml(
        QStringLiteral("^(?:[A-Za-z0-9 ]|<U\\+[0-9A-F]{4,6}>)*$"));
    static const QRegularExpression dot(QStringLiteral("^(?:[^\"\\\\]|\\\\[\"\\\\])*$"));
    switch (syntax) {
    case Syntax::Mermaid:
    case Syntax::Markdown:
        return mermaid;
    case Syntax::PlantUml:
        return plantUml;
    case Syntax::Dot:
        return dot;
    }
    return dot;
}

// A record of the same rows as `record` with plain names.
TemplateRecord plainLike(const TemplateRecord& record) {
    const DiagramText::Content content = DiagramText::contentOf(record);
    const int names = 3 + 2 * int(content.inputs.size() + content.outputs.size());
    QStringList plain;
    for (int i = 0; i < names; ++i)
        plain << QStringLiteral("Name %1").arg(i);
    return TextFormatRecords::make(plain, int(content.inputs.size()), int(content.outputs.size()));
}

} // namespace

class tst_DiagramText : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { Translations::remove(*qApp); }

    // The rows and names are those the diagram window shows for any count text, the text of
    // the record as it lays it out, in its order from the top.
    void sameRowsAsTheDiagram_data() {
        QTest::addColumn<QString>("inputCount");
        QTest::addColumn<QString>("outputCount");
        // clang-format off
        QTest::newRow("1/1") << "1" << "1";
        QTest::newRow("2/3") << "2" << "3";
        QTest::newRow("4/5") << "4" << "5";
        QTest::newRow("6/6") << "6" << "6";
        QTest::newRow("empty counts") << "" << "";
        QTest::newRow("7 and a word") << "7" << "two";
        QTest::newRow("blank before a digit") << " 2" << "02";
        // clang-format on
    }
    void sameRowsAsTheDiagram() {
        QFETCH(QString, inputCount);
        QFETCH(QString, outputCount);
        TemplateRecord record = TextFormatRecords::atLimits(QStringLiteral("x"));
        record.InputCount = inputCount;
        record.OutputCount = outputCount;
        record.InputEntity2 = QStringLiteral("tab\there\nand\u2029there");
        DiagramCanvasModel model;
        populateDiagram(model, record);
        const DiagramText::Content content = DiagramText::contentOf(record);
        QCOMPARE(content.system, model.caption(QStringLiteral("lblSystemName")));
        QCOMPARE(content.userInterface, model.caption(QStringLiteral("lblUserInterface")));
        QCOMPARE(content.maintenance, model.caption(QStringLiteral("lblMaint")));
        for (const bool input : {true, false}) {
            const QString side = input ? QStringLiteral("Input") : QStringLiteral("Output");
            QStringList entities, flows;
            for (int slot = 1; slot <= 6; ++slot) {
                const QString box = QStringLiteral("lbl%1%2").arg(side).arg(slot);
                if (!model.isVisible(box))
                    continue;
                entities << CaptionSetter::layoutText(model.caption(box));
                flows << CaptionSetter::layoutText(
                    model.caption(QStringLiteral("lbl%1DataFlow%2").arg(side).arg(slot)));
            }
            QStringList textEntities, textFlows;
            for (const DiagramText::Party& party : input ? content.inputs : content.outputs) {
                textEntities << party.entity;
                textFlows << party.flow;
            }
            QCOMPARE(textEntities, entities);
            QCOMPARE(textFlows, flows);
        }
    }

    // The fixed captions are the diagram's own, in the program's language.
    void captionsAreTheDiagrams_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("inputs");
        QTest::newRow("English") << QLocale(QLocale::English) << "Input Processing";
        QTest::newRow("German") << QLocale(QLocale::German) << "Eingabeverarbeitung";
    }
    void captionsAreTheDiagrams() {
        QFETCH(QLocale, locale);
        QFETCH(QString, inputs);
        Translations::install(*qApp, locale);
        QHash<QString, QString> designed;
        for (const CanvasElementDesign& e : DiagramCanvasData::elements())
            designed.insert(e.name, QCoreApplication::translate("DiagramWindow",
                                                                e.caption.toUtf8().constData()));
        const DiagramText::Captions captions = DiagramText::captions();
        QCOMPARE(captions.inputs, inputs);
        QCOMPARE(captions.inputs, designed.value(QStringLiteral("Label1")));
        QCOMPARE(captions.outputs, designed.value(QStringLiteral("Label2")));
        QCOMPARE(captions.request, designed.value(QStringLiteral("Label3")));
        QCOMPARE(captions.queries, designed.value(QStringLiteral("Label4")));
        QCOMPARE(captions.diagnostics, designed.value(QStringLiteral("Label5")));
        const QString source = DiagramText::source(Syntax::Dot, TextFormatRecords::all()[0].record);
        QVERIFY2(source.contains(u'"' + inputs + u'"'), qPrintable(source));
    }

    // Whatever the names, each source has the structure of one with plain names of the same
    // rows, its quotes hold only what the syntax reads as text, and no line is broken.
    void namesCannotChangeTheStructure_data() {
        QTest::addColumn<Syntax>("syntax");
        QTest::addColumn<int>("row");
        const std::vector<TextFormatRecord> records = TextFormatRecords::all();
        for (const Syntax syntax : syntaxes) {
            for (std::size_t i = 0; i < records.size(); ++i)
                QTest::addRow("%s, %s", qPrintable(nameOf(syntax)), qPrintable(records[i].tag))
                    << syntax << int(i);
        }
    }
    void namesCannotChangeTheStructure() {
        QFETCH(Syntax, syntax);
        QFETCH(int, row);
        const TemplateRecord record = TextFormatRecords::all()[std::size_t(row)].record;
        const QString source = DiagramText::source(syntax, record);
        const Split hostile = split(syntax, source);
        const Split plain = split(syntax, DiagramText::source(syntax, plainLike(record)));
        QCOMPARE(hostile.skeleton, plain.skeleton);
        QCOMPARE(hostile.texts.size(), plain.texts.size());
        for (const QString& text : hostile.texts)
            QVERIFY2(allowedText(syntax).match(text).hasMatch(), qPrintable(text));
        QCOMPARE(source.count(u'\n'), plain.skeleton.count(u'\n'));
        QVERIFY(source.endsWith(u'\n'));
        // PlantUML's source is ASCII, so it reads the same in any character set.
        if (syntax == Syntax::PlantUml)
            QVERIFY(!source.contains(QRegularExpression(QStringLiteral("[^\\x00-\\x7F]"))));
    }

    // The Markdown file is the flowchart in one fence that nothing inside can close.
    void markdownHoldsOneFence() {
        for (const TextFormatRecord& r : TextFormatRecords::all()) {
            const QString md = DiagramText::source(Syntax::Markdown, r.record);
            const QString mermaid = DiagramText::source(Syntax::Mermaid, r.record);
            QCOMPARE(md, QStringLiteral("```mermaid\n") + mermaid + QStringLiteral("```\n"));
            QVERIFY(!mermaid.contains(u'`'));
        }
    }

    // Each escape, read back as its tool reads it, is the name as the diagram lays it out;
    // only PlantUML's blanks at either end become no-break spaces.
    void escapesReadBackAsTheName_data() {
        QTest::addColumn<QString>("name");
        // clang-format off
        QTest::newRow("plain") << "Order System";
        QTest::newRow("markup") << "<b>\"x\"</b> & #35; \\N [a] {b} |c| --> ;";
        QTest::newRow("blanks at the ends") << "  two  ";
        QTest::newRow("only blanks") << "   ";
        QTest::newRow("astral and combining") << QString::fromUtf8("\xF0\x9F\x9A\x80 e\u0301 \u05E9\u05DC\u05D5\u05DD");
        QTest::newRow("a control character") << "a\tb\nc";
        QTest::newRow("empty") << "";
        // clang-format on
    }
    void escapesReadBackAsTheName() {
        QFETCH(QString, name);
        QString shown = name;
        shown.replace(QRegularExpression(QStringLiteral("[\\t\\n]")), QStringLiteral(" "));

        QString mermaid = DiagramText::mermaidText(name);
        static const QRegularExpression number(QStringLiteral("#([0-9]+);"));
        QString read;
        qsizetype from = 0;
        for (const QRegularExpressionMatch& m : number.globalMatch(mermaid)) {
            read += mermaid.mid(from, m.capturedStart() - from);
            const char32_t code = m.captured(1).toUInt();
            read += QString::fromUcs4(&code, 1);
            from = m.capturedEnd();
        }
        read += mermaid.mid(from);
        QCOMPARE(read, shown);

        const QString plantUml = DiagramText::plantUmlText(name);
        static const QRegularExpression hex(QStringLiteral("<U\\+([0-9A-F]+)>"));
        read.clear();
        from = 0;
        for (const QRegularExpressionMatch& m : hex.globalMatch(plantUml)) {
            read += plantUml.mid(from, m.capturedStart() - from);
            const char32_t code = m.captured(1).toUInt(nullptr, 16);
            read += QString::fromUcs4(&code, 1);
            from = m.capturedEnd();
        }
        read += plantUml.mid(from);
        QCOMPARE(read.replace(QChar(0xA0), u' '), shown);
        QVERIFY(!plantUml.startsWith(u' ') && !plantUml.endsWith(u' '));

        QString dot = DiagramText::dotText(name);
        dot.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        dot.replace(QRegularExpression(QStringLiteral("\\\\(.)")), QStringLiteral("\\1"));
        QCOMPARE(dot, shown);
    }

    // The export chooses the text formats by --format's name and by the file's extension.
    void formatsByNameAndExtension_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("isPath");
        QTest::addColumn<int>("format"); // -1: none
        using F = DiagramExport::Format;
        // clang-format off
        QTest::newRow("--format mermaid") << "mermaid" << false << int(F::Mermaid);
        QTest::newRow("--format MD") << "MD" << false << int(F::Markdown);
        QTest::newRow("--format plantuml") << "plantuml" << false << int(F::PlantUml);
        QTest::newRow("--format dot") << "dot" << false << int(F::Dot);
        QTest::newRow("--format gv") << "gv" << false << -1;
        QTest::newRow("--format graphviz") << "graphviz" << false << -1;
        QTest::newRow("d.mmd") << "d.mmd" << true << int(F::Mermaid);
        QTest::newRow("d.Mermaid") << "d.Mermaid" << true << int(F::Mermaid);
        QTest::newRow("README.md") << "README.md" << true << int(F::Markdown);
        QTest::newRow("d.puml") << "d.puml" << true << int(F::PlantUml);
        QTest::newRow("d.plantuml") << "d.plantuml" << true << int(F::PlantUml);
        QTest::newRow("d.dot") << "d.dot" << true << int(F::Dot);
        QTest::newRow("D.GV") << "D.GV" << true << int(F::Dot);
        QTest::newRow("d.txt") << "d.txt" << true << -1;
        QTest::newRow("folder.mmd/d") << "folder.mmd/d" << true << -1;
        // clang-format on
    }
    void formatsByNameAndExtension() {
        QFETCH(QString, text);
        QFETCH(bool, isPath);
        QFETCH(int, format);
        const std::optional<DiagramExport::Format> found =
            isPath ? DiagramExport::formatOfPath(text) : DiagramExport::formatNamed(text);
        QCOMPARE(found ? int(*found) : -1, format);
        if (found) {
            QVERIFY(DiagramExport::isText(*found));
            QCOMPARE(DiagramExport::formatOfPath(QStringLiteral("x.") +
                                                 DiagramExport::extension(*found)),
                     found);
            QCOMPARE(
                DiagramExport::renderText(*found, TextFormatRecords::all()[0].record).isEmpty(),
                false);
        }
    }
};

QTEST_MAIN(tst_DiagramText)
#include "tst_diagramtext.moc"
