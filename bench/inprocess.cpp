// The figures measured inside one running program, each next to its baseline, on Qt's
// offscreen platform unless another is chosen. Registered in pairs, program first and
// baseline second, so that one run of this executable measures each pair back to back; the
// driver runs it again and again and takes the ratios pair by pair.
//
// --smoke runs every benchmark once, to show that the bench code still works.
#include "support/BenchSupport.h"

#include "shell/Form.h"
#include "shell/Startup.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <spawn.h>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace {

struct Fixture {
    Bench::Program program;
    QTemporaryDir files;
    QSize diagramSize;
    std::vector<QSize> walkSizes;
    QString dotFile;
};

void skip(benchmark::State& state, const QString& message) {
    std::printf("%s\n", qPrintable(message));
    state.SkipWithError(qPrintable(message));
}

// The diagram window filled from the record, painted, and unloaded again, as a submit on the
// last page and the diagram's Back do it.
void submitToDiagram(benchmark::State& state, Fixture& f, int count) {
    Forms& forms = f.program.forms();
    try {
        Bench::fillTemplate(count, count);
        Bench::showAndPaint(forms, WindowName::frmDiagram);
        Bench::requireDiagramBuilt(forms);
    } catch (const Bench::WindowNotBuilt& missing) {
        forms.UnloadAll();
        Bench::settle();
        skip(state, Bench::skippedMessage(missing));
        return;
    }
    forms.Unload(WindowName::frmDiagram);
    Bench::settle();
    for (auto _ : state) {
        Bench::fillTemplate(count, count);
        Bench::showAndPaint(forms, WindowName::frmDiagram);
        forms.Unload(WindowName::frmDiagram);
        Bench::settle();
    }
}

void emptyDiagramSizedWindow(benchmark::State& state, Fixture& f) {
    for (auto _ : state)
        Bench::showAndPaintEmptyWindow(f.diagramSize);
}

void wizardWalk(benchmark::State& state, Fixture& f) {
    Forms& forms = f.program.forms();
    for (auto _ : state) {
        try {
            Bench::showAndPaint(forms, WindowName::frmSplash2);
            Bench::walkFromSplash(forms, 6, 6);
            Bench::requireDiagramBuilt(forms);
        } catch (const Bench::WindowNotBuilt& missing) {
            forms.UnloadAll();
            Bench::settle();
            skip(state, Bench::skippedMessage(missing));
            break;
        }
        forms.UnloadAll();
        Bench::settle();
    }
}

// The floor of a walk: an empty window of each size the walk shows, shown and painted one
// after the other.
void emptyWindowsOfTheWalk(benchmark::State& state, Fixture& f) {
    for (auto _ : state)
        for (const QSize& size : f.walkSizes)
            Bench::showAndPaintEmptyWindow(size);
}

void diagramToPdf(benchmark::State& state, Fixture& f) {
    Forms& forms = f.program.forms();
    const QString pdf = f.files.filePath(QStringLiteral("diagram.pdf"));
    Form* diagram = nullptr;
    try {
        Bench::fillTemplate(6, 6);
        diagram = Bench::showAndPaint(forms, WindowName::frmDiagram);
        Bench::requireDiagramBuilt(forms);
    } catch (const Bench::WindowNotBuilt& missing) {
        forms.UnloadAll();
        Bench::settle();
        skip(state, Bench::skippedMessage(missing));
        return;
    }
    for (auto _ : state)
        Bench::printDiagramToPdf(*diagram, pdf);
    forms.Unload(WindowName::frmDiagram);
    Bench::settle();
    if (QFileInfo(pdf).size() <= 0)
        state.SkipWithError("the diagram's PDF file is empty");
}

void dotToPdf(benchmark::State& state, Fixture& f) {
    const QString dot = QStandardPaths::findExecutable(QStringLiteral("dot"));
    if (dot.isEmpty()) {
        skip(state, QStringLiteral("skipped: dot is not installed (make bench installs graphviz)"));
        return;
    }
    QList<QByteArray> words{QFile::encodeName(dot), QByteArrayLiteral("-Tpdf"),
                            QFile::encodeName(f.dotFile), QByteArrayLiteral("-o"),
                            QFile::encodeName(f.files.filePath(QStringLiteral("dot.pdf")))};
    std::vector<char*> args;
    for (QByteArray& word : words)
        args.push_back(word.data());
    args.push_back(nullptr);
    for (auto _ : state) {
        pid_t pid = 0;
        int status = 0;
        if (posix_spawn(&pid, args.front(), nullptr, nullptr, args.data(), environ) != 0 ||
            waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("dot -Tpdf failed");
            break;
        }
    }
}

void prepare(Fixture& f) {
    Forms& forms = f.program.forms();
    f.diagramSize = Bench::windowSize(forms, WindowName::frmDiagram);
    for (WindowName window : {WindowName::frmSplash2, WindowName::frmQA1, WindowName::frmQA2,
                              WindowName::frmQA3, WindowName::frmDiagram})
        f.walkSizes.push_back(Bench::windowSize(forms, window));
    f.dotFile = f.files.filePath(QStringLiteral("context.dot"));
    QFile file(f.dotFile);
    if (file.open(QIODevice::WriteOnly))
        file.write(Bench::contextDiagramDot(6, 6).toUtf8());
}

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    bool smoke = false;
    std::vector<char*> args;
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], "--smoke") == 0)
            smoke = true;
        else
            args.push_back(argv[i]);
    }
    int benchArgc = static_cast<int>(args.size());

    // Qt gets a command line of its own, so that it and the benchmark library never edit
    // the same argument list.
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    QApplication app(qtArgc, qtArgv);
    Startup::configureApplication(app);

    Fixture f;
    prepare(f);

    using Body = void (*)(benchmark::State&, Fixture&);
    const std::pair<const char*, Body> figures[] = {
        {"submit_to_diagram_6_6",
         [](benchmark::State& s, Fixture& fx) {
             submitToDiagram(s, fx, 6);
         }},
        {"empty_window_diagram_size", &emptyDiagramSizedWindow},
        {"submit_to_diagram_1_1",
         [](benchmark::State& s, Fixture& fx) {
             submitToDiagram(s, fx, 1);
         }},
        {"wizard_walk", &wizardWalk},
        {"empty_windows_of_the_walk", &emptyWindowsOfTheWalk},
        {"diagram_to_pdf", &diagramToPdf},
        {"dot_to_pdf", &dotToPdf},
    };
    for (const auto& [name, body] : figures) {
        benchmark::internal::Benchmark* b = benchmark::RegisterBenchmark(
            name, [&f, body = body](benchmark::State& state) { body(state, f); });
        b->UseRealTime()->Unit(benchmark::kMillisecond);
        if (smoke)
            b->Iterations(1);
    }

    args.push_back(nullptr);
    benchmark::Initialize(&benchArgc, args.data());
    if (benchmark::ReportUnrecognizedArguments(benchArgc, args.data()))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
