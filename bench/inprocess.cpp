// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

// The figures measured inside one running program, each next to its baseline, on Qt's
// offscreen platform unless another is chosen. Registered in pairs, program first and
// baseline second, so that one run of this executable measures each pair back to back; the
// driver runs it again and again and takes the ratios pair by pair.
//
// --smoke runs every benchmark once, to show that the bench code still works.
// --iterations N runs every benchmark N times; under callgrind (--collect-atstart=no) the
// submits, the keys typed and their baselines count their instructions, one dump per
// benchmark, named after it.
#include "support/BenchSupport.h"
#include "support/Instructions.h"
#include "support/Replica.h"

#include "app/AnswersSession.h"
#include "app/Recovery.h"
#include "app/Startup.h"
#include "shell/Form.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

namespace {

struct Fixture {
    Bench::Program program;
    QTemporaryDir files;
    // Descriptions of the program's windows as a 6/6 and a 1/1 walk leave them, for the
    // baselines of the same size and content.
    std::optional<Replica::Window> diagram66, diagram11, page3;
    std::vector<Replica::Window> walk;
};

// Builds a baseline window, shows it and waits for its first paint.
std::unique_ptr<QWidget> showReplica(const Replica::Window& description) {
    std::unique_ptr<QWidget> window = description.build();
    QWidget* shown = window.get();
    Bench::waitForPaint(shown, [shown] { shown->show(); });
    return window;
}

void skip(benchmark::State& state, const QString& message) {
    std::printf("%s\n", qPrintable(message));
    state.SkipWithError(qPrintable(message));
}

// Runs `steps`, which build windows on the way to the diagram. A window that the program no
// longer builds skips the benchmark with its name, with every window unloaded again.
template <class Steps> bool reached(benchmark::State& state, WindowLayer& forms, Steps steps) {
    try {
        steps();
        Bench::requireDiagramBuilt(forms);
        return true;
    } catch (const Bench::WindowNotBuilt& missing) {
        forms.unloadAll();
        Bench::settle();
        skip(state, Bench::skippedMessage(missing));
        return false;
    }
}

// The diagram window filled from the record, painted, and unloaded again, as a submit on the
// last page and the diagram's Back do it.
void submitToDiagram(benchmark::State& state, Fixture& f, int count) {
    WindowLayer& forms = f.program.forms();
    if (!reached(state, forms, [&] {
            Bench::fillTemplate(count, count);
            Bench::showAndPaint(forms, WindowName::frmDiagram);
        }))
        return;
    forms.unload(WindowName::frmDiagram);
    Bench::settle();
    for (auto _ : state) {
        Bench::countFrom();
        Bench::fillTemplate(count, count);
        Bench::showAndPaint(forms, WindowName::frmDiagram);
        forms.unload(WindowName::frmDiagram);
        Bench::settle();
        Bench::countTo();
    }
}

// The same content as a submit shows, from stock widgets: the window made, shown, painted
// and closed again.
void replicaDiagram(benchmark::State& state, const Replica::Window& description) {
    for (auto _ : state) {
        Bench::countFrom();
        std::unique_ptr<QWidget> window = showReplica(description);
        window.reset();
        Bench::settle();
        Bench::countTo();
    }
}

// Back on the diagram: the diagram goes and the hidden last page comes back. Only Back is
// timed; the submit that leads to the diagram again is not.
void backToPage(benchmark::State& state, Fixture& f) {
    WindowLayer& forms = f.program.forms();
    if (!reached(state, forms, [&] {
            Bench::showAndPaint(forms, WindowName::frmSplash2);
            Bench::walkFromSplash(forms, 6, 6);
        }))
        return;
    for (auto _ : state) {
        Bench::press(forms, WindowName::frmDiagram, QStringLiteral("cmdBack"), WindowName::frmQA3);
        Bench::settle();
        state.PauseTiming();
        Bench::press(forms, WindowName::frmQA3, QStringLiteral("cmdSubmit"),
                     WindowName::frmDiagram);
        Bench::settle();
        state.ResumeTiming();
    }
    forms.unloadAll();
    Bench::settle();
}

// The same from stock widgets: the diagram's stand-in closed, the hidden page's shown again.
void replicaBack(benchmark::State& state, Fixture& f) {
    std::unique_ptr<QWidget> page = showReplica(*f.page3);
    page->hide();
    std::unique_ptr<QWidget> diagram = showReplica(*f.diagram66);
    for (auto _ : state) {
        diagram.reset();
        QWidget* shown = page.get();
        Bench::waitForPaint(shown, [shown] { shown->show(); });
        Bench::settle();
        state.PauseTiming();
        page->hide();
        diagram = showReplica(*f.diagram66);
        Bench::settle();
        state.ResumeTiming();
    }
}

void wizardWalk(benchmark::State& state, Fixture& f) {
    WindowLayer& forms = f.program.forms();
    for (auto _ : state) {
        if (!reached(state, forms, [&] {
                Bench::showAndPaint(forms, WindowName::frmSplash2);
                Bench::walkFromSplash(forms, 6, 6);
            }))
            break;
        forms.unloadAll();
        Bench::settle();
    }
}

// The walk's windows from stock widgets, each shown and painted in turn: the first closed,
// the pages hidden, all closed at the end.
void replicaWalk(benchmark::State& state, Fixture& f) {
    for (auto _ : state) {
        std::vector<std::unique_ptr<QWidget>> windows;
        for (const Replica::Window& description : f.walk) {
            if (windows.size() == 1)
                windows.front().reset();
            else if (!windows.empty())
                windows.back()->hide();
            windows.push_back(showReplica(description));
        }
        windows.clear();
        Bench::settle();
    }
}

// A key typed into the first page's name box, delivered and painted, with the pages followed
// for recovery (the answers session and the recovery file behind it) or without. Every key
// changes what the pages show, so the recovery file is written as typing goes on; the box is
// emptied, untimed and uncounted, before it is full.
void typing(benchmark::State& state, Fixture& f, bool recovery) {
    WindowLayer& forms = f.program.forms();
    const QTemporaryDir folder;
    std::optional<AnswersSession> session;
    std::optional<Recovery> keeper;
    if (recovery) {
        session.emplace(forms);
        keeper.emplace(forms, *session, folder.path());
    }
    QLineEdit* box = nullptr;
    try {
        Bench::showAndPaint(forms, WindowName::frmQA1);
        box = Bench::need<QLineEdit>(forms, WindowName::frmQA1, QStringLiteral("txtSystemName"));
    } catch (const Bench::WindowNotBuilt& missing) {
        forms.unloadAll();
        Bench::settle();
        skip(state, Bench::skippedMessage(missing));
        return;
    }
    box->clear();
    box->setFocus();
    // Every round types the same keys, and one round goes first, so that neither side pays
    // for loading the glyphs at the positions they are drawn at: whichever ran first would.
    constexpr int round = 30;
    for (int key = 0; key < round; ++key) {
        QTest::keyClick(box, char('a' + key % 26));
        Bench::settle();
    }
    box->clear();
    Bench::settle();
    int typed = 0;
    for (auto _ : state) {
        Bench::countFrom();
        QTest::keyClick(box, char('a' + typed % round % 26));
        Bench::settle();
        Bench::countTo();
        if (++typed % round == 0) {
            state.PauseTiming();
            box->clear();
            Bench::settle();
            state.ResumeTiming();
        }
    }
    forms.unloadAll();
    Bench::settle();
}

void diagramToPdf(benchmark::State& state, Fixture& f) {
    WindowLayer& forms = f.program.forms();
    const QString pdf = f.files.filePath(QStringLiteral("diagram.pdf"));
    Form* diagram = nullptr;
    if (!reached(state, forms, [&] {
            Bench::fillTemplate(6, 6);
            diagram = Bench::showAndPaint(forms, WindowName::frmDiagram);
        }))
        return;
    for (auto _ : state)
        Bench::exportDiagramToPdf(*diagram, pdf);
    forms.unload(WindowName::frmDiagram);
    Bench::settle();
    if (QFileInfo(pdf).size() <= 0)
        state.SkipWithError("the diagram's PDF file is empty");
}

// The share of pixels in which a baseline window differs from the program's window, both
// drawn off screen, so the table can say how alike the two are.
double differingPixels(QWidget& window, const Replica::Window& description) {
    std::unique_ptr<QWidget> replica = description.build();
    const QImage a = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage b = replica->grab().toImage().convertToFormat(QImage::Format_RGB32);
    if (a.size() != b.size())
        return 1.0;
    qint64 differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            differing += a.pixel(x, y) != b.pixel(x, y);
    return static_cast<double>(differing) / (static_cast<double>(a.width()) * a.height());
}

// Walks the program once with each entity count and describes the windows it leaves.
Replica::Window readBack(const QByteArray& description) {
    std::optional<Replica::Window> window = Replica::read(description);
    if (!window)
        throw std::runtime_error("a baseline window's description could not be read back");
    return std::move(*window);
}

void prepare(Fixture& f) {
    WindowLayer& forms = f.program.forms();
    const std::array walked{WindowName::frmSplash2, WindowName::frmQA1, WindowName::frmQA2,
                            WindowName::frmQA3, WindowName::frmDiagram};
    Bench::showAndPaint(forms, WindowName::frmSplash2);
    f.walk.push_back(readBack(Replica::describe(*forms.window(WindowName::frmSplash2))));
    QStringList alike;
    alike << QStringLiteral("frmSplash2 %1 %")
                 .arg(100.0 *
                          differingPixels(*forms.window(WindowName::frmSplash2), f.walk.front()),
                      0, 'f', 2);
    Bench::walkFromSplash(forms, 6, 6);
    for (size_t i = 1; i < walked.size(); ++i) {
        Form& window = *forms.window(walked.at(i));
        f.walk.push_back(readBack(Replica::describe(window)));
        alike << QStringLiteral("%1 %2 %")
                     .arg(windowObjectName(walked.at(i)))
                     .arg(100.0 * differingPixels(window, f.walk.back()), 0, 'f', 2);
    }
    std::printf("baseline windows, pixels differing from the program's: %s\n",
                qPrintable(alike.join(QStringLiteral(", "))));
    f.page3 = readBack(Replica::describe(*forms.window(WindowName::frmQA3)));
    f.diagram66 = readBack(Replica::describe(*forms.window(WindowName::frmDiagram)));
    forms.unloadAll();
    Bench::settle();
    Bench::fillTemplate(1, 1);
    f.diagram11 = readBack(Replica::describe(*Bench::showAndPaint(forms, WindowName::frmDiagram)));
    forms.unloadAll();
    Bench::settle();
}

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::IterationCount iterations = 0;
    std::vector<char*> args;
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], "--smoke") == 0)
            iterations = 1;
        else if (std::strcmp(argv[i], "--iterations") == 0 && i + 1 < argc)
            iterations = std::max(1, std::atoi(argv[++i]));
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
        {"replica_diagram_6_6",
         [](benchmark::State& s, Fixture& fx) {
             replicaDiagram(s, *fx.diagram66);
         }},
        {"submit_to_diagram_1_1",
         [](benchmark::State& s, Fixture& fx) {
             submitToDiagram(s, fx, 1);
         }},
        {"replica_diagram_1_1",
         [](benchmark::State& s, Fixture& fx) {
             replicaDiagram(s, *fx.diagram11);
         }},
        {"back_to_page", &backToPage},
        {"replica_back", &replicaBack},
        {"wizard_walk", &wizardWalk},
        {"replica_walk", &replicaWalk},
        {"diagram_to_pdf", &diagramToPdf},
        {"typing_with_recovery",
         [](benchmark::State& s, Fixture& fx) {
             typing(s, fx, true);
         }},
        {"typing_without_recovery",
         [](benchmark::State& s, Fixture& fx) {
             typing(s, fx, false);
         }},
    };
    for (const auto& [name, body] : figures) {
        benchmark::internal::Benchmark* b = benchmark::RegisterBenchmark(
            name, [&f, body = body, name = name](benchmark::State& state) {
                body(state, f);
                Bench::dumpCount(name);
            });
        b->UseRealTime()->Unit(benchmark::kMillisecond);
        if (iterations > 0)
            b->Iterations(iterations);
    }

    args.push_back(nullptr);
    benchmark::Initialize(&benchArgc, args.data());
    if (benchmark::ReportUnrecognizedArguments(benchArgc, args.data()))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
