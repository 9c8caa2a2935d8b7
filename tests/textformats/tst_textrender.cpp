// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

// The text formats drawn by the tools a user's pipeline runs: Graphviz's dot, PlantUML, and
// Mermaid's command line in Chromium. Every record of the table must render with no complaint
// and show each name exactly once, as typed, with as many boxes and arrows as the diagram and
// each side in the diagram's order.

#include "output/DiagramText.h"
#include "support/TextFormatRecords.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTransform>
#include <QXmlStreamReader>

#include <unistd.h>

using DiagramText::Syntax;

namespace {

struct Run {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

Run run(const QString& program, const QStringList& arguments, const QString& folder,
        const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(folder);
    process.start(program, arguments);
    Run result;
    if (!process.waitForStarted(30000)) {
        result.err = process.errorString().toUtf8();
        return result;
    }
    if (!process.waitForFinished(300000) || process.exitStatus() != QProcess::NormalExit) {
        process.kill();
        process.waitForFinished();
        result.err = "did not finish: " + process.readAllStandardError();
        return result;
    }
    result.exitCode = process.exitCode();
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    return result;
}

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A text the drawing shows and where: an SVG <text>, or the HTML of a <foreignObject>, with
// its anchor in the drawing's coordinates.
struct Label {
    QString text;
    QPointF at;
};

// The transform attribute's translations and scalings; these drawings use no other.
QTransform parseTransform(QStringView attribute) {
    QTransform t;
    static const QRegularExpression step(
        QStringLiteral("(translate|scale|rotate)\\s*\\(\\s*([-0-9.e]+)(?:[\\s,]+([-0-9.e]+))?"));
    for (const QRegularExpressionMatch& m : step.globalMatch(attribute)) {
        const double a = m.captured(2).toDouble();
        const bool hasB = m.capturedLength(3) > 0;
        if (m.captured(1) == u"translate")
            t = QTransform::fromTranslate(a, hasB ? m.captured(3).toDouble() : 0) * t;
        else if (m.captured(1) == u"scale")
            t = QTransform::fromScale(a, hasB ? m.captured(3).toDouble() : a) * t;
        else
            t = QTransform().rotate(a) * t;
    }
    return t;
}

double firstNumber(QStringView attribute) {
    return attribute.toString()
        .section(QRegularExpression(QStringLiteral("[\\s,]+")), 0, 0, QString::SectionSkipEmpty)
        .toDouble();
}

// Every text of the drawing. Nested transforms are applied; a text's own position is its x and
// y, a foreign object's its x and y (zero when absent).
QList<Label> labelsOf(const QByteArray& svg, QString* error) {
    QList<Label> labels;
    QList<QTransform> stack{QTransform()};
    QXmlStreamReader xml(svg);
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement) {
            stack.removeLast();
            continue;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        const QTransform here =
            parseTransform(attributes.value(QLatin1String("transform"))) * stack.last();
        if (xml.name() == u"text" || xml.name() == u"foreignObject") {
            const QPointF at = here.map(QPointF(firstNumber(attributes.value(QLatin1String("x"))),
                                                firstNumber(attributes.value(QLatin1String("y")))));
            labels.append({xml.readElementText(QXmlStreamReader::IncludeChildElements), at});
            continue;
        }
        stack.append(here);
    }
    if (xml.hasError())
        *error = xml.errorString();
    return labels;
}

// How many start tags match.
int countOf(const QByteArray& svg, const char* pattern) {
    return static_cast<int>(
        QString::fromUtf8(svg).count(QRegularExpression(QLatin1String(pattern))));
}

// The drawing's boxes, arrows and groups, by the marks each tool leaves in its SVG.
struct Parts {
    int nodes = 0;
    int edges = 0;
    int groups = 0;
};
Parts partsOf(Syntax syntax, const QByteArray& svg) {
    switch (syntax) {
    case Syntax::Dot:
        return {countOf(svg, "<g id=\"node[0-9]+\" class=\"node\""),
                countOf(svg, "<g id=\"edge[0-9]+\" class=\"edge\""),
                countOf(svg, "<g id=\"clust[0-9]+\" class=\"cluster\"")};
    case Syntax::PlantUml:
        // PlantUML marks each element with a comment naming it by its identifier.
        return {countOf(svg, "<!--MD5=\\[[0-9a-f]+\\]\\s*entity "),
                countOf(svg, "<!--MD5=\\[[0-9a-f]+\\]\\s*link "),
                countOf(svg, "<!--MD5=\\[[0-9a-f]+\\]\\s*cluster ")};
    case Syntax::Mermaid:
    case Syntax::Markdown:
        return {countOf(svg, "<g class=\"node [^\"]*\" id=\"[^\"]*flowchart-"),
                countOf(svg, "<path [^>]*class=\"[^\"]*flowchart-link"),
                countOf(svg, "<g class=\"cluster[^\"]*\" id=")};
    }
    return {};
}

// A text as a tool shows it, ready to be compared with a name: composed, and with the
// no-break spaces that dot writes for a run of blanks, and PlantUML for blanks at either end
// of a label, read as the blanks they stand for.
QString comparable(const QString& text, Syntax syntax) {
    QString t = text.normalized(QString::NormalizationForm_C);
    if (syntax == Syntax::Dot || syntax == Syntax::PlantUml)
        t.replace(QChar(0xA0), u' ');
    return t;
}

QString fileStem(int row) {
    return QStringLiteral("case%1").arg(row + 1, 2, 10, QLatin1Char('0'));
}

} // namespace

class tst_TextRender : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    std::vector<TextFormatRecord> m_records;
    // Each tool's whole run where it draws every record at once.
    Run m_mermaid;
    Run m_plantUml;

    QString path(const QString& name) const { return m_dir.filePath(name); }

    // Whether the SVG is the record's diagram: every name and caption exactly once as a text,
    // no other text, as many boxes and arrows as the diagram has, the inputs left of the
    // system and the outputs right of it, each side top to bottom in the diagram's order.
    void checkDrawing(Syntax syntax, const QByteArray& svg, const TemplateRecord& record) {
        QVERIFY2(!svg.isEmpty(), "no drawing");
        QString error;
        const QList<Label> labels = labelsOf(svg, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));

        const DiagramText::Content content = DiagramText::contentOf(record);
        const DiagramText::Captions fixed = DiagramText::captions();
        QStringList expected{content.system, content.userInterface, content.maintenance,
                             fixed.inputs,   fixed.outputs,         fixed.request,
                             fixed.queries,  fixed.diagnostics};
        for (const auto* side : {&content.inputs, &content.outputs}) {
            for (const DiagramText::Party& party : *side)
                expected << party.entity << party.flow;
        }
        QHash<QString, QPointF> where;
        QStringList shown;
        for (const Label& label : labels) {
            const QString text = comparable(label.text, syntax);
            // Mermaid leaves an empty text where an element has no label.
            if (text.isEmpty())
                continue;
            shown << text;
            where.insert(text, label.at);
        }
        for (const QString& name : expected) {
            const QString wanted = comparable(name, syntax);
            QVERIFY2(shown.count(wanted) == 1,
                     qPrintable(QStringLiteral("\"%1\" shown %2 times; the texts: \"%3\"")
                                    .arg(name)
                                    .arg(shown.count(wanted))
                                    .arg(shown.join(QStringLiteral("\", \"")))));
        }
        QCOMPARE(shown.size(), expected.size());

        const int sides = int(content.inputs.size() + content.outputs.size());
        const Parts parts = partsOf(syntax, svg);
        QCOMPARE(parts.nodes, 3 + sides);
        QCOMPARE(parts.edges, 3 + sides);
        QCOMPARE(parts.groups, 2);

        const auto at = [&](const QString& name) {
            return where.value(comparable(name, syntax));
        };
        const QPointF system = at(content.system);
        for (std::size_t i = 0; i < content.inputs.size(); ++i) {
            QVERIFY2(at(content.inputs[i].entity).x() < system.x(),
                     qPrintable(QStringLiteral("input %1 is not left of the system").arg(i + 1)));
            if (i > 0)
                QVERIFY2(
                    at(content.inputs[i - 1].entity).y() < at(content.inputs[i].entity).y(),
                    qPrintable(QStringLiteral("input %1 is not above input %2").arg(i).arg(i + 1)));
        }
        for (std::size_t i = 0; i < content.outputs.size(); ++i) {
            QVERIFY2(at(content.outputs[i].entity).x() > system.x(),
                     qPrintable(QStringLiteral("output %1 is not right of the system").arg(i + 1)));
            if (i > 0)
                QVERIFY2(at(content.outputs[i - 1].entity).y() < at(content.outputs[i].entity).y(),
                         qPrintable(
                             QStringLiteral("output %1 is not above output %2").arg(i).arg(i + 1)));
        }
    }

    void addRows() {
        QTest::addColumn<int>("row");
        for (std::size_t i = 0; i < m_records.size(); ++i)
            QTest::newRow(qPrintable(m_records[i].tag)) << int(i);
    }

    // Puppeteer's settings for Mermaid's command line: Debian's Chromium, which needs no
    // sandbox only as root, with no traffic of its own on a closed network.
    QString writePuppeteerConfig() {
        QStringList args{QStringLiteral("--disable-gpu"),
                         QStringLiteral("--disable-background-networking"),
                         QStringLiteral("--disable-component-update"),
                         QStringLiteral("--disable-sync"), QStringLiteral("--no-first-run")};
        if (geteuid() == 0)
            args.prepend(QStringLiteral("--no-sandbox"));
        const QString config =
            QStringLiteral("{\"executablePath\": \"%1\", \"args\": [\"%2\"]}")
                .arg(QStringLiteral(TESSALINE_CHROMIUM), args.join(QStringLiteral("\", \"")));
        const QString file = path(QStringLiteral("puppeteer.json"));
        return writeAll(file, config.toUtf8()) ? file : QString();
    }

    QProcessEnvironment mermaidEnvironment() const {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("PUPPETEER_EXECUTABLE_PATH"), QStringLiteral(TESSALINE_CHROMIUM));
        env.insert(QStringLiteral("PUPPETEER_SKIP_DOWNLOAD"), QStringLiteral("1"));
        // The browser's profile and caches stay in the test's folder.
        env.insert(QStringLiteral("HOME"), m_dir.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), path(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), path(QStringLiteral("cache")));
        return env;
    }

private slots:
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        QVERIFY2(QFile::exists(QStringLiteral(TESSALINE_MMDC)),
                 "Mermaid's command line is not installed: run scripts/setup.sh");
        m_records = TextFormatRecords::all();

        // Mermaid: every record's Markdown file in one document, drawn in one browser start;
        // the command line writes one SVG per chart, numbered from 1.
        QByteArray markdown;
        for (std::size_t i = 0; i < m_records.size(); ++i) {
            const QByteArray md =
                DiagramText::source(Syntax::Markdown, m_records[i].record).toUtf8();
            QVERIFY(writeAll(path(fileStem(int(i)) + QStringLiteral(".md")), md));
            markdown += "## " + m_records[i].tag.toUtf8() + "\n\n" + md + "\n";
        }
        QVERIFY(writeAll(path(QStringLiteral("all.md")), markdown));
        const QString config = writePuppeteerConfig();
        QVERIFY(!config.isEmpty());
        m_mermaid = run(QStringLiteral(TESSALINE_MMDC),
                        {QStringLiteral("--quiet"), QStringLiteral("--puppeteerConfigFile"), config,
                         QStringLiteral("--input"), QStringLiteral("all.md"),
                         QStringLiteral("--output"), QStringLiteral("all.svg")},
                        m_dir.path(), mermaidEnvironment());

        // PlantUML: every record's file in one run of the tool.
        QStringList pumlFiles{QStringLiteral("-tsvg")};
        for (std::size_t i = 0; i < m_records.size(); ++i) {
            const QString file = fileStem(int(i)) + QStringLiteral(".puml");
            QVERIFY(writeAll(path(file),
                             DiagramText::source(Syntax::PlantUml, m_records[i].record).toUtf8()));
            pumlFiles << file;
        }
        // In the plain C locale, where Java reads files as ASCII: the source must not depend on
        // the character set it is read in.
        QProcessEnvironment plain = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"LANG", "LANGUAGE", "LC_ALL", "LC_CTYPE"})
            plain.remove(QLatin1String(name));
        plain.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
        m_plantUml = run(QStringLiteral(TESSALINE_PLANTUML), pumlFiles, m_dir.path(), plain);
    }

    void mermaid_data() { addRows(); }
    void mermaid() {
        QFETCH(int, row);
        QVERIFY2(m_mermaid.exitCode == 0 && m_mermaid.err.isEmpty(),
                 qPrintable(QStringLiteral("mmdc: exit %1\n%2")
                                .arg(m_mermaid.exitCode)
                                .arg(QString::fromUtf8(m_mermaid.err))));
        checkDrawing(Syntax::Mermaid, readAll(path(QStringLiteral("all-%1.svg").arg(row + 1))),
                     m_records[std::size_t(row)].record);
    }

    // A Mermaid file alone, as most pipelines draw it, is drawn as its chart in Markdown is.
    void mermaidFileAlone() {
        const std::size_t row = 6;
        QVERIFY(m_records.size() > row);
        const TemplateRecord& record = m_records[row].record;
        QVERIFY(writeAll(path(QStringLiteral("alone.mmd")),
                         DiagramText::source(Syntax::Mermaid, record).toUtf8()));
        const Run alone = run(QStringLiteral(TESSALINE_MMDC),
                              {QStringLiteral("--quiet"), QStringLiteral("--puppeteerConfigFile"),
                               path(QStringLiteral("puppeteer.json")), QStringLiteral("--input"),
                               QStringLiteral("alone.mmd"), QStringLiteral("--output"),
                               QStringLiteral("alone.svg")},
                              m_dir.path(), mermaidEnvironment());
        QVERIFY2(alone.exitCode == 0 && alone.err.isEmpty(), alone.err.constData());
        checkDrawing(Syntax::Mermaid, readAll(path(QStringLiteral("alone.svg"))), record);
    }

    void plantUml_data() { addRows(); }
    void plantUml() {
        QFETCH(int, row);
        // PlantUML ends with status 0 even when it draws its own error page, so the drawing
        // itself is what shows a failure; standard error names the file it complains of.
        QVERIFY2(m_plantUml.exitCode == 0 && m_plantUml.err.isEmpty(),
                 qPrintable(QStringLiteral("plantuml: exit %1\n%2")
                                .arg(m_plantUml.exitCode)
                                .arg(QString::fromUtf8(m_plantUml.err))));
        checkDrawing(Syntax::PlantUml, readAll(path(fileStem(row) + QStringLiteral(".svg"))),
                     m_records[std::size_t(row)].record);
    }

    void dot_data() { addRows(); }
    void dot() {
        QFETCH(int, row);
        const QString file = fileStem(row) + QStringLiteral(".dot");
        QVERIFY(writeAll(
            path(file),
            DiagramText::source(Syntax::Dot, m_records[std::size_t(row)].record).toUtf8()));
        const Run drawn =
            run(QStringLiteral(TESSALINE_DOT), {QStringLiteral("-Tsvg"), file}, m_dir.path());
        QVERIFY2(drawn.exitCode == 0 && drawn.err.isEmpty(), drawn.err.constData());
        checkDrawing(Syntax::Dot, drawn.out, m_records[std::size_t(row)].record);
    }
};

QTEST_GUILESS_MAIN(tst_TextRender)
#include "tst_textrender.moc"
