// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "output/PageLayout.h"
#include "printing/PrintBackend.h"

#include <QFuture>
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

// The program's side of printing: the page is written as a PDF here and handed to the print
// system by the printing library (printing/PrintBackend.h), which the first print loads.
namespace Printing {

// The message that tells the user what happened and what they can do; empty when there is
// nothing to tell (printed, or the dialog was cancelled).
QString message(const Outcome& outcome);

// Runs one print at a time for the print service. Loading the printing library, drawing the
// page and everything that can wait on the print system run on a thread of their own; only
// the print dialog and its preview run on the calling thread, and `done` gets the outcome
// back there.
class Spooler : public QObject {
    Q_OBJECT
public:
    using Done = std::function<void(const Outcome&)>;
    using UserPrompt = std::function<std::optional<QString>(const QString& prompt)>;

    explicit Spooler(UserPrompt askPassword, QObject* parent = nullptr);
    ~Spooler() override;

    bool isBusy() const { return m_busy; }

    // Prints on the default printer. `paint` is called on the print thread, so it draws from
    // a copy of its own of what the page shows, never from a widget. Returns false, starting
    // nothing, while a print is under way.
    bool print(const QString& title, const QSizeF& size, PageLayout::PaintFunction paint,
               Done done);
    // Opens the print dialog with its preview first, which `paint` draws on this thread; the
    // page the user settles on is drawn and printed on the print thread.
    bool printWithDialog(QWidget* parent, const QString& title, const QSizeF& size,
                         PageLayout::PaintFunction paint, Done done);

private:
    struct PasswordGate;
    struct Library;

    // Takes the spooler for one print.
    void start(Done done);
    void runOffThread(std::function<Outcome()> work, Done then);
    void finish(const Outcome& outcome);
    // Asks the user for a password from the print thread, through this thread.
    PasswordPrompt passwordPrompt();

    UserPrompt m_askPassword;
    std::shared_ptr<Library> m_library;
    bool m_busy = false;
    Done m_done;
    QFuture<Outcome> m_running;
    std::shared_ptr<PasswordGate> m_gate;
};

// Where the program looks for its printing library: next to the program (a build tree), then
// in its library folder (an installed program).
QStringList backendSearchPath();

} // namespace Printing
