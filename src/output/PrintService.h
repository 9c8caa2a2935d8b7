// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "output/PageLayout.h"
#include "output/PrintSpooler.h"
#include "shell/WindowLayer.h"

#include <QSizeF>

#include <functional>

// Prints a window's page for the windows, one print at a time. The window layer owns it as
// pending work: while a print is under way no window closes, and a print still under way
// ends before the windows go. It is made on first use; the printing library is loaded only on
// the first print.
class PrintService : public PendingWork {
    Q_OBJECT
public:
    using Done = std::function<void(const Printing::Outcome&)>;

    // The layer's print service, made when it is first asked for.
    static PrintService& of(WindowLayer& layer);

    // Prints one page of a window's client area on the default printer, without a dialog.
    // `paint` draws the page in the coordinates of `size`. The page is drawn and the print
    // system asked on a thread of its own, with a busy cursor meanwhile, so `paint` draws from
    // a copy of its own of what the page shows, never from the window. `done` gets the outcome
    // on this thread once it is known, unless `receiver` has gone by then. Returns false,
    // starting nothing, while another print is under way.
    bool printPage(WindowName window, const QSizeF& size, const PageLayout::PaintFunction& paint,
                   QObject* receiver, Done done);
    // The same through Qt's print dialog with its preview: printer, paper and orientation. The
    // dialog and its preview are on this thread; the page printed is drawn on the other.
    bool printPageWithDialog(WindowName window, const QSizeF& size,
                             const PageLayout::PaintFunction& paint, QObject* receiver, Done done);
    // True while a print is under way.
    bool isBusy() const override;

signals:
    // Emitted as a window's page goes to the printer, before the print system is asked.
    void pagePrinting(WindowName window);
    // Emitted once a print's outcome is known, after the window has been told.
    void printFinished(WindowName window, const Printing::Outcome& outcome);

private:
    explicit PrintService(WindowLayer& layer);
    QString jobTitle(WindowName window) const;
    Printing::Spooler::Done deliver(WindowName window, QObject* receiver, Done done);

    WindowLayer& m_layer;
    Printing::Spooler m_spooler;
};
