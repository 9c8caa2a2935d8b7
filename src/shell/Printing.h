// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "io/PageLayout.h"

#include <QFuture>
#include <QLibrary>
#include <QObject>
#include <QPageSize>
#include <QSizeF>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QPagedPaintDevice;
class QPainter;
class QWidget;

// Printing through the desktop's print system (CUPS on Linux). The page is written as a PDF
// here and handed to CUPS by a small library of the program's own (tessaline_printing), which
// the first print loads, so that neither libcups nor Qt's print support is loaded at start-up.
namespace Printing {

// How long the print system may keep the user waiting: connecting gets connectTimeoutMs, and
// each answer after that answerTimeoutSeconds. The first wait that runs out ends the attempt.
inline constexpr int connectTimeoutMs = 5000;
inline constexpr int answerTimeoutSeconds = 10;

enum class Result {
    Printed,        // the printer took the job
    Queued,         // the job is queued, but the printer is stopped
    Cancelled,      // the user closed the print dialog without printing
    NoAnswer,       // the print system took the connection and did not answer in time
    Unreachable,    // the print system is not running or cannot be reached
    NoPrinter,      // the print system has no printer
    NoDefault,      // there are printers, none of them is the default
    PageNotWritten, // the page could not be written to its file
    NotAccepting,   // the printer is not accepting jobs
    NotAuthorized,  // the print system asked for a login that was not given
    Failed,         // the print system refused or lost the job for another reason
    NotLoaded,      // the program's printing library could not be loaded
};

struct Outcome {
    Result result = Result::Printed;
    QString printer{};     // the printer's name, when there was one
    QString detail{};      // the reason as the print system or the file system gave it
    int jobId = 0;         // the print system's number for the job, once it was created
    QString file{};        // for PageNotWritten: the file or folder that could not be written
    bool intoFile = false; // the user chose to print into a file rather than on a printer
    QPageSize paper{};     // the printer's own paper, when the print system said
};

// The message that tells the user what happened and what they can do; empty when there is
// nothing to tell (printed, or the dialog was cancelled).
QString message(const Outcome& outcome);

// Draws `paint` as the one page of `device` (a printer or a PDF writer) in the one page
// layout (PageLayout), on the device's own paper.
enum class PagePaint { Painted, Failed };
PagePaint paintOnePage(QPagedPaintDevice& device, const QSizeF& sourceSize,
                       const std::function<void(QPainter&)>& paint);

// What the print dialog settled on.
struct DialogChoice {
    QString printer{};    // empty when the user chose to print into a file
    QString outputFile{}; // the file, for a print into a file
    QPageLayout layout{};
    int copies = 1;
};

// One document for the print system.
struct Job {
    QString file{};    // the PDF to send
    QString title{};   // the job's name in the queue
    QString printer{}; // empty: the default printer
    int copies = 1;
    QString media{}; // the paper by its PPD name, empty for the printer's own
};

// Asks for the password that the print system wants for `user`; nullopt when the user
// declined. Called from the print thread; it waits for the user's answer.
using PasswordPrompt =
    std::function<std::optional<QString>(const QString& printer, const QString& user)>;

// The printing library's side. submit and probe run on a thread of their own and wait at
// most the bounded times above; choose runs on the user-interface thread.
class Backend {
public:
    virtual ~Backend() = default;
    virtual Outcome submit(const Job& job, const PasswordPrompt& askPassword) = 0;
    // Whether the print system answers and has the printer (empty: the default printer).
    // Printed means the printer is there, with its name and paper.
    virtual Outcome probe(const QString& printer) = 0;
    virtual std::optional<DialogChoice>
    choose(QWidget* parent, const QString& title, const QPageLayout& initial,
           const std::function<void(QPagedPaintDevice&, const QPageLayout&)>& paintPreview) = 0;
};

// The one function the library exports, by this name: its backend, which it owns.
using BackendEntry = Backend* (*)();
inline constexpr char backendEntryName[] = "tessaline_print_backend";

// Runs one print at a time for the window layer: the page is drawn on the calling thread,
// everything that can wait on the print system runs on a thread of its own, and `done` gets
// the outcome back on the calling thread.
class Spooler : public QObject {
    Q_OBJECT
public:
    using Done = std::function<void(const Outcome&)>;
    using UserPrompt = std::function<std::optional<QString>(const QString& prompt)>;

    explicit Spooler(UserPrompt askPassword, QObject* parent = nullptr);
    ~Spooler() override;

    bool isBusy() const { return m_busy; }

    // Prints on the default printer. Returns false, starting nothing, while a print is under
    // way.
    bool print(const QString& title, const QSizeF& size, const PageLayout::PaintFunction& paint,
               Done done);
    // Opens the print dialog with its preview first; prints what the user settles on.
    bool printWithDialog(QWidget* parent, const QString& title, const QSizeF& size,
                         const PageLayout::PaintFunction& paint, Done done);

private:
    struct PasswordGate;

    Backend* backend(QString* error);
    // Takes the spooler for one print. Returns the backend, or nullptr when it cannot be
    // loaded, with that outcome already on its way to `done`.
    Backend* start(Done done);
    void runOffThread(std::function<Outcome()> work, Done then);
    void finish(const Outcome& outcome);
    void sendPage(const QByteArray& pdf, Job job);

    UserPrompt m_askPassword;
    QLibrary m_library;
    Backend* m_backend = nullptr;
    bool m_busy = false;
    Done m_done;
    QFuture<Outcome> m_running;
    std::shared_ptr<PasswordGate> m_gate;
};

// Where the program looks for its printing library: next to the program (a build tree), then
// in its library folder (an installed program).
QStringList backendSearchPath();

} // namespace Printing
