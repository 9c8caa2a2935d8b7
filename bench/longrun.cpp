// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

// The long runs: Back and Submit between the diagram and the last page, over and over, and
// every window loaded and unloaded, over and over. Each prints one line of JSON with the
// resident memory after the first cycle and after the last, and the time per cycle of the
// first and the last tenth of the cycles. That time is the tenth's lower decile: a cycle that
// slows down as the run goes on shifts every cycle, while other work on a shared machine only
// lengthens some, so the cycles nothing interrupted tell the trend and the noise drops out.
//
// --cycles=N and --loads=N set the two counts (10000 and 1000); --smoke runs a few of each.
#include "support/BenchSupport.h"
#include "support/Instructions.h"

#include "app/Startup.h"
#include "shell/Form.h"

#include <QApplication>
#include <QByteArray>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

#include <time.h>

namespace {

struct RunResult {
    qint64 rssAfterFirst = 0;
    qint64 rssAfterTenth = 0;
    qint64 rssAtEnd = 0;
    double firstMsPerCycle = 0;
    double lastMsPerCycle = 0;
};

// Under callgrind, the instructions of the last cycles of the first tenth and of the last
// cycles of all are counted and dumped as `figure`-first and `figure`-last: a tenth of a tenth
// each, so that the count stays short. Cycles after the first tenth are warm, as the last are.
RunResult repeat(const char* figure, int cycles, const std::function<void()>& cycle) {
    std::vector<qint64> nanos;
    nanos.reserve(static_cast<size_t>(cycles));
    RunResult result;
    const int tenth = std::max(1, cycles / 10);
    const int counted = std::max(1, tenth / 10);
    const QByteArray firstDump = QByteArray(figure) + "-first";
    const QByteArray lastDump = QByteArray(figure) + "-last";
    // The time the thread ran, not the wall clock: on a shared machine a wall clock counts
    // every moment another process held the core.
    const auto threadNanos = [] {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return qint64{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
    };
    for (int i = 0; i < cycles; ++i) {
        if (i == tenth - counted || i == cycles - counted) {
            Bench::instrumentFrom();
            Bench::countFrom();
        }
        const qint64 start = threadNanos();
        cycle();
        nanos.push_back(threadNanos() - start);
        if (i == tenth - 1 || i == cycles - 1) {
            Bench::countTo();
            Bench::dumpCount(i == cycles - 1 ? lastDump.constData() : firstDump.constData());
            Bench::instrumentTo();
        }
        if (i == 0)
            result.rssAfterFirst = Bench::residentBytes();
        if (i == tenth - 1)
            result.rssAfterTenth = Bench::residentBytes();
    }
    result.rssAtEnd = Bench::residentBytes();
    const auto msPerCycle = [tenth](auto from) {
        std::vector<qint64> part(from, from + tenth);
        const auto decile = part.begin() + static_cast<std::ptrdiff_t>(part.size() / 10);
        std::nth_element(part.begin(), decile, part.end());
        return *decile / 1e6;
    };
    result.firstMsPerCycle = msPerCycle(nanos.begin());
    result.lastMsPerCycle = msPerCycle(nanos.end() - tenth);
    return result;
}

void report(const char* figure, const char* mode, int cycles, const RunResult& r) {
    std::printf("{\"figure\": \"%s\", \"mode\": \"%s\", \"cycles\": %d, "
                "\"rss_after_first\": %lld, \"rss_after_tenth\": %lld, \"rss_at_end\": %lld, "
                "\"first_tenth_ms_per_cycle\": %.6f, \"last_tenth_ms_per_cycle\": %.6f}\n",
                figure, mode, cycles, static_cast<long long>(r.rssAfterFirst),
                static_cast<long long>(r.rssAfterTenth), static_cast<long long>(r.rssAtEnd),
                r.firstMsPerCycle, r.lastMsPerCycle);
    std::fflush(stdout);
}

// Back on the diagram shows the last page as the user left it; Submit there builds the
// diagram afresh. Until the pages and the diagram are built, the diagram window is shown and
// unloaded instead, and the line says so.
void backAndSubmit(WindowLayer& forms, int cycles) {
    try {
        Bench::showAndPaint(forms, WindowName::frmSplash2);
        Bench::walkFromSplash(forms, 6, 6);
        Bench::requireDiagramBuilt(forms);
    } catch (const Bench::WindowNotBuilt& missing) {
        std::printf("%s: the diagram window is shown and unloaded instead\n",
                    qPrintable(Bench::skippedMessage(missing)));
        forms.unloadAll();
        Bench::settle();
        Bench::fillTemplate(6, 6);
        report("back_submit", "placeholder", cycles, repeat("back_submit", cycles, [&forms] {
                   Bench::showAndPaint(forms, WindowName::frmDiagram);
                   forms.unload(WindowName::frmDiagram);
                   Bench::settle();
               }));
        return;
    }
    report("back_submit", "windows", cycles, repeat("back_submit", cycles, [&forms] {
               Bench::press(forms, WindowName::frmDiagram, QStringLiteral("cmdBack"),
                            WindowName::frmQA3);
               Bench::settle();
               Bench::press(forms, WindowName::frmQA3, QStringLiteral("cmdSubmit"),
                            WindowName::frmDiagram);
           }));
    forms.unloadAll();
    Bench::settle();
}

void loadAndUnloadEveryWindow(WindowLayer& forms, int cycles) {
    Bench::fillTemplate(6, 6);
    report("load_unload", "windows", cycles, repeat("load_unload", cycles, [&forms] {
               for (WindowName window : allWindows) {
                   Bench::showAndPaint(forms, window);
                   forms.unload(window);
                   Bench::settle();
               }
           }));
}

int countArgument(int argc, char* argv[], const char* prefix, int fallback) {
    const size_t length = std::strlen(prefix);
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], prefix, length) == 0)
            return std::max(1, std::atoi(argv[i] + length));
    return fallback;
}

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    bool smoke = false;
    for (int i = 1; i < argc; ++i)
        smoke = smoke || std::strcmp(argv[i], "--smoke") == 0;
    const int cycles = countArgument(argc, argv, "--cycles=", smoke ? 20 : 10000);
    const int loads = countArgument(argc, argv, "--loads=", smoke ? 3 : 1000);

    QApplication app(argc, argv);
    Startup::configureApplication(app);
    Bench::Program program;
    try {
        backAndSubmit(program.forms(), cycles);
        loadAndUnloadEveryWindow(program.forms(), loads);
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "long run failed: %s\n", failure.what());
        return 1;
    }
    return 0;
}
