// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the program and its printing library share, and nothing else. The library talks to the
// desktop's print system (CUPS) and shows Qt's print dialog; the program loads it on its first
// print, so that neither libcups nor Qt's print support is loaded at start-up.

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QString>

#include <functional>
#include <optional>

class QPagedPaintDevice;
class QWidget;

namespace Printing {

// How long the print system may keep the user waiting: connecting gets connectTimeoutMs, each
// answer after that answerTimeoutSeconds, and one conversation (finding the printer, or sending
// the page) deadlineSeconds in all, however slowly the answers trickle in. The first wait that
// runs out ends the attempt.
inline constexpr int connectTimeoutMs = 5000;
inline constexpr int answerTimeoutSeconds = 10;
inline constexpr int deadlineSeconds = 30;

enum class Result {
    Printed,        // the printer took the job
    Queued,         // the job is queued, but the printer is stopped
    Cancelled,      // the user closed the print dialog without printing
    NoAnswer,       // the print system took the connection and did not answer in time
    TooSlow,        // the print system answered, but too slowly to finish within the deadline
    NotRunning,     // nothing listens where the print system should be
    Unreachable,    // the print system cannot be reached for another reason
    ConnectionLost, // the print system closed the connection before it had the page
    Unconfirmed,    // the whole page went out, but no answer came: it may print all the same
    NoPrinter,      // the print system has no printer
    NoDefault,      // there are printers, none of them is the default
    PrinterMissing, // the user's own default printer (PRINTER, LPDEST, lpoptions) does not exist
    PageNotWritten, // the page could not be written to its file
    NotAccepting,   // the printer is not accepting jobs
    NotAuthorized,  // the print system asked for a login that was not given
    Failed,         // the print system refused or lost the job for another reason
    NotLoaded,      // the program's printing library could not be loaded
};

struct Outcome {
    Result result = Result::Printed;
    QString printer{};       // the printer's name, when there was one
    QString detail{};        // the reason as the print system or the file system gave it; for
                             // NotRunning the print system's address, for PrinterMissing where
                             // the default printer is set
    int jobId = 0;           // the print system's number for the job, once it was created
    QString file{};          // for PageNotWritten: the file or folder that could not be written
    bool intoFile = false;   // the user chose to print into a file rather than on a printer
    QPageSize paper{};       // the printer's own paper, when the print system said
    QMarginsF unprintable{}; // the edges of that paper the printer cannot print on, in mm
};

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

} // namespace Printing
