// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

// A whole wizard in one process, started exactly as main starts the program: the splash
// screen painted, a key, the three pages filled with six input and six output entities,
// submit, the diagram painted; then the program quits. The driver reads its peak resident
// memory. Exits with 77 when the windows of this build are not finished.
//
//     --describe FILE     also writes descriptions of every window it showed, in order, for
//                         the baseline program (see support/Replica.h)
//     --print-twice       after the walk, presses Print twice on the default printer and
//                         prints the two times as one JSON line; the first press loads the
//                         printing library. Runs under tests/cups-sandbox.sh only. Under
//                         callgrind (--collect-atstart=no), each press counts the
//                         instructions of the UI thread, dumped as first_print and later_print.
//     --write-inputs DIR  writes the walk's answers file and the layout tool's graph of the
//                         same diagram into DIR and quits, showing nothing
#include "support/BenchSupport.h"
#include "support/Instructions.h"
#include "support/Replica.h"

#include "app/Startup.h"
#include "shell/Form.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>

#include <cstdio>
#include <cstring>

namespace {

bool writeInputs(const QString& folder) {
    QFile answers(QDir(folder).filePath(QStringLiteral("context.tessaline")));
    QFile graph(QDir(folder).filePath(QStringLiteral("context.dot")));
    return answers.open(QIODevice::WriteOnly) && answers.write(Bench::answersFile(6, 6)) > 0 &&
           graph.open(QIODevice::WriteOnly) &&
           graph.write(Bench::contextDiagramDot(6, 6).toUtf8()) > 0;
}

// Waits until the scheduler has finished every job, so that its filters do not run beside a
// measured print.
void waitForEmptyQueue() {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 30000) {
        QProcess lpstat;
        lpstat.start(QStringLiteral("lpstat"), {QStringLiteral("-o")});
        if (!lpstat.waitForFinished(10000))
            break;
        if (lpstat.exitCode() == 0 && lpstat.readAllStandardOutput().trimmed().isEmpty())
            return;
        QThread::msleep(20);
    }
    throw std::runtime_error("the print queue did not empty");
}

double printMs(WindowLayer& forms, const char* name) {
    waitForEmptyQueue();
    QElapsedTimer timer;
    timer.start();
    Bench::countFrom();
    Bench::printDiagram(forms);
    Bench::countTo();
    const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    Bench::dumpCount(name);
    return ms;
}

} // namespace

int main(int argc, char* argv[]) {
    QString describeTo;
    QString inputsTo;
    bool printTwice = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--describe") == 0 && i + 1 < argc)
            describeTo = QString::fromLocal8Bit(argv[++i]);
        else if (std::strcmp(argv[i], "--write-inputs") == 0 && i + 1 < argc)
            inputsTo = QString::fromLocal8Bit(argv[++i]);
        else if (std::strcmp(argv[i], "--print-twice") == 0)
            printTwice = true;
    }
    QApplication app(argc, argv);
    if (!inputsTo.isEmpty())
        return writeInputs(inputsTo) ? 0 : 1;

    int status = 0;
    const int ran = Startup::run(app, [&](WindowLayer& forms) {
        Bench::answerMessageBoxes(forms);
        try {
            QList<QByteArray> shown;
            if (!describeTo.isEmpty())
                shown << Replica::describe(*forms.window(WindowName::frmSplash2));
            Bench::walkFromSplash(forms, 6, 6);
            Bench::requireDiagramBuilt(forms);
            if (!describeTo.isEmpty()) {
                for (WindowName window : {WindowName::frmQA1, WindowName::frmQA2,
                                          WindowName::frmQA3, WindowName::frmDiagram})
                    shown << Replica::describe(*forms.window(window));
                if (!Replica::writeFile(describeTo, shown))
                    throw std::runtime_error("the descriptions could not be written");
            }
            if (printTwice) {
                const double first = printMs(forms, "first_print");
                const double later = printMs(forms, "later_print");
                std::printf("{\"first_ms\": %.3f, \"later_ms\": %.3f}\n", first, later);
            }
        } catch (const Bench::WindowNotBuilt& missing) {
            std::printf("%s\n", qPrintable(Bench::skippedMessage(missing)));
            status = 77;
        } catch (const std::exception& failure) {
            std::fprintf(stderr, "wizard walk failed: %s\n", failure.what());
            status = 1;
        }
        QCoreApplication::quit();
    });
    return status != 0 ? status : ran;
}
