// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "output/PageLayout.h"
#include "printing/PrintBackend.h"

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

// The program's side of printing: the page is written as a PDF here and handed to the print
// system by the printing library (printing/PrintBackend.h), which the first print loads.
namespace Printing {

// The message that tells the user what happened and what they can do; empty when there is
// nothing to tell (printed, or the dialog was cancelled).
QString message(const Outcome& outcome);

// Runs one print at a time for the print service: the page is drawn on the calling thread,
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
