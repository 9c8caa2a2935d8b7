// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/CommandLine.h"

#include "app/EndSignals.h"
#include "app/Startup.h"
#include "diagram/DiagramCanvas.h"
#include "diagram/DiagramPopulation.h"
#include "output/DiagramExport.h"
#include "record/AnswersFile.h"
#include "shell/Translations.h"
#include "shell/Version.h"
#include "shell/WholeFile.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QTextStream>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>

namespace {

constexpr int exitUsage = 2;

struct Request {
    QString platform; // from Qt's -platform option
    QString file;
    QString exportTo; // empty: start the windows
    std::optional<DiagramExport::Format> format;
    QSize size;
};

void printLine(FILE* stream, const QString& line) {
    const QByteArray bytes = (line + u'\n').toLocal8Bit();
    std::fwrite(bytes.constData(), 1, bytes.size(), stream);
    std::fflush(stream);
}

// Control characters shown as \u escapes: a value, a key, a file name or a note that came from
// outside sends no sequence to the terminal, and one line of outcome stays one line. The marks
// that turn the direction of a line are shown so too, as they would make it read otherwise.
QString escapedControls(const QString& text) {
    QString shown;
    for (const char32_t c : QStringView(text).toUcs4()) {
        const bool control = QChar::category(c) == QChar::Other_Control || c == 0x2028 ||
                             c == 0x2029 || (c >= 0x202a && c <= 0x202e) ||
                             (c >= 0x2066 && c <= 0x2069);
        if (control)
            shown += QStringLiteral("\\u%1").arg(uint(c), 4, 16, QLatin1Char('0'));
        else
            shown += QChar::fromUcs4(c);
    }
    return shown;
}

// One line on standard error, whatever it holds.
void printProblem(const QString& line) {
    printLine(stderr, escapedControls(line));
}

QString programName() {
    return QStringLiteral("tessaline");
}

// Qt's own options, which every Qt program accepts and which the application object reads,
// and whether each takes a value.
struct QtOption {
    const char* name;
    bool value;
};
// clang-format off
constexpr QtOption qtOptions[] = {
    {"platform", true}, {"platformpluginpath", true}, {"platformtheme", true},
    {"plugin", true}, {"qwindowgeometry", true}, {"qwindowicon", true},
    {"qwindowtitle", true}, {"session", true}, {"display", true}, {"name", true},
    {"style", true}, {"stylesheet", true}, {"reverse", false}, {"widgetcount", false},
    {"nograb", false}, {"dograb", false}, {"sync", false},
};
// clang-format on

// Takes Qt's own options out of the arguments, in "-name value", "--name value" and
// "-name=value" forms, noting the platform one asks for.
QStringList withoutQtOptions(const QStringList& arguments, QString* platform) {
    QStringList rest;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        const QString name = QString(argument).remove(QRegularExpression(QStringLiteral("^--?")));
        const QtOption* found = nullptr;
        for (const QtOption& option : qtOptions) {
            if (i > 0 && argument.startsWith(u'-') &&
                (name == QLatin1String(option.name) ||
                 (option.value && name.startsWith(QLatin1String(option.name) + u'='))))
                found = &option;
        }
        if (!found) {
            rest.append(argument);
            continue;
        }
        QString value;
        if (name.contains(u'='))
            value = name.section(u'=', 1);
        else if (found->value && i + 1 < arguments.size())
            value = arguments.at(++i);
        if (found->name == std::string_view("platform"))
            *platform = value;
    }
    return rest;
}

// A short usage, for a command line the program does not understand.
int usageError(const QString& problem) {
    printProblem(programName() + QStringLiteral(": ") + problem);
    printLine(stderr, QStringLiteral("Usage: tessaline [FILE]\n"
                                     "       tessaline --export OUT [--format "
                                     "pdf|svg|png|mermaid|md|plantuml|dot] "
                                     "[--size WIDTHxHEIGHT] FILE\n"
                                     "Try 'tessaline --help' for more."));
    return exitUsage;
}

// Parses the command line; returns an exit code when the program has nothing more to do.
std::optional<int> parse(const QStringList& arguments, Request& request) {
    QCommandLineParser parser;
    // The command line's own lines (help, usage, errors) stay in English in every language:
    // scripts that run the export read them, and must not depend on the session's locale.
    parser.setApplicationDescription(
        QStringLiteral("Draws a system context diagram from the names you give it, page by "
                       "page, or renders the diagram of an answers file."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption exportOption(
        {QStringLiteral("e"), QStringLiteral("export")},
        QStringLiteral("Render the diagram of FILE to OUT (\"-\" for standard "
                       "output) without any display, and exit."),
        QStringLiteral("OUT"));
    const QCommandLineOption formatOption(
        {QStringLiteral("f"), QStringLiteral("format")},
        QStringLiteral("The format to export: pdf, svg or png, or the diagram's source for "
                       "another tool: mermaid (.mmd), md (Markdown holding a Mermaid "
                       "flowchart), plantuml (.puml) or dot (Graphviz, .dot or .gv). "
                       "Default: from OUT's extension."),
        QStringLiteral("FORMAT"));
    const QCommandLineOption sizeOption(
        {QStringLiteral("s"), QStringLiteral("size")},
        QStringLiteral("The size of an exported PNG in pixels (default: twice "
                       "the diagram's size on the screen)."),
        QStringLiteral("WIDTHxHEIGHT"));
    parser.addOption(exportOption);
    parser.addOption(formatOption);
    parser.addOption(sizeOption);
    parser.addPositionalArgument(
        QStringLiteral("FILE"),
        QStringLiteral("An answers file (.tessaline) to open; with --export, \"-\" "
                       "reads it from standard input."),
        QStringLiteral("[FILE]"));

    if (!parser.parse(withoutQtOptions(arguments, &request.platform)))
        return usageError(parser.errorText());
    if (parser.isSet(help)) {
        printLine(stdout, parser.helpText().trimmed());
        return 0;
    }
    if (parser.isSet(version)) {
        printLine(stdout, programName() + u' ' + QCoreApplication::applicationVersion());
        return 0;
    }
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1)
        return usageError(QStringLiteral("one answers file at a time, not %1").arg(files.size()));
    request.file = files.value(0);
    request.exportTo = parser.value(exportOption);
    const bool exporting = parser.isSet(exportOption);
    if (!exporting && (parser.isSet(formatOption) || parser.isSet(sizeOption)))
        return usageError(QStringLiteral("--format and --size go with --export"));
    if (!exporting && request.file == u"-")
        return usageError(QStringLiteral("standard input (\"-\") goes with --export; the "
                                         "windows open a named file"));
    if (!exporting)
        return std::nullopt;
    if (request.exportTo.isEmpty())
        return usageError(QStringLiteral("--export needs a file name, or \"-\""));
    if (request.file.isEmpty())
        return usageError(QStringLiteral("--export needs an answers file to render"));
    if (parser.isSet(formatOption)) {
        request.format = DiagramExport::formatNamed(parser.value(formatOption));
        if (!request.format)
            return usageError(QStringLiteral("unknown format \"%1\"; use pdf, svg, png, "
                                             "mermaid, md, plantuml or dot")
                                  .arg(parser.value(formatOption)));
    } else {
        request.format = DiagramExport::formatOfPath(request.exportTo);
        if (!request.format)
            return usageError(QStringLiteral("cannot tell the format of \"%1\" from its name; "
                                             "end it in .pdf, .svg, .png, .mmd, .md, .puml, "
                                             ".dot or .gv, or give --format")
                                  .arg(request.exportTo));
    }
    if (parser.isSet(sizeOption)) {
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral("^([0-9]{1,5})[xX]([0-9]{1,5})$"))
                .match(parser.value(sizeOption));
        constexpr int largest = 8192;
        const int width = m.hasMatch() ? m.captured(1).toInt() : 0;
        const int height = m.hasMatch() ? m.captured(2).toInt() : 0;
        if (width < 1 || height < 1 || width > largest || height > largest)
            return usageError(QStringLiteral("--size is WIDTHxHEIGHT in pixels, each 1 to %1, "
                                             "not \"%2\"")
                                  .arg(largest)
                                  .arg(parser.value(sizeOption)));
        if (*request.format != DiagramExport::Format::Png)
            return usageError(QStringLiteral("--size goes with PNG only"));
        request.size = QSize(width, height);
    }
    return std::nullopt;
}

// The answers file and the output by the names the user gave, "-" by what it stands for.
QString inputName(const QString& file) {
    return file == u"-" ? QStringLiteral("standard input") : file;
}

QString outputName(const QString& file) {
    return file == u"-" ? QStringLiteral("standard output") : file;
}

// The problem in one line: which file, and what is wrong with it.
int failure(const QString& name, const QString& problem) {
    printProblem(QStringLiteral("%1: %2: %3.").arg(programName(), name, problem));
    return 1;
}

// An export's standard error holds its one line of outcome; Qt's notes about the session it
// runs in (no runtime folder, no window system) are no concern of a render.
void keepOnlyErrors(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg)
        printProblem(message);
}

int exportDiagram(QGuiApplication& app, const Request& request) {
    const bool fromInput = request.file == u"-";
    if (!fromInput && request.exportTo != u"-" &&
        WholeFile::sameFile(request.exportTo, request.file))
        return failure(request.exportTo, QStringLiteral("it is the answers file to be drawn, "
                                                        "which the export would overwrite"));
    const AnswersFile::ReadResult answers =
        fromInput ? AnswersFile::readStandardInput() : AnswersFile::read(request.file);
    if (!answers.record)
        return failure(inputName(request.file), answers.problem);
    if (const RecordField* missing = AnswersFile::firstMissingField(*answers.record))
        return failure(inputName(request.file),
                       QStringLiteral("the diagram needs \"%1\", which is empty")
                           .arg(QLatin1String(missing->name)));
    // The drawing is the diagram window's own, filled by the window's own code from the
    // record, with no window. Its fixed captions are in the session's language, as the window
    // draws them, in a picture and in a text format alike; the lines this program prints are
    // not.
    Translations::install(app, QLocale::system());
    QByteArray bytes;
    if (DiagramExport::isText(*request.format)) {
        bytes = DiagramExport::renderText(*request.format, *answers.record);
    } else {
        const TemplateRecord& record = *answers.record;
        bytes = DiagramExport::render(
            *request.format, DiagramCanvas::frame().size(), record.SystemName,
            [&record](QPainter& painter) { paintRecordDiagram(painter, record); }, request.size);
    }
    Translations::remove(app);
    if (bytes.isEmpty())
        return failure(outputName(request.exportTo),
                       QStringLiteral("the diagram could not be drawn"));
    // A named pipe waits for its reader, as the shell's own redirection would.
    const QString problem =
        DiagramExport::writeFile(request.exportTo, bytes, WholeFile::PipeReader::Wait);
    if (!problem.isEmpty())
        return failure(outputName(request.exportTo), problem);
    return 0;
}

// Which variable the windows would need and lack, or an empty text. A platform named in the
// environment is the user's own choice and is left to Qt.
QString missingDisplay(const QString& platformOption) {
    const QString platform =
        platformOption.isEmpty() ? qEnvironmentVariable("QT_QPA_PLATFORM") : platformOption;
    const bool x11 = !qEnvironmentVariableIsEmpty("DISPLAY");
    const bool wayland = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    if (platform.isEmpty() && !x11 && !wayland)
        return QStringLiteral("neither DISPLAY nor WAYLAND_DISPLAY is set");
    if (platform.startsWith(u"xcb") && !x11)
        return QStringLiteral("DISPLAY is not set");
    return QString();
}

// While the application object connects to the window system: when it cannot, Qt's advice is
// to reinstall the program, and it aborts. The user is told instead which display could not
// be reached, in one line, and the program ends with status 1.
void reportUnreachableDisplay(QtMsgType type, const QMessageLogContext& context,
                              const QString& message) {
    if (type == QtFatalMsg) {
        printProblem(QStringLiteral("%1: cannot show the windows: the window system could "
                                    "not be reached (DISPLAY is \"%2\", WAYLAND_DISPLAY "
                                    "is \"%3\").")
                         .arg(programName(), qEnvironmentVariable("DISPLAY"),
                              qEnvironmentVariable("WAYLAND_DISPLAY")));
        std::_Exit(1);
    }
    // Qt's notes on the way to that end say the same at length.
    if (QLatin1String(context.category ? context.category : "").startsWith(QLatin1String("qt.qpa")))
        return;
    printProblem(message);
}

} // namespace

namespace CommandLine {

int run(int argc, char* argv[]) {
    // A limit on the size of files (ulimit -f) then ends a write with an error that is
    // reported, rather than the program itself halfway through the write.
    std::signal(SIGXFSZ, SIG_IGN);
    Request request;
    {
        // The parser needs the application's name and version, and no display.
        QCoreApplication core(argc, argv);
        core.setApplicationName(QStringLiteral("Tessaline"));
        core.setApplicationVersion(QStringLiteral(TESSALINE_VERSION));
        if (const std::optional<int> done = parse(core.arguments(), request))
            return *done;
    }
    if (!request.exportTo.isEmpty()) {
        // Rendering needs fonts but no screen: the offscreen platform has both ways covered.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qInstallMessageHandler(keepOnlyErrors);
        // Qt's own options are left out too: a -platform option would win over offscreen.
        int bareCount = 1;
        // No widget is made: a drawing needs fonts and painting, which come without Qt's
        // widgets and their style.
        QGuiApplication app(bareCount, argv);
        app.setApplicationName(QStringLiteral("Tessaline"));
        app.setApplicationVersion(QStringLiteral(TESSALINE_VERSION));
        return exportDiagram(app, request);
    }
    if (const QString missing = missingDisplay(request.platform); !missing.isEmpty()) {
        printProblem(QStringLiteral("%1: cannot show the windows: %2 (no display; "
                                    "--export renders a diagram without one).")
                         .arg(programName(), missing));
        return 1;
    }
    // Before the application object starts the threads that would otherwise take them.
    EndSignals::holdBack();
    qInstallMessageHandler(reportUnreachableDisplay);
    QApplication app(argc, argv);
    qInstallMessageHandler(nullptr);
    return Startup::run(app, {}, request.file);
}

} // namespace CommandLine
