// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "shell/Design.h"
#include "shell/WindowLayer.h"

#include <QSize>
#include <QString>

#include <functional>
#include <memory>
#include <stdexcept>

class Form;
class QWidget;

namespace Bench {

// Thrown when a figure needs an element that the windows of this build do not have yet; the
// figure is then reported as skipped instead of measuring a stand-in window.
class WindowNotBuilt : public std::runtime_error {
public:
    explicit WindowNotBuilt(const QString& what);
};

// The line every figure prints when it cannot run on this build.
QString skippedMessage(const WindowNotBuilt& reason);

// Answers every message box at once (OK, or Yes to a question), so that a page refusing a
// walk's input cannot stop a benchmark at a modal dialog; the walks notice such a box.
void answerMessageBoxes(WindowLayer& forms);

// The running program as the in-process benchmarks drive it: the real window factory and
// window layer, message boxes answered.
class Program {
public:
    Program();
    ~Program();

    WindowLayer& forms() { return *m_forms; }

private:
    std::unique_ptr<WindowLayer> m_forms;
};

// The element of a loaded window, or WindowNotBuilt when the window has no such element.
QWidget* need(WindowLayer& forms, WindowName window, const QString& element);
template <class T> T* need(WindowLayer& forms, WindowName window, const QString& element) {
    T* typed = qobject_cast<T*>(need(forms, window, element));
    if (!typed)
        throw WindowNotBuilt(windowObjectName(window) + QStringLiteral(": ") + element +
                             QStringLiteral(" is not of the expected kind"));
    return typed;
}

// Lets queued work run: paints, the end-of-program check and the deferred deletion of
// unloaded windows.
void settle();

// Returns once the widget has received a paint event, letting the event loop run meanwhile.
// Gives up after a few seconds, so that a window that never paints fails the run instead of
// hanging it.
void waitForPaint(QWidget* widget);

// Arms a paint watch on the widget, runs the action (a show) and waits for the paint.
void waitForPaint(QWidget* widget, const std::function<void()>& action);

// Shows a window through the window layer and waits until it is painted.
Form* showAndPaint(WindowLayer& forms, WindowName window);

// Presses a button of a window and waits until the window it leads to is painted. A message
// box on the way means the window refused what the benchmark entered, and fails the run.
void press(WindowLayer& forms, WindowName window, const QString& button, WindowName next);

// Fills the template record as the three pages would, with the given entity counts.
void fillTemplate(int inputs, int outputs);

// The names the walks type, shared with the graph file for the layout tool.
QString systemName();
QString interfaceName();
QString maintName();
QString inputEntity(int k);
QString inputDataFlow(int k);
QString outputEntity(int k);
QString outputDataFlow(int k);

// The whole road of one template, as a user takes it: a key on the splash screen, the three
// pages filled and moved on, the diagram painted. Starts with the splash screen painted.
void walkFromSplash(WindowLayer& forms, int inputs, int outputs);

// Checks that the diagram window has its real canvas, not a stand-in.
void requireDiagramBuilt(WindowLayer& forms);

// The diagram in a PDF file, rendered and written as `tessaline --export` does it.
void exportDiagramToPdf(Form& diagram, const QString& path);

// Presses Print on the diagram window, as a user does, and returns once the window layer
// reports the outcome. The first press loads the program's printing library. Fails the run
// unless the default printer took the job, so it must run against a private scheduler
// (tests/cups-sandbox.sh), never the machine's own printers.
void printDiagram(WindowLayer& forms);

// A graph file describing the same context diagram as fillTemplate(6, 6), for the layout tool.
QString contextDiagramDot(int inputs, int outputs);

// Resident memory of this process, in bytes.
qint64 residentBytes();

// The answers file of the same context diagram as fillTemplate(inputs, outputs).
QByteArray answersFile(int inputs, int outputs);

} // namespace Bench
