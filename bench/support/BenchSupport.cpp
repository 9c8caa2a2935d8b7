// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/BenchSupport.h"

#include "app/Startup.h"
#include "diagram/DiagramCanvas.h"
#include "diagram/DiagramWindow.h"
#include "output/DiagramExport.h"
#include "output/PrintService.h"
#include "record/TemplateRecord.h"
#include "shell/Form.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <optional>
#include <unistd.h>

namespace Bench {

namespace {

// How long a window may take to paint before the run is called broken.
constexpr int paintGiveUpMs = 10000;
// Longer than every bounded wait of the print system together.
constexpr int printGiveUpMs = 60000;

// Arms itself on a window before it can paint, then waits for that paint. A window that is
// not loaded yet gets the watch the moment the window layer has made it, before it is shown.
class PaintWatch : public QObject {
public:
    // The filter is in place when the constructor returns, so the watch has to be made before the
    // call that causes the paint; a paint delivered earlier goes unseen.
    explicit PaintWatch(QWidget* widget) { watch(widget); }

    // The window need not be loaded yet. If it isn't, m_watched stays null and paints are ignored
    // until windowLoaded names this window.
    PaintWatch(WindowLayer& forms, WindowName window) {
        if (Form* form = forms.window(window)) {
            watch(form);
            return;
        }
        connect(&forms, &WindowLayer::windowLoaded, this,
                [this, &forms, window](WindowName loaded) {
                    // Loads of other windows pass by here, and once a window is watched a further
                    // load doesn't replace it.
                    if (loaded == window && !m_watched)
                        watch(forms.window(window));
                });
    }

    void wait() {
        QElapsedTimer timer;
        timer.start();
        // A paint delivered before the wait, for instance inside show(), ends it without a single
        // pass. Otherwise the loop polls, and the limit is checked only between passes, so one
        // long handler can overrun it.
        while (!m_painted) {
            if (timer.elapsed() > paintGiveUpMs)
                throw std::runtime_error("a window was shown but never painted");
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        }
        qApp->removeEventFilter(this);
    }

protected:
    // A window whose client area is covered by an opaque child (the diagram's canvas) gets
    // no paint of its own, so a paint of any widget inside it counts.
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The filter sits on the application and sees the events of other objects too, so the
        // widget check has to come before the cast.
        if (event->type() == QEvent::Paint && m_watched && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            if (widget == m_watched || m_watched->isAncestorOf(widget))
                m_painted = true;
        }
        // The event goes on to its receiver. The flag is set before the widget's own paint handler
        // runs, but wait() reads it only after processEvents returns, when that handler has
        // finished.
        return false;
    }

private:
    void watch(QWidget* widget) {
        m_watched = widget;
        qApp->installEventFilter(this);
    }

    // Turns null if the window is destroyed during the wait; later paints then don't count and
    // wait() ends by throwing.
    QPointer<QWidget> m_watched;
    bool m_painted = false;
};

// Expects item number `count`, counted from 1, to stand for that count. With 6 items, a count of 3
// presses Home and then Down twice, landing on index 2, the third item; a count of 6 takes the End
// branch.
void pickCount(QComboBox* combo, int count) {
    // Picked by keyboard, as a user would, so the page sees every signal that a real pick
    // raises. End and Home pick the last and the first item in one step.
    if (count == combo->count()) {
        QTest::keyClick(combo, Qt::Key_End);
        return;
    }
    QTest::keyClick(combo, Qt::Key_Home);
    for (int k = 1; k < count; ++k)
        QTest::keyClick(combo, Qt::Key_Down);
}

// Counts the message boxes shown while it lives; a box during a walk means a page refused the
// walk's input.
class BoxCount : public QObject {
public:
    explicit BoxCount(WindowLayer& forms) {
        connect(&forms, &WindowLayer::messageBoxShown, this, [this] { ++m_count; });
    }
    // Throws a plain runtime_error, not WindowNotBuilt, so a refused input fails the run where a
    // missing element would only skip a benchmark.
    void expectNone(WindowName window) const {
        if (m_count != 0)
            throw std::runtime_error(
                (windowObjectName(window) + QStringLiteral(" refused the walk's input"))
                    .toStdString());
    }

private:
    int m_count = 0;
};

// What differs between the input page and the output page, so that fillEntityPage serves both. A
// stem gets the row number appended: txtInputEntity and row 3 give txtInputEntity3.
struct EntityPageNames {
    WindowName window;
    QString combo;
    QString entityStem;
    QString flowStem;
    QString forward;
    WindowName next;
    QString (*entity)(int);
    QString (*flow)(int);
};

void fillEntityPage(WindowLayer& forms, const EntityPageNames& page, int count) {
    pickCount(need<QComboBox>(forms, page.window, page.combo), count);
    for (int k = 1; k <= count; ++k) {
        // setText raises textChanged but not textEdited, unlike the keyboard pick of the count
        // above.
        need<QLineEdit>(forms, page.window, page.entityStem + QString::number(k))
            ->setText(page.entity(k));
        need<QLineEdit>(forms, page.window, page.flowStem + QString::number(k))
            ->setText(page.flow(k));
    }
    press(forms, page.window, page.forward, page.next);
}

} // namespace

WindowNotBuilt::WindowNotBuilt(const QString& what)
    : std::runtime_error(what.toStdString()) {}

QString skippedMessage(const WindowNotBuilt& reason) {
    return QStringLiteral("skipped: window not built (%1)")
        .arg(QString::fromStdString(reason.what()));
}

// Boxes are answered in code: Yes where the buttons are Yes and No, Ok for every other set. A box
// shown during press() is still counted by BoxCount and fails the walk.
void answerMessageBoxes(WindowLayer& forms) {
    forms.setMessageBoxAnswerer([](const MessageBoxRequest& request) {
        return request.buttons == MessageButtons::YesNo ? MessageAnswer::Yes : MessageAnswer::Ok;
    });
}

Program::Program()
    : m_forms(std::make_unique<WindowLayer>(Startup::windowFactory())) {
    answerMessageBoxes(*m_forms);
}

// The windows go first, then settle() carries out the deletions they left queued. That needs a
// living QApplication, so a Program must be declared after it.
Program::~Program() {
    m_forms.reset();
    settle();
}

// Never returns null. A window that isn't loaded is a mistake in the order of calls and throws
// runtime_error; a loaded window without the element throws WindowNotBuilt, which the benchmarks
// turn into a skip.
QWidget* need(WindowLayer& forms, WindowName window, const QString& element) {
    Form* form = forms.window(window);
    if (!form)
        throw std::runtime_error(
            (windowObjectName(window) + QStringLiteral(" is not loaded")).toStdString());
    QWidget* widget = form->element(element);
    if (!widget)
        throw WindowNotBuilt(windowObjectName(window) + QStringLiteral(" has no ") + element);
    return widget;
}

void settle() {
    QCoreApplication::processEvents();
    // processEvents leaves deleteLater() objects alone when called outside a running event loop,
    // so they are deleted explicitly here, for all receivers. The pass before delivers events that
    // may request deletions, and the pass after handles what the destructors posted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

void waitForPaint(QWidget* widget) {
    PaintWatch painted(widget);
    // update() only schedules a paint, and a hidden widget gets none, so the widget must be
    // visible or the wait throws.
    widget->update();
    painted.wait();
}

// For an action that itself brings the paint about, such as show(); the watch is armed first
// because the action may deliver the paint before it returns.
void waitForPaint(QWidget* widget, const std::function<void()>& action) {
    PaintWatch painted(widget);
    action();
    painted.wait();
}

// `next` may be unloaded or merely hidden before the click. A disabled button ignores click(),
// which then shows up as a paint that never comes.
void press(WindowLayer& forms, WindowName window, const QString& button, WindowName next) {
    QPushButton* pressed = need<QPushButton>(forms, window, button);
    const BoxCount boxes(forms);
    PaintWatch painted(forms, next);
    pressed->click();
    // Checked before the wait, so a refusal is reported at once and by page name rather than as a
    // paint timeout ten seconds later.
    boxes.expectNone(window);
    painted.wait();
}

Form* showAndPaint(WindowLayer& forms, WindowName window) {
    PaintWatch painted(forms, window);
    Form* form = forms.show(window);
    painted.wait();
    return form;
}

// These sample names feed the record, the typed walk and the DOT text alike, so the ways of making
// a diagram show the same content.
QString systemName() {
    return QStringLiteral("Order Processing");
}
QString interfaceName() {
    return QStringLiteral("Operator Console");
}
QString maintName() {
    return QStringLiteral("Self-test Monitor");
}
QString inputEntity(int k) {
    return QStringLiteral("Supplier %1").arg(k);
}
QString inputDataFlow(int k) {
    return QStringLiteral("Delivery Note %1").arg(k);
}
QString outputEntity(int k) {
    return QStringLiteral("Customer %1").arg(k);
}
QString outputDataFlow(int k) {
    return QStringLiteral("Invoice %1").arg(k);
}

void fillTemplate(int inputs, int outputs) {
    TemplateRecord& t = TemplateRecord::current();
    // Clears the shared record first. After a 6/6 fill, a 1/1 fill would otherwise keep the
    // entities and flows of rows 2 to 6.
    t = TemplateRecord{};
    t.SystemName = systemName();
    t.InterfaceName = interfaceName();
    t.MaintName = maintName();
    t.InputCount = QString::number(inputs);
    t.OutputCount = QString::number(outputs);
    for (int k = 1; k <= inputs; ++k) {
        // rowMember picks the record's field for this page, kind and row as a pointer to member;
        // rows count from 1.
        t.*rowMember(WindowName::frmQA2, FieldKind::Entity, k) = inputEntity(k);
        t.*rowMember(WindowName::frmQA2, FieldKind::DataFlow, k) = inputDataFlow(k);
    }
    for (int k = 1; k <= outputs; ++k) {
        t.*rowMember(WindowName::frmQA3, FieldKind::Entity, k) = outputEntity(k);
        t.*rowMember(WindowName::frmQA3, FieldKind::DataFlow, k) = outputDataFlow(k);
    }
}

// Needs the splash screen loaded, and returns with the diagram painted. Each step waits for the
// next window's paint, so the elements looked up next belong to a loaded page.
void walkFromSplash(WindowLayer& forms, int inputs, int outputs) {
    Form* splash = forms.window(WindowName::frmSplash2);
    if (!splash)
        throw std::runtime_error("the walk starts on the splash screen, which is not loaded");
    {
        // The splash screen is left by a key, not a button, so press() doesn't fit and the watch
        // is set by hand. The block ends the watch before the pages are filled.
        PaintWatch painted(forms, WindowName::frmQA1);
        QTest::keyClick(splash, 'x');
        painted.wait();
    }

    need<QLineEdit>(forms, WindowName::frmQA1, QStringLiteral("txtSystemName"))
        ->setText(systemName());
    need<QLineEdit>(forms, WindowName::frmQA1, QStringLiteral("txtInterfaceName"))
        ->setText(interfaceName());
    need<QLineEdit>(forms, WindowName::frmQA1, QStringLiteral("txtMaintName"))
        ->setText(maintName());
    press(forms, WindowName::frmQA1, QStringLiteral("cmdNext"), WindowName::frmQA2);

    fillEntityPage(forms,
                   EntityPageNames{WindowName::frmQA2, QStringLiteral("Combo1"),
                                   QStringLiteral("txtInputEntity"),
                                   QStringLiteral("txtInputDataFlow"), QStringLiteral("cmdNext"),
                                   WindowName::frmQA3, &inputEntity, &inputDataFlow},
                   inputs);
    fillEntityPage(forms,
                   EntityPageNames{WindowName::frmQA3, QStringLiteral("Combo2"),
                                   QStringLiteral("txtOutputEntity"),
                                   QStringLiteral("txtOutputDataFlow"), QStringLiteral("cmdSubmit"),
                                   WindowName::frmDiagram, &outputEntity, &outputDataFlow},
                   outputs);
}

// The buttons are tested first, so that a missing one raises WindowNotBuilt and can be skipped; a
// window of the wrong type raises runtime_error and stops the run.
void requireDiagramBuilt(WindowLayer& forms) {
    for (const char* element : {"cmdBack", "cmdPrint", "cmdExit"})
        need(forms, WindowName::frmDiagram, QString::fromLatin1(element));
    if (!forms.window<DiagramWindow>(WindowName::frmDiagram))
        throw std::runtime_error("the diagram window is not built");
}

void exportDiagramToPdf(Form& diagram, const QString& path) {
    auto* window = qobject_cast<DiagramWindow*>(&diagram);
    if (!window)
        throw std::runtime_error("the diagram window is not built");
    const DiagramCanvas& canvas = window->canvas();
    // The whole PDF is rendered in memory before the file is touched, so a failed rendering leaves
    // an existing file as it was. A timed export covers both the rendering and the writing.
    const QByteArray pdf = DiagramExport::render(
        DiagramExport::Format::Pdf, DiagramCanvas::twipsSize(), window->record().SystemName,
        [&canvas](QPainter& painter) { canvas.paintInTwips(painter); });
    if (pdf.isEmpty())
        throw std::runtime_error("the diagram could not be rendered as a PDF file");
    // An empty text means the file was written; otherwise the text tells what went wrong.
    const QString problem = DiagramExport::writeFile(path, pdf);
    if (!problem.isEmpty())
        throw std::runtime_error(problem.toStdString());
}

void printDiagram(WindowLayer& forms) {
    // Tested before the button is even looked up, so without the variable no job reaches a real
    // printer. Only its presence counts here, not its value.
    if (qEnvironmentVariableIsEmpty("TESSALINE_TEST_QUEUE"))
        throw std::runtime_error("printing is measured against a private scheduler only: run "
                                 "under tests/cups-sandbox.sh");
    QPushButton* print =
        need<QPushButton>(forms, WindowName::frmDiagram, QStringLiteral("cmdPrint"));
    // Waits in an event loop of its own rather than polling, so that the wait adds no work of
    // its own to the print it measures.
    std::optional<Printing::Outcome> outcome;
    QEventLoop loop;
    // Connected before the click, to catch a print that finishes inside it. The loop is the
    // context object and is destroyed before `outcome`, so the connection ends while the captured
    // variables still exist.
    QObject::connect(&PrintService::of(forms), &PrintService::printFinished, &loop,
                     [&outcome, &loop](WindowName, const Printing::Outcome& o) {
                         outcome = o;
                         loop.quit();
                     });
    QTimer::singleShot(printGiveUpMs, &loop, &QEventLoop::quit);
    print->click();
    // quit() has no effect on a loop that hasn't started, so entering it after an early finish
    // would sit out the full time limit.
    if (!outcome)
        loop.exec();
    if (!outcome)
        throw std::runtime_error("a print was started but never finished");
    if (outcome->result != Printing::Result::Printed)
        throw std::runtime_error(
            ("the print did not go through: " + Printing::message(*outcome)).toStdString());
}

// Describes the same diagram as fillTemplate and walkFromSplash produce, in Graphviz's language.
// The names go between the quotes unescaped, so the sample names must stay free of double quotes
// and backslashes.
QString contextDiagramDot(int inputs, int outputs) {
    QString dot;
    dot += QStringLiteral("digraph context {\n"
                          "  rankdir=LR;\n"
                          "  node [shape=box, fontname=\"Arial\", fontsize=14];\n"
                          "  edge [fontname=\"Arial\", fontsize=7];\n");
    dot += QStringLiteral("  system [label=\"%1\", style=\"rounded,filled\", fontsize=14];\n")
               .arg(systemName());
    dot += QStringLiteral("  ui [label=\"%1\", fontsize=18];\n").arg(interfaceName());
    dot += QStringLiteral("  maint [label=\"%1\"];\n").arg(maintName());
    dot += QStringLiteral("  ui -> system [label=\"Request\"];\n"
                          "  system -> ui [label=\"Queries\"];\n"
                          "  system -> maint [label=\"Diagnostic Data\"];\n");
    // The first arg() fills both places of %1, the second fills the two names in one pass. Row 2
    // gives node in2 labelled Supplier 2 and an edge from it to the system labelled Delivery Note
    // 2; output edges run the other way.
    for (int k = 1; k <= inputs; ++k)
        dot += QStringLiteral("  in%1 [label=\"%2\"];\n  in%1 -> system [label=\"%3\"];\n")
                   .arg(k)
                   .arg(inputEntity(k), inputDataFlow(k));
    for (int k = 1; k <= outputs; ++k)
        dot += QStringLiteral("  out%1 [label=\"%2\"];\n  system -> out%1 [label=\"%3\"];\n")
                   .arg(k)
                   .arg(outputEntity(k), outputDataFlow(k));
    dot += QStringLiteral("}\n");
    return dot;
}

// Returns -1 when the figure can't be read, so callers can tell that from a size.
qint64 residentBytes() {
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    if (fields.size() < 2)
        return -1;
    // The second field counts resident pages, not bytes: 2500 pages of 4096 bytes make 10240000.
    return fields.at(1).toLongLong() * sysconf(_SC_PAGESIZE);
}

// Replaces the current record as a side effect, so a caller that needs its earlier content must
// save it first.
QByteArray answersFile(int inputs, int outputs) {
    fillTemplate(inputs, outputs);
    const TemplateRecord& t = TemplateRecord::current();
    QJsonObject answers{{QStringLiteral("formatVersion"), 1}};
    // Goes through the record's own field table, so rows beyond the two counts are written too,
    // with the values a fresh record gives them.
    for (const RecordField& field : recordFields())
        answers.insert(QLatin1String(field.name), t.*field.member);
    return QJsonDocument(answers).toJson();
}

} // namespace Bench
