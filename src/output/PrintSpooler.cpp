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
#include <QPagedPaintDevice>
#include <QPointer>
#include <QPromise>
#include <QTemporaryFile>
#include <QThreadPool>
#include <QWidget>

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

// The page as one PDF in memory, drawn on the calling thread from the window's own state.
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

Spooler::Spooler(UserPrompt askPassword, QObject* parent)
    : QObject(parent)
    , m_askPassword(std::move(askPassword))
    , m_gate(std::make_shared<PasswordGate>()) {}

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

Backend* Spooler::backend(QString* error) {
    if (m_backend)
        return m_backend;
    QStringList tried;
    for (const QString& folder : backendSearchPath()) {
        m_library.setFileName(folder + QStringLiteral("/tessaline_printing"));
        if (m_library.load()) {
            if (auto entry = reinterpret_cast<BackendEntry>(m_library.resolve(backendEntryName)))
                m_backend = entry();
            if (m_backend)
                return m_backend;
        }
        tried << m_library.errorString();
    }
    *error = tried.join(QStringLiteral("; "));
    return nullptr;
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

void Spooler::sendPage(const QByteArray& pdf, Job job) {
    Backend* backend = m_backend;
    // Runs on the print thread: it waits here for the user's answer on the window's thread.
    PasswordPrompt askPassword = [this, gate = m_gate](const QString& printer,
                                                       const QString& user) {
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
    runOffThread(
        [backend, pdf, job = std::move(job), askPassword = std::move(askPassword)] {
            return spool(*backend, pdf, job, askPassword);
        },
        [this](const Outcome& outcome) { finish(outcome); });
}

Backend* Spooler::start(Done done) {
    m_busy = true;
    m_done = std::move(done);
    QString error;
    Backend* backend = this->backend(&error);
    if (!backend) {
        // The outcome arrives as every other does, after the handler has returned.
        QMetaObject::invokeMethod(
            this,
            [this, error] {
                finish(Outcome{Result::NotLoaded, {}, error});
            },
            Qt::QueuedConnection);
    }
    return backend;
}

bool Spooler::print(const QString& title, const QSizeF& size,
                    const PageLayout::PaintFunction& paint, Done done) {
    if (m_busy)
        return false;
    Backend* backend = start(std::move(done));
    if (!backend)
        return true;
    // The default printer first, so that the page is drawn on its paper.
    runOffThread(
        [backend] { return backend->probe(QString()); },
        [this, title, size, paint](const Outcome& printer) {
            if (printer.result != Result::Printed) {
                finish(printer);
                return;
            }
            const QPageLayout page = PageLayout::pageFor(printer.paper, size, printer.unprintable);
            const std::optional<QByteArray> pdf =
                renderPdf(title, page, size, paint, PageLayout::Orientation::AsGiven);
            if (!pdf) {
                finish(Outcome{Result::Failed, printer.printer, tr("the page could not be drawn")});
                return;
            }
            // The job names its paper, so that the sheet is the page's even where the user's
            // own paper for the printer is not the printer's default.
            sendPage(*pdf, Job{{},
                               title,
                               printer.printer,
                               1,
                               printer.paper.isValid() ? page.pageSize().key() : QString()});
        });
    return true;
}

bool Spooler::printWithDialog(QWidget* parent, const QString& title, const QSizeF& size,
                              const PageLayout::PaintFunction& paint, Done done) {
    if (m_busy)
        return false;
    Backend* backend = start(std::move(done));
    if (!backend)
        return true;
    // Qt's print dialog asks the print system for its printers on this thread, so it opens only
    // once the print system has been seen to answer.
    runOffThread(
        [backend] { return backend->probe(QString()); },
        [this, backend, parent = QPointer<QWidget>(parent), title, size,
         paint](const Outcome& probe) {
            // A print system that does not answer in time would hold the dialog, which asks it
            // for its printers on this thread.
            if (probe.result == Result::NoAnswer || probe.result == Result::TooSlow || !parent) {
                finish(probe);
                return;
            }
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
            const std::optional<QByteArray> pdf =
                renderPdf(title, choice->layout, size, paint, PageLayout::Orientation::AsGiven);
            if (!pdf) {
                finish(Outcome{Result::Failed, choice->printer, tr("the page could not be drawn")});
            } else if (!choice->outputFile.isEmpty()) {
                runOffThread(
                    [path = choice->outputFile, pdf = *pdf] { return saveInto(path, pdf); },
                    [this](const Outcome& outcome) { finish(outcome); });
            } else {
                sendPage(*pdf, Job{{},
                                   title,
                                   choice->printer,
                                   choice->copies,
                                   choice->layout.pageSize().key()});
            }
        });
    return true;
}

} // namespace Printing
