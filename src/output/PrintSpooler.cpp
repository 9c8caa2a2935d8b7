// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "output/PrintSpooler.h"

#include "shell/WholeFile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QGuiApplication>
#include <QLibrary>
#include <QPagedPaintDevice>
#include <QPointer>
#include <QPromise>
#include <QTemporaryFile>
#include <QThreadPool>
#include <QWidget>

#include <atomic>
#include <condition_variable>
#include <mutex>

// Every text here, the outcome messages among them, is the spooler's and is translated in its
// context.
namespace {

QString inParentheses(const QString& detail) {
    QString text = detail.trimmed();
    while (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(text);
}

// The page as one PDF in memory, drawn on the print thread from the page's own copy of what
// it shows.
std::optional<QByteArray> renderPdf(const QString& title, const QPageLayout& layout,
                                    const QSizeF& size, const PageLayout::PaintFunction& paint,
                                    PageLayout::Orientation orientation) {
    QByteArray pdf;
    QBuffer buffer(&pdf);
    if (!buffer.open(QIODevice::WriteOnly) ||
        !PageLayout::writePdf(buffer, layout, size, title, paint, orientation))
        return std::nullopt;
    return pdf;
}

Printing::Outcome notWritten(const QString& where, const QString& why, bool intoFile) {
    Printing::Outcome outcome{Printing::Result::PageNotWritten, {}, why, 0, where};
    outcome.intoFile = intoFile;
    return outcome;
}

// Writes the page where the user's temporary folder is and hands it to the print system.
// The file is checked after every write, so a full or missing folder is seen here rather
// than as a short or empty printout.
Printing::Outcome spool(Printing::Backend& backend, const QByteArray& pdf, Printing::Job job,
                        const Printing::PasswordPrompt& askPassword) {
    const QString folder = QDir::tempPath();
    auto failed = [&](const QString& why) {
        Printing::Outcome outcome = notWritten(folder, why, false);
        outcome.printer = job.printer;
        return outcome;
    };
    if (!QFileInfo(folder).isDir())
        return failed(Printing::Spooler::tr("the folder does not exist"));
    QTemporaryFile file(folder + QStringLiteral("/tessaline-XXXXXX.pdf"));
    if (!file.open())
        return failed(file.errorString());
    if (const QString problem = WholeFile::writeNew(file, pdf); !problem.isEmpty())
        return failed(problem);
    file.close();
    job.file = file.fileName();
    return backend.submit(job, askPassword);
}

Printing::Outcome saveInto(const QString& path, const QByteArray& pdf) {
    if (const QString problem = WholeFile::write(path, pdf); !problem.isEmpty())
        return notWritten(path, problem, true);
    return Printing::Outcome{Printing::Result::Printed, {}, {}, 0, path};
}

} // namespace

namespace Printing {

QString message(const Outcome& o) {
    switch (o.result) {
    case Result::Printed:
    case Result::Cancelled:
        return {};
    case Result::Queued:
        return Spooler::tr(
                   "The diagram was sent to the printer \"%1\", but that printer is stopped%2. "
                   "The page waits in its queue and prints once the printer is started again. "
                   "To print it elsewhere, choose another printer with Print\u2026 (Ctrl+P).")
            .arg(o.printer, inParentheses(o.detail));
    case Result::NoAnswer:
        return Spooler::tr(
                   "The diagram was not printed: the print system did not answer within %1 "
                   "seconds. It may be busy or out of order; try again later, or ask whoever "
                   "looks after the printers.")
            .arg(answerTimeoutSeconds);
    case Result::TooSlow:
        return Spooler::tr(
                   "The diagram was not printed: the print system answered so slowly that it had "
                   "not taken the page after %1 seconds, and the program gave up. Nothing was "
                   "left in its queue; try again later, or ask whoever looks after the printers.")
            .arg(deadlineSeconds);
    case Result::NotRunning:
        return Spooler::tr(
                   "The diagram was not printed: the print system (CUPS) is not running; nothing "
                   "answers at \"%1\". Start the print service, or ask whoever looks after the "
                   "printers, then press Print again.")
            .arg(o.detail);
    case Result::ConnectionLost:
        return Spooler::tr(
                   "The diagram was not printed: the print system closed the connection before "
                   "it had the page%1, and nothing was left in its queue. Press Print again; if "
                   "it happens again, ask whoever looks after the printers.")
            .arg(inParentheses(o.detail));
    case Result::Unconfirmed:
        return Spooler::tr(
                   "The diagram was sent to the printer \"%1\", but the print system did not "
                   "confirm that it took the page%2. It may print all the same: look at the "
                   "printer's queue before you print it again.")
            .arg(o.printer, inParentheses(o.detail));
    case Result::Unreachable:
        return Spooler::tr(
                   "The diagram was not printed: the print system (CUPS) is not running or "
                   "cannot be reached%1. Start the print service, or ask whoever looks after the "
                   "printers, then press Print again.")
            .arg(inParentheses(o.detail));
    case Result::NoPrinter:
        return Spooler::tr(
            "No printer is set up, so the diagram was not printed. Add a printer in the "
            "system's printer settings, then press Print again.");
    case Result::PrinterMissing:
        return Spooler::tr(
                   "The diagram was not printed: the default printer \"%1\" set in %2 does not "
                   "exist. Choose another printer with Print\u2026 (Ctrl+P), or set a printer that "
                   "exists as the default.")
            .arg(o.printer, o.detail);
    case Result::NoDefault:
        return Spooler::tr(
            "The diagram was not printed: there are printers, but none of them is the "
            "default. Choose one with Print\u2026 (Ctrl+P), or make one the default in the "
            "system's printer settings.");
    case Result::PageNotWritten:
        if (o.intoFile)
            return Spooler::tr("The diagram was not saved: the file \"%1\" could not be written%2. "
                               "Choose another file with Print\u2026 (Ctrl+P).")
                .arg(QDir::toNativeSeparators(o.file), inParentheses(o.detail));
        return Spooler::tr(
                   "The diagram was not printed: the page could not be written to the temporary "
                   "folder \"%1\"%2. Nothing was sent to the printer \"%3\", which is not at "
                   "fault. Free some space in that folder, or make sure that it exists, then "
                   "press Print again.")
            .arg(QDir::toNativeSeparators(o.file), inParentheses(o.detail), o.printer);
    case Result::NotAccepting:
        return Spooler::tr(
                   "The diagram was not printed: the printer \"%1\" is not accepting jobs%2. "
                   "Choose another printer with Print\u2026 (Ctrl+P), or try again once it "
                   "accepts jobs.")
            .arg(o.printer, inParentheses(o.detail));
    case Result::NotAuthorized:
        return Spooler::tr(
                   "The diagram was not printed: the printer \"%1\" needs a login, and none was "
                   "given%2. Press Print again and log in, or choose another printer with "
                   "Print\u2026 (Ctrl+P).")
            .arg(o.printer, inParentheses(o.detail));
    case Result::Failed:
        return Spooler::tr(
                   "The diagram was not printed: the print system refused the job for \"%1\"%2. "
                   "Choose another printer with Print\u2026 (Ctrl+P), or try again later.")
            .arg(o.printer, inParentheses(o.detail));
    case Result::NotLoaded:
        return Spooler::tr(
                   "The diagram was not printed: the program's printing library could not be "
                   "loaded%1. Installing Tessaline again brings it back.")
            .arg(inParentheses(o.detail));
    }
    return {};
}

QStringList backendSearchPath() {
    const QString here = QCoreApplication::applicationDirPath();
    return {here, QDir::cleanPath(here + QStringLiteral("/") +
                                  QStringLiteral(TESSALINE_PRINTING_MODULE_RELATIVE_DIR))};
}

struct Spooler::PasswordGate {
    std::mutex mutex;
    std::condition_variable answered;
    bool closed = false;
};

// The printing library, loaded on the print thread by the first print that needs it. The
// folders are found on the window's thread, where the application is asked.
struct Spooler::Library {
    QStringList searchPath;
    std::mutex loading;
    std::atomic<Backend*> backend = nullptr;

    // Returns the backend, loading the library on the first call; nullptr, with every folder's
    // reason in `error`, when it cannot be loaded, and the next print tries again.
    Backend* load(QString* error) {
        std::lock_guard lock(loading);
        if (Backend* loaded = backend.load())
            return loaded;
        QStringList tried;
        for (const QString& folder : std::as_const(searchPath)) {
            // Made and dropped on this thread; a loaded library stays until the program ends.
            QLibrary library(folder + QStringLiteral("/tessaline_printing"));
            if (library.load()) {
                if (auto entry = reinterpret_cast<BackendEntry>(library.resolve(backendEntryName)))
                    backend = entry();
                if (Backend* loaded = backend.load())
                    return loaded;
            }
            tried << library.errorString();
        }
        *error = tried.join(QStringLiteral("; "));
        return nullptr;
    }
};

Spooler::Spooler(UserPrompt askPassword, QObject* parent)
    : QObject(parent)
    , m_askPassword(std::move(askPassword))
    , m_library(std::make_shared<Library>())
    , m_gate(std::make_shared<PasswordGate>()) {
    m_library->searchPath = backendSearchPath();
}

Spooler::~Spooler() {
    // A print still under way ends within its bounded waits; one that waits for a password
    // is told that none will come.
    {
        std::lock_guard lock(m_gate->mutex);
        m_gate->closed = true;
    }
    m_gate->answered.notify_all();
    m_running.waitForFinished();
}

void Spooler::runOffThread(std::function<Outcome()> work, Done then) {
    // The user sees that the program waits, while the window goes on painting and answering.
    QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    auto promise = std::make_shared<QPromise<Outcome>>();
    m_running = promise->future();
    auto* watcher = new QFutureWatcher<Outcome>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [watcher, then = std::move(then)] {
        QGuiApplication::restoreOverrideCursor();
        const Outcome outcome = watcher->future().result();
        watcher->deleteLater();
        then(outcome);
    });
    watcher->setFuture(m_running);
    QThreadPool::globalInstance()->start([promise, work = std::move(work)] {
        promise->start();
        promise->addResult(work());
        promise->finish();
    });
}

void Spooler::finish(const Outcome& outcome) {
    m_busy = false;
    const Done done = std::exchange(m_done, {});
    if (done)
        done(outcome);
}

PasswordPrompt Spooler::passwordPrompt() {
    // Runs on the print thread: it waits here for the user's answer on the window's thread.
    return [this, gate = m_gate](const QString& printer, const QString& user) {
        struct Answer {
            bool given = false;
            std::optional<QString> password;
        };
        auto answer = std::make_shared<Answer>();
        const QString prompt =
            tr("The printer \"%1\" asks for the password of the user \"%2\".").arg(printer, user);
        QMetaObject::invokeMethod(
            this,
            [this, gate, answer, prompt] {
                std::optional<QString> password = m_askPassword(prompt);
                std::lock_guard lock(gate->mutex);
                answer->given = true;
                answer->password = std::move(password);
                gate->answered.notify_all();
            },
            Qt::QueuedConnection);
        std::unique_lock lock(gate->mutex);
        gate->answered.wait(lock, [&] { return answer->given || gate->closed; });
        return answer->given ? answer->password : std::nullopt;
    };
}

void Spooler::start(Done done) {
    m_busy = true;
    m_done = std::move(done);
}

bool Spooler::print(const QString& title, const QSizeF& size, PageLayout::PaintFunction paint,
                    Done done) {
    if (m_busy)
        return false;
    start(std::move(done));
    runOffThread(
        [library = m_library, title, size, paint = std::move(paint),
         askPassword = passwordPrompt()] {
            QString error;
            Backend* backend = library->load(&error);
            if (!backend)
                return Outcome{Result::NotLoaded, {}, error};
            // The default printer first, so that the page is drawn on its paper.
            const Outcome printer = backend->probe(QString());
            if (printer.result != Result::Printed)
                return printer;
            const QPageLayout page = PageLayout::pageFor(printer.paper, size, printer.unprintable);
            const std::optional<QByteArray> pdf =
                renderPdf(title, page, size, paint, PageLayout::Orientation::AsGiven);
            if (!pdf)
                return Outcome{Result::Failed, printer.printer, tr("the page could not be drawn")};
            // The job names its paper, so that the sheet is the page's even where the user's
            // own paper for the printer is not the printer's default.
            return spool(*backend, *pdf,
                         Job{{},
                             title,
                             printer.printer,
                             1,
                             printer.paper.isValid() ? page.pageSize().key() : QString()},
                         askPassword);
        },
        [this](const Outcome& outcome) { finish(outcome); });
    return true;
}

bool Spooler::printWithDialog(QWidget* parent, const QString& title, const QSizeF& size,
                              PageLayout::PaintFunction paint, Done done) {
    if (m_busy)
        return false;
    start(std::move(done));
    // Qt's print dialog asks the print system for its printers on this thread, so it opens only
    // once the print system has been seen to answer.
    runOffThread(
        [library = m_library] {
            QString error;
            Backend* backend = library->load(&error);
            return backend ? backend->probe(QString()) : Outcome{Result::NotLoaded, {}, error};
        },
        [this, parent = QPointer<QWidget>(parent), title, size,
         paint = std::move(paint)](const Outcome& probe) {
            // A print system that does not answer in time would hold the dialog, which asks it
            // for its printers on this thread.
            if (probe.result == Result::NotLoaded || probe.result == Result::NoAnswer ||
                probe.result == Result::TooSlow || !parent) {
                finish(probe);
                return;
            }
            Backend* backend = m_library->backend.load();
            // The page that Print would send; the preview shows the page as the dialog has it.
            const QPageLayout initial = PageLayout::pageFor(probe.paper, size, probe.unprintable);
            const std::optional<DialogChoice> choice = backend->choose(
                parent, title, initial,
                [size, paint](QPagedPaintDevice& device, const QPageLayout& layout) {
                    PageLayout::paintPage(device, layout, size, paint,
                                          PageLayout::Orientation::AsGiven);
                });
            if (!choice) {
                finish(Outcome{Result::Cancelled, {}, {}});
                return;
            }
            runOffThread(
                [backend, title, size, paint, choice = *choice, askPassword = passwordPrompt()] {
                    const std::optional<QByteArray> pdf = renderPdf(
                        title, choice.layout, size, paint, PageLayout::Orientation::AsGiven);
                    if (!pdf)
                        return Outcome{Result::Failed, choice.printer,
                                       tr("the page could not be drawn")};
                    if (!choice.outputFile.isEmpty())
                        return saveInto(choice.outputFile, *pdf);
                    return spool(*backend, *pdf,
                                 Job{{},
                                     title,
                                     choice.printer,
                                     choice.copies,
                                     choice.layout.pageSize().key()},
                                 askPassword);
                },
                [this](const Outcome& outcome) { finish(outcome); });
        });
    return true;
}

} // namespace Printing
