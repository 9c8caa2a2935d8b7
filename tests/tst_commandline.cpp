// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "diagram/DiagramCanvas.h"
#include "diagram/DiagramPopulation.h"
#include "output/DiagramExport.h"
#include "output/PageLayout.h"
#include "output/PrintSpooler.h"
#include "record/AnswersFile.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Names of every kind of script the diagram's fonts cover, and one of each field.
TemplateRecord fullRecord(const QString& inputCount, const QString& outputCount) {
    // The counts come in as text because the record keeps them that way. Rows beyond a count are
    // left empty: fullRecord("4", "6") sets 4 input and 6 output rows of two names each, so with
    // the three names above the rows it holds 23 names in all.
    TemplateRecord r;
    r.SystemName = QStringLiteral("Фабрика Ωμέγα");
    r.InterfaceName = QStringLiteral("Operator Desk");
    r.MaintName = QStringLiteral("Self Test");
    r.InputCount = inputCount;
    r.OutputCount = outputCount;
    // toInt() gives 0 for text that is no number, so such a count fills no rows. Rows are numbered
    // from 1, as rowMember() takes them.
    for (int k = 1; k <= inputCount.toInt(); ++k) {
        // rowMember() gives a pointer to the member for one row, so the loop reaches each numbered
        // field without naming it. The row's number goes into its text, so a name found in an
        // export can be traced to one row: "Sensor3" belongs to the third input row only.
        r.*rowMember(WindowName::frmQA2, FieldKind::Entity, k) = QStringLiteral("Sensor%1").arg(k);
        r.*rowMember(WindowName::frmQA2, FieldKind::DataFlow, k) =
            QStringLiteral("Reading%1").arg(k);
    }
    // Output rows use frmQA3 where the input rows use frmQA2, and other words, "Valve" and
    // "Setting", so a name drawn on the wrong side would still be told apart when a test fails.
    for (int k = 1; k <= outputCount.toInt(); ++k) {
        r.*rowMember(WindowName::frmQA3, FieldKind::Entity, k) = QStringLiteral("Valve%1").arg(k);
        r.*rowMember(WindowName::frmQA3, FieldKind::DataFlow, k) =
            QStringLiteral("Setting%1").arg(k);
    }
    return r;
}

// Every name the record puts on the diagram, one word each but the system's.
QStringList shownNames(const TemplateRecord& r) {
    QStringList names;
    // Walking recordFields() rather than a list kept here lets the export tests look for a newly
    // added name field without a change to this function.
    for (const RecordField& field : recordFields()) {
        // Counts are numbers, not names, and are left out. An empty field must be left out too:
        // QString::contains() is true for an empty string, so an empty name would count as found
        // in any output.
        if (field.kind != FieldKind::Count && !(r.*field.member).isEmpty())
            names.append(r.*field.member);
    }
    return names;
}

// What one run of the program left behind. An exitCode of -1 means that it did not start, crashed
// or ran out of time, and matches none of the codes 0, 1 and 2 that the rows expect. `out` stays
// raw bytes because an export on standard output may be a PDF, while `err` is decoded text.
struct Run {
    int exitCode = -1;
    QByteArray out;
    QString err;
};

// The program as a user's script runs it: no display of any kind in its environment, and
// `input` on its standard input. A run that does not end within `timeoutMs` fails the row.
Run runProgram(const QStringList& arguments, const QString& folder,
               const QStringList& extraEnvironment = {}, const QByteArray& input = {},
               const QStringList& prefix = {}, int timeoutMs = 60000) {
    // The test's own environment is the base, the display variables are taken out of it, and only
    // then are the row's entries added. In that order a row can put a display back, as
    // "DISPLAY=:4711" does.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QLatin1String(name));
    // Only the first '=' divides name from value; section(u'=', 1) takes all that follows, further
    // '=' included. An entry such as "LANGUAGE=" sets the variable to an empty value, which hides
    // one inherited from the tester's session.
    for (const QString& entry : extraEnvironment)
        env.insert(entry.section(u'=', 0, 0), entry.section(u'=', 1));
    QProcess process;
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(folder);
    // With a prefix, the prefix's first entry is the command that starts and the program becomes
    // one of its arguments, as in "setpriv --reuid=65534 ... program --export ...". Without one
    // the program itself is the first entry.
    QStringList command = prefix;
    command << QStringLiteral(TESSALINE_PROGRAM) << arguments;
    // start() takes its argument list by const reference, so it reads the list after takeFirst()
    // has removed the command, whichever of the two arguments is evaluated first.
    process.start(command.takeFirst(), command);
    process.write(input);
    // Closing the channel gives the program the end of its input once the written bytes are
    // through. Without it a run that reads "-" would wait for more until the timeout; with empty
    // input it sees the end at byte 0.
    process.closeWriteChannel();
    Run run;
    // waitForFinished() is also false when the program could not be started, so that case ends
    // here too. The process is killed and waited for, so that none outlives its row. `out` and
    // `err` come back empty whatever was written, which leaves the exit code as the sign of what
    // happened.
    if (!process.waitForFinished(timeoutMs) || process.exitStatus() != QProcess::NormalExit) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    run.exitCode = process.exitCode();
    run.out = process.readAllStandardOutput();
    run.err = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

// The "-" makes pdftotext write to its standard output. With `withBoxes` the result is markup that
// gives the page's size and a box for each word instead of plain text. When pdftotext cannot run
// the result is empty, so a caller has to look for something that must be there before it checks
// that something is absent.
QString pdfText(const QString& path, bool withBoxes = false) {
    QProcess p;
    QStringList args{path, QStringLiteral("-")};
    if (withBoxes)
        args.prepend(QStringLiteral("-bbox"));
    p.start(QStringLiteral("pdftotext"), args);
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The text of every <text> element, parsed as XML.
QStringList svgTexts(const QByteArray& svg, QString* error) {
    // `error` is written only when parsing fails, so callers pass an empty string and test whether
    // it is still empty. The texts read before the failure are returned all the same. The loop
    // also ends on malformed input, because atEnd() is true once the reader has an error.
    QXmlStreamReader xml(svg);
    QStringList texts;
    while (!xml.atEnd()) {
        // IncludeChildElements gathers the text of nested elements into one entry; the default
        // behaviour would raise an error on the first child. The call reads on to the matching end
        // tag, so a nested element is not met again by the loop.
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"text")
            texts.append(xml.readElementText(QXmlStreamReader::IncludeChildElements));
    }
    if (xml.hasError())
        *error = xml.errorString();
    return texts;
}

// The name of every element of an SVG, and the texts of its titles; no names when it does not
// parse.
std::pair<QStringList, QStringList> svgElements(const QByteArray& svg) {
    // Both lists are needed to tell a name kept as text from one that became markup. If
    // "</title><script>" were written unescaped, the title would end early and "script" would turn
    // up among the elements.
    QXmlStreamReader xml(svg);
    QStringList elements;
    QStringList titles;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        elements.append(xml.name().toString());
        if (xml.name() == u"title")
            titles.append(xml.readElementText(QXmlStreamReader::IncludeChildElements));
    }
    // A parse error anywhere discards what was read before it. A document that parses has at least
    // its root element, so an empty list of names can only mean that it did not parse.
    if (xml.hasError())
        return {};
    return {elements, titles};
}

// Whether every word of `name` is one of the words of the texts: a caption broken over two
// lines, or one of several scripts, is drawn as several texts.
bool wordsShown(const QString& name, const QStringList& texts) {
    // Joining all texts and splitting them again compares whole words, so "Sensor1" is not found
    // in "Sensor12". "Operator Desk" passes when drawn as the two texts "Operator" and "Desk". The
    // words' order and neighbourhood are not compared, and a name without words counts as shown.
    const QStringList shown = texts.join(u' ').split(u' ', Qt::SkipEmptyParts);
    for (const QString& word : name.split(u' ', Qt::SkipEmptyParts)) {
        if (!shown.contains(word))
            return false;
    }
    return true;
}

// The environment of a user whose desktop session is in `language`, in the region of `locale`.
QStringList session(const char* language, const char* locale) {
    // All three variables are set because each can outrank another: LC_ALL goes before LANG, and
    // LANGUAGE, a list of preferred languages, before both for translated messages. A value left
    // over from the tester's own session would otherwise choose the language.
    return {QStringLiteral("LANGUAGE=") + QLatin1String(language),
            QStringLiteral("LANG=%1.UTF-8").arg(QLatin1String(locale)),
            QStringLiteral("LC_ALL=%1.UTF-8").arg(QLatin1String(locale))};
}

QStringList germanSession() {
    return session("de", "de_DE");
}

// QVERIFY returns from the function it stands in, so this one has to return void, and a failure
// here is recorded while the calling test goes on. WriteOnly empties a file that exists already.
// The bytes are on disk when the function returns, because `file` is closed as it goes out of
// scope, so a program started next can read them.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

// Each test starts the real program as a separate process and judges it by its exit code, its two
// output streams and the files it leaves. The fixtures that initTestCase() writes to m_dir are
// shared, and m_dir is the working directory of those runs, so messages show bare file names.
// Tests that make pipes, links or special answers files use a temporary folder of their own.
class tst_CommandLine : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    // The test process has another working directory than the program it starts, so a file that a
    // row names as "d.pdf" has to be opened here under its full path.
    QString path(const QString& name) const { return m_dir.filePath(name); }

private slots:
    // Runs once before the other slots. If it fails, QTest skips the tests, since each shared
    // fixture would be in doubt.
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        writeFile(path(QStringLiteral("good.tessaline")),
                  AnswersFile::toJson(fullRecord("4", "6")));
        // Starting from a complete record gives each bad file exactly one thing wrong, so the
        // message a row expects cannot come from another problem.
        TemplateRecord bad = fullRecord("1", "1");
        // The count is changed in the JSON text, not in the record. The pattern has to match
        // toJson()'s spacing to the character; if that changed, nothing would be replaced, the
        // file would stay valid and the "bad count" rows would fail.
        writeFile(
            path(QStringLiteral("count7.tessaline")),
            AnswersFile::toJson(bad).replace("\"InputCount\": \"1\"", "\"InputCount\": \"7\""));
        // `bad` still has its count of "1", because only the JSON made from it was altered. This
        // second file therefore lacks nothing but MaintName.
        bad.MaintName.clear();
        writeFile(path(QStringLiteral("incomplete.tessaline")), AnswersFile::toJson(bad));
        // A folder whose name ends in a known suffix. It serves twice: as an output whose format
        // is recognised but which cannot be written, and as an answers file that cannot be read.
        QVERIFY(QDir(m_dir.path()).mkdir(QStringLiteral("folder.pdf")));
    }

    // Runs that print and end: help, version, every kind of command line the program refuses,
    // and every kind of answers file or output it cannot use. A failure is one line naming
    // the file and the problem, and leaves no file behind.
    void failuresAndInformation_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("environment");
        // The rows keep to one scheme: 0 with nothing on standard error, 1 with one line when a
        // file or the display cannot be used, and 2 with four lines when the command line itself
        // is refused.
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("stdoutHas");
        QTest::addColumn<QString>("stderrPattern"); // the whole of stderr; empty: nothing
        QTest::addColumn<int>("stderrLines");
        const QStringList none;
        const QStringList german = germanSession();
        // (?s) lets the dot match line feeds, so one pattern spans the message, the usage and the
        // closing hint at --help. Such a pattern would accept any number of lines, which is why
        // stderrLines fixes them at four.
        const QString usage = QStringLiteral("(?s)^tessaline: .+\nUsage: tessaline.*--help.*\n$");
        // clang-format off
        QTest::newRow("--help") << QStringList{"--help"} << none << 0 << "--export <OUT>" << "" << 0;
        QTest::newRow("-h") << QStringList{"-h"} << none << 0 << "--format <FORMAT>" << "" << 0;
        QTest::newRow("--version") << QStringList{"--version"} << none << 0 << "tessaline 1.0.0\n" << "" << 0;
        QTest::newRow("unknown option") << QStringList{"--colour"} << none << 2 << "" << usage << 4;
        // --format only has a meaning for an export, so it is refused without --export even though
        // its value and the answers file are both good.
        QTest::newRow("--format alone") << QStringList{"--format", "pdf", "good.tessaline"} << none << 2 << "" << usage << 4;
        QTest::newRow("unknown format") << QStringList{"--export", "x.pdf", "--format", "bmp", "good.tessaline"} << none << 2 << "" << usage << 4;
        // The format comes from the output's suffix unless --format names it. The suffix "txt"
        // stands for none, so the same name is accepted only with a --format, as a row of
        // exports_data() shows.
        QTest::newRow("format not in the name") << QStringList{"--export", "x.txt", "good.tessaline"} << none << 2 << "" << usage << 4;
        // --size goes with PNG alone: here a text format refuses it, further down PDF does, and
        // "800x600" is taken for a PNG in exports_data().
        QTest::newRow("--size with Mermaid") << QStringList{"--export", "x.mmd", "--size", "10x10", "good.tessaline"} << none << 2 << "" << usage << 4;
        // A suffix and a format's name are different things: "d.mmd" chooses Mermaid by its
        // suffix, but after --format the word has to be "mermaid".
        QTest::newRow("--format mmd is not a name") << QStringList{"--export", "x.txt", "--format", "mmd", "good.tessaline"} << none << 2 << "" << usage << 4;
        // The text formats need a complete record as much as the drawn ones do; the SVG row below
        // expects the same sentence.
        QTest::newRow("incomplete, as text") << QStringList{"--export", "x.dot", "incomplete.tessaline"} << none << 1 << "" << "^tessaline: incomplete.tessaline: the diagram needs \"MaintName\", which is empty\\.\n$" << 1;
        QTest::newRow("--size with PDF") << QStringList{"--export", "x.pdf", "--size", "10x10", "good.tessaline"} << none << 2 << "" << usage << 4;
        // Right in form but with a width of 0. The row after it has a value that is not of the
        // form width x height at all; both are refused as errors of the command line.
        QTest::newRow("--size 0x10") << QStringList{"--export", "x.png", "--size", "0x10", "good.tessaline"} << none << 2 << "" << usage << 4;
        QTest::newRow("--size in words") << QStringList{"--export", "x.png", "--size", "big", "good.tessaline"} << none << 2 << "" << usage << 4;
        QTest::newRow("--export with no file") << QStringList{"--export", "x.pdf"} << none << 2 << "" << usage << 4;
        QTest::newRow("two files") << QStringList{"good.tessaline", "count7.tessaline"} << none << 2 << "" << usage << 4;
        // "-" is accepted as the answers file only for an export. With windows to open it is
        // refused with code 2 before the missing display comes into play, which would have given
        // code 1.
        QTest::newRow("the windows from standard input") << QStringList{"-"} << none << 2 << "" << "(?s)^tessaline: standard input \\(\"-\"\\) goes with --export.*\n$" << 4;
        // Without --export the program wants to open its windows, and runProgram() has taken the
        // display variables away. The outcome has to be one line and code 1, not an abort inside
        // Qt, which would show as an exit code of -1.
        QTest::newRow("no display") << QStringList{"good.tessaline"} << none << 1 << "" << "^tessaline: .*neither DISPLAY nor WAYLAND_DISPLAY is set.*\n$" << 1;
        QTest::newRow("no display, no file") << QStringList{} << none << 1 << "" << "^tessaline: .*neither DISPLAY nor WAYLAND_DISPLAY.*\n$" << 1;
        // The platform is chosen through the environment here and through Qt's -platform option
        // two rows below. Both have to lead to the message about DISPLAY alone, since xcb has no
        // use for WAYLAND_DISPLAY.
        QTest::newRow("xcb without DISPLAY") << QStringList{} << QStringList{"QT_QPA_PLATFORM=xcb"} << 1 << "" << "^tessaline: .*DISPLAY is not set.*\n$" << 1;
        // DISPLAY is set this time, but no server is expected at that number, so the message has
        // to tell "could not be reached" from "is not set" and show the value it tried.
        QTest::newRow("a display that is not there") << QStringList{} << QStringList{"DISPLAY=:4711"} << 1 << "" << "^tessaline: .*could not be reached \\(DISPLAY is \":4711\".*\n$" << 1;
        QTest::newRow("-platform xcb without DISPLAY") << QStringList{"-platform", "xcb"} << none << 1 << "" << "^tessaline: .*DISPLAY is not set.*\n$" << 1;
        // Options that belong to Qt must pass the program's own parser, which refuses an unknown
        // one such as --colour with code 2.
        QTest::newRow("Qt's options are Qt's") << QStringList{"-style=fusion", "--reverse", "--version"} << none << 0 << "tessaline 1.0.0\n" << "" << 0;
        QTest::newRow("bad count") << QStringList{"--export", "x.pdf", "count7.tessaline"} << none << 1 << "" << "^tessaline: count7.tessaline: the value of \"InputCount\" is \"7\".*\\.\n$" << 1;
        QTest::newRow("incomplete") << QStringList{"--export", "x.svg", "incomplete.tessaline"} << none << 1 << "" << "^tessaline: incomplete.tessaline: the diagram needs \"MaintName\", which is empty\\.\n$" << 1;
        QTest::newRow("no such file") << QStringList{"--export", "x.png", "gone.tessaline"} << none << 1 << "" << "^tessaline: gone.tessaline: there is no such file\\.\n$" << 1;
        QTest::newRow("answers file is a folder") << QStringList{"--export", "x.png", "folder.pdf"} << none << 1 << "" << "^tessaline: folder.pdf: it is a folder, not a file\\.\n$" << 1;
        QTest::newRow("output is a folder") << QStringList{"--export", "folder.pdf", "good.tessaline"} << none << 1 << "" << "^tessaline: folder.pdf: it is a folder\\.\n$" << 1;
        QTest::newRow("output folder missing") << QStringList{"--export", "gone/x.pdf", "good.tessaline"} << none << 1 << "" << "^tessaline: gone/x.pdf: the folder it goes in does not exist\\.\n$" << 1;
        // In a German session the expected texts are the same English ones as above: the session's
        // language changes the diagram's captions but not what the command line prints.
        QTest::newRow("--help, German session") << QStringList{"--help"} << german << 0 << "Render the diagram of FILE to OUT" << "" << 0;
        QTest::newRow("unknown option, German session") << QStringList{"--colour"} << german << 2 << "" << usage << 4;
        QTest::newRow("bad count, German session") << QStringList{"--export", "x.pdf", "count7.tessaline"} << german << 1 << "" << "^tessaline: count7.tessaline: the value of \"InputCount\" is \"7\", but a count.*\\.\n$" << 1;
        QTest::newRow("no such file, German session") << QStringList{"--export", "x.png", "gone.tessaline"} << german << 1 << "" << "^tessaline: gone.tessaline: there is no such file\\.\n$" << 1;
        QTest::newRow("output is a folder, German session") << QStringList{"--export", "folder.pdf", "good.tessaline"} << german << 1 << "" << "^tessaline: folder.pdf: it is a folder\\.\n$" << 1;
        // clang-format on
    }

    void failuresAndInformation() {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, environment);
        QFETCH(int, exitCode);
        QFETCH(QString, stdoutHas);
        QFETCH(QString, stderrPattern);
        QFETCH(int, stderrLines);
        // The listing is taken anew for each row, so files that other tests left in the shared
        // folder do not matter; only a difference made by this one run does.
        const QStringList before =
            QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        const Run run = runProgram(arguments, m_dir.path(), environment);
        QCOMPARE(run.exitCode, exitCode);
        // Rows that expect nothing here carry an empty string, which contains() always finds. For
        // failing runs the check further down demands that standard output is really empty.
        QVERIFY2(QString::fromUtf8(run.out).contains(stdoutHas), run.out.constData());
        // An empty pattern would match any text, so a row without one is compared with the empty
        // string instead.
        if (stderrPattern.isEmpty())
            QCOMPARE(run.err, QString());
        else
            QVERIFY2(QRegularExpression(stderrPattern).match(run.err).hasMatch(),
                     qPrintable(run.err));
        QCOMPARE(run.err.count(u'\n'), stderrLines);
        // Whatever a failing run has to say goes to standard error, so a script that pipes an
        // export onwards never receives part of a message as data.
        if (exitCode != 0)
            QCOMPARE(run.out, QByteArray());
        // This holds for the runs that succeed as well: help and version write no file either.
        // After a refused export it would show an output begun and left behind, or a temporary
        // file.
        QCOMPARE(QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    }

    void exports_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("output"); // "-": standard output
        QTest::addColumn<QString>("format");
        QTest::addColumn<QSize>("pngSize");
        // Taken from the same function that supplies the program's default size, so the PNG rows
        // follow a change of the frame. Rows of other formats carry an invalid QSize that
        // exports() does not read.
        const QSize twiceTheFrame = DiagramExport::defaultPngSize(DiagramCanvas::frame().size());
        // clang-format off
        QTest::newRow("pdf") << QStringList{"--export", "d.pdf", "good.tessaline"} << "d.pdf" << "pdf" << QSize();
        QTest::newRow("svg") << QStringList{"--export", "d.svg", "good.tessaline"} << "d.svg" << "svg" << QSize();
        QTest::newRow("png") << QStringList{"--export", "d.png", "good.tessaline"} << "d.png" << "png" << twiceTheFrame;
        // The suffix is matched without regard to case, and -e is the short form of --export.
        QTest::newRow("PNG, upper-case name") << QStringList{"-e", "D.PNG", "good.tessaline"} << "D.PNG" << "png" << twiceTheFrame;
        QTest::newRow("png of a size") << QStringList{"--export", "s.png", "--size", "800x600", "good.tessaline"} << "s.png" << "png" << QSize(800, 600);
        QTest::newRow("format over the name") << QStringList{"--export", "d.out", "--format", "svg", "good.tessaline"} << "d.out" << "svg" << QSize();
        QTest::newRow("svg to standard output") << QStringList{"--export", "-", "--format", "svg", "good.tessaline"} << "-" << "svg" << QSize();
        // The same -platform xcb that ends with code 1 when windows are asked for has to be
        // harmless here, as an export needs no display.
        QTest::newRow("export over -platform") << QStringList{"-platform", "xcb", "--export", "p.png", "good.tessaline"} << "p.png" << "png" << twiceTheFrame;
        QTest::newRow("pdf to standard output") << QStringList{"--export", "-", "-f", "PDF", "good.tessaline"} << "-" << "pdf" << QSize();
        // This column holds the format's name, not the file's suffix, because exports() looks it
        // up with formatNamed(): "mmd" becomes "mermaid", "puml" becomes "plantuml" and "gv"
        // becomes "dot".
        QTest::newRow("mmd") << QStringList{"--export", "d.mmd", "good.tessaline"} << "d.mmd" << "mermaid" << QSize();
        QTest::newRow("md") << QStringList{"--export", "README.md", "good.tessaline"} << "README.md" << "md" << QSize();
        QTest::newRow("puml") << QStringList{"--export", "d.puml", "good.tessaline"} << "d.puml" << "plantuml" << QSize();
        QTest::newRow("gv") << QStringList{"--export", "d.gv", "good.tessaline"} << "d.gv" << "dot" << QSize();
        QTest::newRow("mermaid to standard output") << QStringList{"--export", "-", "--format", "mermaid", "good.tessaline"} << "-" << "mermaid" << QSize();
        QTest::newRow("plantuml over the name") << QStringList{"--export", "d.txt", "-f", "PlantUML", "good.tessaline"} << "d.txt" << "plantuml" << QSize();
        QTest::newRow("dot to standard output") << QStringList{"-e", "-", "-f", "dot", "good.tessaline"} << "-" << "dot" << QSize();
        // clang-format on
    }

    void exports() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, output);
        QFETCH(QString, format);
        QFETCH(QSize, pngSize);
        const Run run = runProgram(arguments, m_dir.path());
        // Standard error is compared before the exit code so that a failing row reports the
        // program's own message and not just a number.
        QCOMPARE(run.err, QString());
        QCOMPARE(run.exitCode, 0);
        QByteArray bytes = run.out;
        // An export to a file must leave standard output empty. From here on `bytes` is the export
        // wherever it went, so both kinds of row pass through the same checks.
        if (output != u"-") {
            QCOMPARE(run.out, QByteArray());
            QFile file(path(output));
            QVERIFY(file.open(QIODevice::ReadOnly));
            bytes = file.readAll();
        }
        const QStringList names = shownNames(fullRecord("4", "6"));
        // The result of the lookup is dereferenced at once, so each row's format has to be a name
        // that formatNamed() knows.
        if (const auto textFormat = DiagramExport::formatNamed(format);
            DiagramExport::isText(*textFormat)) {
            // The same source as the window's export of the same record, in UTF-8.
            QCOMPARE(bytes, DiagramExport::renderText(*textFormat, fullRecord("4", "6")));
        } else if (format == u"pdf") {
            QVERIFY(bytes.startsWith("%PDF-"));
            // The bytes are written out again under a name of the test's own, because pdftotext
            // reads a file and a PDF sent to standard output has none.
            const QString pdf = path(QStringLiteral("read.pdf"));
            writeFile(pdf, bytes);
            const QString text = pdfText(pdf);
            for (const QString& name : names)
                QVERIFY2(text.contains(name),
                         qPrintable(name + QStringLiteral(" not in\n") + text));
            // One page.
            QCOMPARE(text.count(u'\f'), 1);
        } else if (format == u"svg") {
            QString error;
            const QStringList texts = svgTexts(bytes, &error);
            QVERIFY2(error.isEmpty(), qPrintable(error));
            // Words are compared here, not whole names as for the PDF: pdftotext puts a line of
            // text together again, while the SVG may hold one caption as several <text> elements.
            for (const QString& name : names)
                QVERIFY2(wordsShown(name, texts),
                         qPrintable(name + QStringLiteral(" not in ") + texts.join(u'|')));
        } else {
            // Naming the format keeps Qt from accepting another kind of image. Bytes that are no
            // PNG give a null image, whose size of 0 x 0 then fails the comparison.
            const QImage image = QImage::fromData(bytes, "PNG");
            QCOMPARE(image.size(), pngSize);
            // The drawing lies on opaque white, which reaches every edge.
            for (const QPoint& edge : {QPoint(image.width() / 2, 2), QPoint(2, image.height() / 2),
                                       QPoint(image.width() - 3, image.height() / 2),
                                       QPoint(image.width() / 2, image.height() - 3)})
                QCOMPARE(QColor(image.pixel(edge)), QColor(Qt::white));
        }
    }

    // The export draws the diagram's fixed captions in the session's language, as the window
    // does; the names from the answers file stay as they were typed.
    void exportFollowsTheSessionsLanguage_data() {
        QTest::addColumn<QStringList>("environment");
        // Used as the output's suffix, as in "language.mmd", and so not the same as the format
        // column of exports_data(), which holds names such as "mermaid".
        QTest::addColumn<QString>("format");
        QTest::addColumn<QStringList>("captions");
        // Captions in the wrong language, which must be missing. Translated rows list the English
        // ones, so a caption that fell back to English is noticed; rows that expect English list
        // the German ones.
        QTest::addColumn<QStringList>("notCaptions");
        const QStringList english{"Input Processing", "Output Processing", "Diagnostic Data"};
        const QStringList german{"Eingabeverarbeitung", "Ausgabeverarbeitung", "Diagnosedaten"};
        // LANGUAGE is set to empty rather than left out, since a value inherited from the tester's
        // session would still count.
        const QStringList plain{"LANGUAGE=", "LANG=C.UTF-8", "LC_ALL=C.UTF-8"};
        // A language without translations has to give a complete English diagram.
        const QStringList finnish{"LANGUAGE=fi", "LANG=fi_FI.UTF-8", "LC_ALL=fi_FI.UTF-8"};
        // clang-format off
        QTest::newRow("German, PDF") << germanSession() << "pdf" << german << english;
        QTest::newRow("German, SVG") << germanSession() << "svg" << german << english;
        QTest::newRow("French, PDF") << session("fr", "fr_FR") << "pdf" << QStringList{"Traitement d’entrée", "Traitement de sortie", "Diagnostics"} << english;
        QTest::newRow("Spanish, SVG") << session("es", "es_ES") << "svg" << QStringList{"Proceso de entrada", "Proceso de salida", "Diagnósticos"} << english;
        QTest::newRow("Brazilian Portuguese, PDF") << session("pt_BR", "pt_BR") << "pdf" << QStringList{"Processo de entrada", "Processo de saída", "Diagnósticos"} << english;
        QTest::newRow("Russian, PDF") << session("ru", "ru_RU") << "pdf" << QStringList{"Обработка ввода", "Обработка вывода", "Диагностика"} << english;
        QTest::newRow("Simplified Chinese, SVG") << session("zh_CN", "zh_CN") << "svg" << QStringList{"输入处理", "输出处理", "诊断数据"} << english;
        QTest::newRow("Japanese, PDF") << session("ja", "ja_JP") << "pdf" << QStringList{"入力処理", "出力処理", "診断データ"} << english;
        QTest::newRow("no language, PDF") << plain << "pdf" << english << german;
        QTest::newRow("Finnish, no catalogue") << finnish << "pdf" << english << german;
        QTest::newRow("German, Mermaid") << germanSession() << "mmd" << german << english;
        QTest::newRow("Japanese, DOT") << session("ja", "ja_JP") << "dot" << QStringList{"入力処理", "出力処理", "診断データ"} << english;
        QTest::newRow("no language, DOT") << plain << "dot" << english << german;
        // clang-format on
    }

    void exportFollowsTheSessionsLanguage() {
        QFETCH(QStringList, environment);
        QFETCH(QString, format);
        QFETCH(QStringList, captions);
        QFETCH(QStringList, notCaptions);
        // Rows of one format share one output file and each run replaces it. That the run ended
        // with code 0 is checked before the file is read, so a row does not judge the file of the
        // row before.
        const QString out = QStringLiteral("language.") + format;
        const Run run =
            runProgram({QStringLiteral("--export"), out, QStringLiteral("good.tessaline")},
                       m_dir.path(), environment);
        QCOMPARE(run.err, QString());
        QCOMPARE(run.exitCode, 0);
        QString text;
        // Each format is brought to plain text in its own way: a PDF through pdftotext, an SVG
        // through its <text> elements, and the diagram languages as they stand, being text
        // already.
        if (format == u"pdf") {
            text = pdfText(path(out));
        } else if (format != u"svg") {
            QFile file(path(out));
            QVERIFY(file.open(QIODevice::ReadOnly));
            text = QString::fromUtf8(file.readAll());
        } else {
            QFile file(path(out));
            QVERIFY(file.open(QIODevice::ReadOnly));
            QString error;
            // Joined with blanks, a caption drawn as the two neighbouring texts "Input" and
            // "Processing" reads "Input Processing" again and can be searched for as a whole.
            text = svgTexts(file.readAll(), &error).join(u' ');
            QVERIFY2(error.isEmpty(), qPrintable(error));
        }
        // What must be present is checked first. An empty text, as from a failed pdftotext, would
        // pass the check for absent captions that follows.
        for (const QString& caption : captions)
            QVERIFY2(text.contains(caption),
                     qPrintable(caption + QStringLiteral(" not in\n") + text));
        for (const QString& caption : notCaptions)
            QVERIFY2(!text.contains(caption), qPrintable(caption + QStringLiteral(" in\n") + text));
        // The names have to be the same in each language. For an SVG the joined text goes in as a
        // list of one, which wordsShown() splits into words again.
        for (const QString& name : shownNames(fullRecord("4", "6")))
            QVERIFY2(format == u"svg" ? wordsShown(name, {text}) : text.contains(name),
                     qPrintable(name + QStringLiteral(" not in\n") + text));
    }

    // SVG keeps any name as text, whatever fonts the machine has.
    void svgKeepsEveryScript() {
        TemplateRecord r = fullRecord("1", "1");
        // Two scripts, one of them written from right to left, with a blank between them. Each may
        // be drawn as a <text> of its own, so the name is looked up word by word.
        r.InputEntity1 = QStringLiteral("漢字 עברית");
        // The first character lies outside the Basic Multilingual Plane and takes two QChars, so a
        // writer that went by single QChars could tear it apart. The rest are characters that XML
        // has to escape; the parser turns them back, so the comparison is with the name as typed.
        r.OutputDataFlow1 = QString::fromUcs4(U"\U0001F600 <&>\"");
        writeFile(path(QStringLiteral("scripts.tessaline")), AnswersFile::toJson(r));
        const Run run =
            runProgram({QStringLiteral("--export"), QStringLiteral("-"), QStringLiteral("--format"),
                        QStringLiteral("svg"), QStringLiteral("scripts.tessaline")},
                       m_dir.path());
        QCOMPARE(run.exitCode, 0);
        QString error;
        const QStringList texts = svgTexts(run.out, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY(wordsShown(r.InputEntity1, texts));
        QVERIFY(wordsShown(r.OutputDataFlow1, texts));
    }

    // An output that is not a regular file is written into and stays what it was; an output
    // that is the answers file itself is refused and the file kept.
    void outputsThatAreNoFiles_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("exitCode");
        // Compared as a whole, so an empty entry demands that nothing at all is printed.
        QTest::addColumn<QString>("stderr");
        // clang-format off
        QTest::newRow("/dev/null") << "null" << 0 << "";
        // Linux lets this device be opened but fails each write with "no space left", which tests
        // the error of writing without filling a disk.
        QTest::newRow("/dev/full") << "full" << 1 << "tessaline: /dev/full: the disk is full.\n";
        QTest::newRow("a pipe with its reader") << "pipe" << 0 << "";
        // Opening a pipe for writing waits until someone reads it, so the program has to wait for
        // its reader rather than give up or put a file in the pipe's place.
        QTest::newRow("a pipe whose reader comes later") << "pipe, reader later" << 0 << "";
        QTest::newRow("/dev/stdout") << "stdout" << 0 << "";
        QTest::newRow("the answers file") << "same" << 1 << "tessaline: same.tessaline: it is the answers file to be drawn, which the export would overwrite.\n";
        // The message names the output as it was given, link.svg, and not the file it leads to.
        QTest::newRow("the answers file through a link") << "link" << 1 << "tessaline: link.svg: it is the answers file to be drawn, which the export would overwrite.\n";
        // A hard link is a second name of the same file. There is no link to follow and the two
        // paths differ, so comparing paths would not reveal it.
        QTest::newRow("the answers file's other name") << "hard link" << 1 << "tessaline: hard.svg: it is the answers file to be drawn, which the export would overwrite.\n";
        // clang-format on
    }

    void outputsThatAreNoFiles() {
        QFETCH(QString, kind);
        QFETCH(int, exitCode);
        QFETCH(QString, stderr);
        QTemporaryDir dir;
        const QByteArray answers = AnswersFile::toJson(fullRecord("4", "6"));
        writeFile(dir.filePath(QStringLiteral("same.tessaline")), answers);
        // The same export through standard output gives the bytes that the pipe and /dev/stdout
        // rows must receive. The comparison is exact, so two exports of one record have to be
        // identical.
        const Run reference =
            runProgram({QStringLiteral("--export"), QStringLiteral("-"), QStringLiteral("-f"),
                        QStringLiteral("svg"), QStringLiteral("same.tessaline")},
                       dir.path());
        QCOMPARE(reference.exitCode, 0);
        // Right as it stands for "null" and "full"; the branches below replace it for the other
        // kinds.
        QString out = QStringLiteral("/dev/") + kind;
        QProcess reader;
        if (kind.startsWith(u"pipe")) {
            out = dir.filePath(QStringLiteral("out.fifo"));
            QCOMPARE(::mkfifo(QFile::encodeName(out).constData(), 0600), 0);
            // Only the plain pipe row gets its reader now. The other one starts its reader after
            // the folder has been listed, with a delay.
            if (kind == u"pipe")
                reader.start(QStringLiteral("cat"), {out});
        } else if (kind == u"stdout") {
            out = QStringLiteral("/dev/stdout");
        } else if (kind == u"same") {
            out = QStringLiteral("same.tessaline");
        } else if (kind == u"link") {
            out = QStringLiteral("link.svg");
            // The link's target is a relative name, which is resolved from the folder the link
            // lies in, so it leads to the answers file next to it.
            QVERIFY(QFile::link(QStringLiteral("same.tessaline"), dir.filePath(out)));
        } else if (kind == u"hard link") {
            out = QStringLiteral("hard.svg");
            // Both names are given in full because link() would take relative ones from the test's
            // own working directory, not from `dir`.
            QCOMPARE(::link(QFile::encodeName(dir.filePath(QStringLiteral("same.tessaline"))),
                            QFile::encodeName(dir.filePath(out))),
                     0);
        }
        // Listed after the pipe or link has been made, so that it is part of what must remain.
        // System is needed for QDir to list a pipe, and Hidden would show a temporary file whose
        // name begins with a dot.
        const QStringList before =
            QDir(dir.path())
                .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
        // The half second lets the program reach the pipe before anyone reads it. The path is
        // passed as $0, the first argument after the script, so it needs no quoting inside the
        // script, and exec puts cat in the shell's place so that the process waited for is the
        // reader itself.
        if (kind == u"pipe, reader later")
            reader.start(QStringLiteral("sh"),
                         {QStringLiteral("-c"), QStringLiteral("sleep 0.5; exec cat \"$0\""), out});
        QProcess program;
        program.setWorkingDirectory(dir.path());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        program.setProcessEnvironment(env);
        // Its standard output stays connected to this QProcess, so what the program writes to
        // /dev/stdout can be read from here at the end.
        program.start(QStringLiteral(TESSALINE_PROGRAM),
                      {QStringLiteral("--export"), out, QStringLiteral("-f"), QStringLiteral("svg"),
                       QStringLiteral("same.tessaline")});
        QVERIFY(program.waitForFinished(30000));
        QCOMPARE(QString::fromLocal8Bit(program.readAllStandardError()), stderr);
        QCOMPARE(program.exitCode(), exitCode);
        // Nothing was added and nothing removed: no temporary file stays behind, and the pipe or
        // link is still listed.
        QCOMPARE(
            QDir(dir.path())
                .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
            before);
        QFile input(dir.filePath(QStringLiteral("same.tessaline")));
        QVERIFY(input.open(QIODevice::ReadOnly));
        // Checked for each kind. In the refused rows it shows that the answers were not cut short
        // before the program noticed that the output was the same file.
        QVERIFY(input.readAll() == answers);
        struct stat status {};
        if (kind.startsWith(u"pipe")) {
            // cat ends when the last writer closes the pipe, so its end also shows that the
            // program closed it.
            QVERIFY(reader.waitForFinished(30000));
            QVERIFY(reader.readAllStandardOutput() == reference.out);
            // lstat() looks at the name itself and does not follow a link. An export that wrote a
            // new file and renamed it over the pipe would leave a regular file here.
            QCOMPARE(::lstat(QFile::encodeName(out).constData(), &status), 0);
            QVERIFY(S_ISFIFO(status.st_mode));
        } else if (kind == u"null") {
            // An ordinary user could not replace the device, but a test run as root could, so its
            // kind is checked as well.
            QCOMPARE(::lstat("/dev/null", &status), 0);
            QVERIFY(S_ISCHR(status.st_mode));
        } else if (kind == u"stdout") {
            QVERIFY(program.readAllStandardOutput() == reference.out);
        }
    }

    // An answers file that is no regular file is refused at once, by its kind, whatever waits
    // at the other end; "-" reads standard input.
    void inputsThatAreNoFiles_data() {
        // What has to be made before the run; empty where the file exists on the system already or
        // where the input is "-".
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("stderr");
        // clang-format off
        QTest::newRow("a pipe") << "pipe" << "in.fifo" << 1 << "tessaline: in.fifo: it is a pipe (FIFO), not a file.\n";
        // The device never ends, so a program that tried to read it to its end before judging it
        // would not come back.
        QTest::newRow("/dev/zero") << "" << "/dev/zero" << 1 << "tessaline: /dev/zero: it is a device, not a file.\n";
        // The same stream that "-" reads, but named as a path: QProcess connects standard input
        // through a pipe, and a pipe given by path is refused.
        QTest::newRow("/dev/stdin") << "" << "/dev/stdin" << 1 << "tessaline: /dev/stdin: it is a pipe (FIFO), not a file.\n";
        QTest::newRow("a loop of links") << "loop" << "loop.tessaline" << 1 << "tessaline: loop.tessaline: its name leads into a loop of symbolic links.\n";
        QTest::newRow("a link to nothing") << "dangling" << "dangling.tessaline" << 1 << "tessaline: dangling.tessaline: it is a symbolic link to a file that does not exist.\n";
        QTest::newRow("in a folder that cannot be read") << "locked" << "locked/good.tessaline" << 1 << "tessaline: locked/good.tessaline: a folder on its way cannot be read.\n";
        QTest::newRow("standard input") << "input" << "-" << 0 << "";
        QTest::newRow("standard input, empty") << "" << "-" << 1 << "tessaline: standard input: it is not valid JSON (the text ends where a value should be at byte 0).\n";
        // clang-format on
    }

    void inputsThatAreNoFiles() {
        QFETCH(QString, kind);
        QFETCH(QString, file);
        QFETCH(int, exitCode);
        QFETCH(QString, stderr);
        QTemporaryDir dir;
        // Others get the right to pass through the folder, which a temporary folder does not give
        // by itself. The "locked" row may run the program as another user, who has to get this far
        // to be stopped by the inner folder.
        QVERIFY(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                      QFileDevice::ExeOwner |
                                                      QFileDevice::ExeOther));
        const QByteArray answers = AnswersFile::toJson(fullRecord("2", "2"));
        QStringList prefix;
        if (kind == u"pipe") {
            // Nobody ever writes to this pipe, so a program that opened it for reading in the
            // ordinary way would wait until the timeout.
            QCOMPARE(::mkfifo(QFile::encodeName(dir.filePath(file)).constData(), 0600), 0);
        } else if (kind == u"loop") {
            // The link's target is its own name, the shortest loop there is.
            QVERIFY(QFile::link(file, dir.filePath(file)));
        } else if (kind == u"dangling") {
            QVERIFY(QFile::link(QStringLiteral("gone.tessaline"), dir.filePath(file)));
        } else if (kind == u"locked") {
            QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("locked")));
            // The answers are written while the folder is still open; the next step takes away all
            // permissions, after which its owner could not reach into it either.
            writeFile(dir.filePath(file), answers);
            QVERIFY(QFile::setPermissions(dir.filePath(QStringLiteral("locked")), {}));
            // The superuser looks into any folder: the program runs as another user.
            if (::geteuid() == 0) {
                if (QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty())
                    QSKIP("setpriv is not installed");
                // Real and effective ids are both changed, and --clear-groups drops root's further
                // groups, which could otherwise still open a way in.
                prefix =
                    QStringList{QStringLiteral("setpriv"), QStringLiteral("--reuid=65534"),
                                QStringLiteral("--regid=65534"), QStringLiteral("--clear-groups")};
            }
        }
        const QStringList arguments{QStringLiteral("--export"), QStringLiteral("out.svg"), file};
        // HOME points to the temporary folder, so the run does not depend on the tester's home or
        // on whether another user may read it. The limit of 20 seconds turns a program that waits
        // on a pipe or reads a device without end into a failed row.
        const Run run = runProgram(arguments, dir.path(), {QStringLiteral("HOME=") + dir.path()},
                                   kind == u"input" ? answers : QByteArray(), prefix, 20000);
        // Done before any comparison, since a failing QCOMPARE returns at once, and the temporary
        // folder can be removed only when its owner can enter `locked`. In the other rows there is
        // no such folder and the call has no effect.
        QFile::setPermissions(dir.filePath(QStringLiteral("locked")), QFileDevice::ReadOwner |
                                                                          QFileDevice::WriteOwner |
                                                                          QFileDevice::ExeOwner);
        QCOMPARE(run.err, stderr);
        QCOMPARE(run.exitCode, exitCode);
        // The output exists exactly when the run succeeded: a refused input must not leave an
        // empty or partial drawing.
        QCOMPARE(QFileInfo::exists(dir.filePath(QStringLiteral("out.svg"))), exitCode == 0);
    }

    // A name that holds markup or characters that XML forbids gives an SVG that every XML
    // parser reads, whose only markup is the drawing's own, and whose title is the name as
    // it is drawn; the PDF's title is the same text.
    void hostileNamesStayText_data() {
        QTest::addColumn<QString>("name");
        // The name as it is drawn, which differs from the name typed only where a character cannot
        // be shown as it is.
        QTest::addColumn<QString>("title");
        // clang-format off
        QTest::newRow("an ampersand") << "R&D Plant" << "R&D Plant";
        QTest::newRow("a less-than sign") << "A < B > C" << "A < B > C";
        QTest::newRow("a script") << "</title><script>alert()</script><title>" << "</title><script>alert()</script><title>";
        // The name holds the marks that end and begin CDATA sections and comments, so wrapping it
        // in CDATA instead of escaping it would not keep it text.
        QTest::newRow("a comment and CDATA end") << "]]><!-- x --><![CDATA[" << "]]><!-- x --><![CDATA[";
        // What looks like an entity is text that was typed. "&amp;" has to come back as these five
        // characters, so its ampersand must itself be escaped in the file.
        QTest::newRow("quotes and an entity") << "\"q\" 'a' &amp; &#27;" << "\"q\" 'a' &amp; &#27;";
        // Each control character becomes one blank: the escape leaves the blank at the start, and
        // the bell, next to a blank that was typed, makes the two before "Plant".
        QTest::newRow("a terminal's title sequence") << "\x1b]0;OWNED\x07 Plant" << " ]0;OWNED  Plant";
        // The length of 5 is given because the text holds a NUL, at which the string would
        // otherwise end after "A".
        QTest::newRow("NUL and a vertical tab") << QString::fromUtf16(u"A\0B\vC", 5) << "A B C";
        QTest::newRow("a line separator") << "Up\u2028Down" << "Up Down";
        // XML 1.0 forbids both characters even in escaped form, so each is replaced by U+FFFD.
        // U+FEFF in the next row is allowed and stays.
        QTest::newRow("U+FFFE and U+FFFF") << "x\ufffey\uffffz" << "x\ufffdy\ufffdz";
        QTest::newRow("U+FEFF") << "\ufeffPlant" << "\ufeffPlant";
        // clang-format on
    }

    void hostileNamesStayText() {
        QFETCH(QString, name);
        QFETCH(QString, title);
        QTemporaryDir dir;
        TemplateRecord record = fullRecord("1", "1");
        // The elements of the same drawing with an ordinary name are the measure for the hostile
        // one. The lambda sees `record` by reference but runs at once, before SystemName is
        // replaced below.
        const QStringList plainElements = [&] {
            writeFile(dir.filePath(QStringLiteral("plain.tessaline")), AnswersFile::toJson(record));
            const Run plain =
                runProgram({QStringLiteral("--export"), QStringLiteral("-"), QStringLiteral("-f"),
                            QStringLiteral("svg"), QStringLiteral("plain.tessaline")},
                           dir.path());
            return svgElements(plain.out).first;
        }();
        // Shows that the plain export worked. If it had failed the list would be empty, and the
        // loop below would blame the hostile name.
        QVERIFY(plainElements.contains(QStringLiteral("text")));
        record.SystemName = name;
        writeFile(dir.filePath(QStringLiteral("hostile.tessaline")), AnswersFile::toJson(record));
        const Run run = runProgram({QStringLiteral("--export"), QStringLiteral("hostile.svg"),
                                    QStringLiteral("hostile.tessaline")},
                                   dir.path());
        QCOMPARE(run.err, QString());
        QCOMPARE(run.exitCode, 0);
        QFile file(dir.filePath(QStringLiteral("hostile.svg")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const auto [elements, titles] = svgElements(file.readAll());
        QVERIFY2(!elements.isEmpty(), "the SVG does not parse");
        // The comparison is by kind of element, not by number, because a longer name may take more
        // <text> elements. A name that became markup, such as <script>, brings a kind the plain
        // drawing lacks.
        for (const QString& element : elements)
            QVERIFY2(plainElements.contains(element), qPrintable(element));
        // Exactly one title, with its escapes undone by the parser. A name that closed the title
        // and opened another would give two.
        QCOMPARE(titles, QStringList{title});

        // Stands after the checks made with Qt's parser, so those count on a machine without
        // xmllint too.
        if (QStandardPaths::findExecutable(QStringLiteral("xmllint")).isEmpty())
            QSKIP("xmllint is not installed (scripts/setup.sh installs it)");
        QProcess xmllint;
        // With --noout xmllint prints only its complaints, so a well-formed file leaves standard
        // error empty.
        xmllint.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), file.fileName()});
        QVERIFY(xmllint.waitForFinished(30000));
        QCOMPARE(QString::fromLocal8Bit(xmllint.readAllStandardError()), QString());
        QCOMPARE(xmllint.exitCode(), 0);

        const Run pdf = runProgram({QStringLiteral("--export"), QStringLiteral("hostile.pdf"),
                                    QStringLiteral("hostile.tessaline")},
                                   dir.path());
        QCOMPARE(pdf.exitCode, 0);
        QProcess pdfinfo;
        // pdfinfo is told to print UTF-8 because its output is decoded as such; names here hold
        // characters beyond ASCII, such as U+FFFD.
        pdfinfo.start(QStringLiteral("pdfinfo"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                                                  dir.filePath(QStringLiteral("hostile.pdf"))});
        QVERIFY(pdfinfo.waitForFinished(30000));
        const QString info = QString::fromUtf8(pdfinfo.readAllStandardOutput());
        // MultilineOption makes ^ and $ match at each line, so the title is picked out from among
        // pdfinfo's other lines.
        const QRegularExpressionMatch shown =
            QRegularExpression(QStringLiteral("^Title: *(.*)$"),
                               QRegularExpression::MultilineOption)
                .match(info);
        QVERIFY2(shown.hasMatch(), qPrintable(info));
        // The pattern swallows blanks after "Title:", so a leading blank of the title cannot be
        // compared and both sides are trimmed. Blanks inside still count: the terminal sequence's
        // title is compared as "]0;OWNED  Plant" with both of them.
        QCOMPARE(shown.captured(1).trimmed(), title.trimmed());
    }

    // A control character from outside (a value, a key, a file name, an option, the display's
    // name) reaches standard error as an escape: no terminal sequence passes, and the one line
    // of outcome stays one line.
    void controlCharactersReachNoTerminal_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<QByteArray>("file"); // written as bad.tessaline when not empty
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("lines");
        // Each row copies this text before it calls replace(), which changes its array in place.
        // The control characters are put in as JSON escapes, so the file itself is plain and they
        // come into being only when the program reads it.
        const QByteArray good = AnswersFile::toJson(fullRecord("1", "1"));
        const QStringList exportBad{"--export", "x.pdf", "bad.tessaline"};
        const QStringList none;
        // clang-format off
        QTest::newRow("a count") << exportBad << none << QByteArray(good).replace("\"InputCount\": \"1\"", "\"InputCount\": \"\\u001b]0;OWNED\\u0007\"") << "is \"\\u001b]0;OWNED\\u0007\", but a count" << 1;
        QTest::newRow("a key") << exportBad << none << QByteArray(good).replace("\"MaintName\"", "\"Maint\\nName\"") << "the key \"Maint\\u000aName\" is not a field" << 1;
        QTest::newRow("a C1 control in a value") << exportBad << none << QByteArray(good).replace("\"InputCount\": \"1\"", "\"InputCount\": \"\\u009b1\"") << "is \"\\u009b1\", but a count" << 1;
        // No such file is made; the name alone is the test. Beside the colour sequence and the
        // line feed it holds U+202E, which reverses the direction of the text after it and is a
        // format character, not a control character.
        QTest::newRow("a file name") << QStringList{"--export", "x.pdf", "bad\x1b[31m\nname\u202e.tessaline"} << none << QByteArray() << "bad\\u001b[31m\\u000aname\\u202e.tessaline: there is no such file." << 1;
        // An error of the command line, so four lines as in the other rows of that kind, with the
        // option escaped inside the message.
        QTest::newRow("an option") << QStringList{"--col\x1b[2Jour"} << none << QByteArray() << "'col\\u001b[2Jour'" << 4;
        QTest::newRow("the display") << QStringList{} << QStringList{"DISPLAY=\x1b]0;X\x07"} << QByteArray() << "(DISPLAY is \"\\u001b]0;X\\u0007\"" << 1;
        // clang-format on
    }

    void controlCharactersReachNoTerminal() {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, environment);
        QFETCH(QByteArray, file);
        QFETCH(QString, shown);
        QFETCH(int, lines);
        QTemporaryDir dir;
        if (!file.isEmpty())
            writeFile(dir.filePath(QStringLiteral("bad.tessaline")), file);
        const Run run = runProgram(arguments, dir.path(), environment);
        QVERIFY2(run.err.contains(shown), qPrintable(run.err));
        // A line feed let through from a key or a file name would raise this count above the row's
        // number.
        QCOMPARE(run.err.count(u'\n'), lines);
        QVERIFY(run.err.endsWith(u'\n'));
        // `shown` proves only that the expected escape is there; this loop proves that no raw
        // character is left anywhere else. Other_Control covers ESC, BEL and the C1 controls such
        // as U+009B, Other_Format the direction marks such as U+202E. Line feeds are exempt, as
        // their number is checked above.
        for (const QChar c : run.err) {
            if (c != u'\n')
                QVERIFY2(c.category() != QChar::Other_Control &&
                             c.category() != QChar::Other_Format,
                         qPrintable(QString::number(c.unicode(), 16)));
        }
    }

    // A failed export leaves a file already there as it was.
    void failedExportKeepsTheOldFile() {
        // The bad count is found only on reading the answers, so a program that opened its output
        // first would leave this file empty.
        writeFile(path(QStringLiteral("old.pdf")), "old");
        const Run run = runProgram({QStringLiteral("--export"), QStringLiteral("old.pdf"),
                                    QStringLiteral("count7.tessaline")},
                                   m_dir.path());
        QCOMPARE(run.exitCode, 1);
        QFile file(path(QStringLiteral("old.pdf")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("old"));
    }

    // The exported PDF and a printout on the same paper put every word in the same place.
    void exportedPdfIsThePrintedPage() {
        // The record that good.tessaline was written from. The test draws it twice, once through
        // the program's export and once in this process through QPrinter, and compares where the
        // words came to lie.
        const TemplateRecord record = fullRecord("4", "6");
        const Run run = runProgram({QStringLiteral("--export"), QStringLiteral("same.pdf"),
                                    QStringLiteral("good.tessaline")},
                                   m_dir.path());
        QCOMPARE(run.exitCode, 0);

        DiagramCanvas canvas(nullptr);
        populateDiagram(canvas.model(), record);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path(QStringLiteral("printed.pdf")));
        const QSizeF frame = DiagramCanvas::frame().size();
        // QPageSize() is Qt's invalid size, so no particular paper is asked for. The layout is set
        // before paintPage() begins, because a printer that is already painting may not take a new
        // one.
        printer.setPageLayout(PageLayout::pageFor(QPageSize(), frame));
        QVERIFY(PageLayout::paintPage(
            printer, printer.pageLayout(), frame, [&canvas](QPainter& p) { canvas.paintOutput(p); },
            PageLayout::Orientation::AsGiven));

        // pdftotext's word boxes, in points, rounded to a tenth.
        const auto words = [](const QString& bbox) {
            QStringList list;
            // Static, so the expression is compiled once for both calls. A match is either the
            // page, which fills groups 1 and 2, or a word, which fills 3 to 6 with its box and 7
            // with its text.
            static const QRegularExpression word(QStringLiteral(
                "<page width=\"([0-9.]+)\" height=\"([0-9.]+)\"|<word xMin=\"([0-9.]+)\" "
                "yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
            // The page's own entry goes into the list along with the words, so two PDFs on
            // different paper differ even where the words agree.
            for (const QRegularExpressionMatch& m : word.globalMatch(bbox)) {
                QStringList fields;
                for (int i = 1; i <= 7; ++i) {
                    // The groups of the alternative that did not match are empty and add nothing:
                    // a page gives two fields, a word up to five.
                    if (m.captured(i).isEmpty())
                        continue;
                    bool number = false;
                    const double value = m.captured(i).toDouble(&number);
                    // Rounding to one decimal hides differences too small to see: 100.04 and 99.98
                    // both become "100.0". A field that is no number, such as "Sensor1", is kept
                    // as it is.
                    fields.append(number ? QString::number(value, 'f', 1) : m.captured(i));
                }
                list.append(fields.join(u' '));
            }
            return list;
        };
        const QStringList exported = words(pdfText(path(QStringLiteral("same.pdf")), true));
        const QStringList printed = words(pdfText(path(QStringLiteral("printed.pdf")), true));
        // Two empty lists would be equal, as when pdftotext cannot run. The record's names alone
        // make 26 words, so a drawing with its names in place passes this limit.
        QVERIFY(exported.size() > 20);
        // The lists are compared in order, so the words must also have been drawn in the same
        // sequence.
        QCOMPARE(exported, printed);
    }
};

// QTEST_MAIN creates the application object that the canvas and the printer in this process need
// before any test runs. The .moc include after it is required because the class with Q_OBJECT is
// defined in this source file and not in a header.
QTEST_MAIN(tst_CommandLine)
#include "tst_commandline.moc"
