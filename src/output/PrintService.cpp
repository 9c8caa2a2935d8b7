// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "output/PrintService.h"

#include "shell/Form.h"

#include <QPointer>

// Runs a window's prints through one spooler and reports each outcome twice: to the caller's
// callback, then as a signal. Both print calls go the same way: they refuse while the spooler is
// busy, announce the page, then hand over a job title and the callback that deliver() wraps. The
// service is looked up among the layer's direct children, so the layer itself is the only record
// that one exists.
PrintService& PrintService::of(WindowLayer& layer) {
    if (auto* service = layer.findChild<PrintService*>(QString(), Qt::FindDirectChildrenOnly))
        return *service;
    // The layer owns it, as its parent.
    return *new PrintService(layer);
}

PrintService::PrintService(WindowLayer& layer)
    : PendingWork(layer)
    , m_layer(layer)
    , m_spooler([this](const QString& prompt) { return m_layer.askPassword(prompt); }) {}

QString PrintService::jobTitle(WindowName window) const {
    // The job carries the window's caption, the name the user knows it by.
    const Form* form = m_layer.window(window);
    // A window that is not there and one with an empty caption are treated alike: the job is named
    // by the window's object name.
    return form && !form->design().caption.isEmpty() ? form->design().text(form->design().caption)
                                                     : windowObjectName(window);
}

Printing::Spooler::Done PrintService::deliver(WindowName window, QObject* receiver, Done done) {
    return [this, window, receiver = QPointer<QObject>(receiver),
            done = std::move(done)](const Printing::Outcome& outcome) {
        // The QPointer turns null when the receiver is destroyed, so a late outcome skips `done`,
        // while the signal still goes out.
        if (receiver)
            done(outcome);
        emit printFinished(window, outcome);
    };
}

bool PrintService::printPage(WindowName window, const QSizeF& size,
                             const PageLayout::PaintFunction& paint, QObject* receiver, Done done) {
    // Checked before the signal, so that a refused print announces no page.
    if (isBusy())
        return false;
    emit pagePrinting(window);
    return m_spooler.print(jobTitle(window), size, paint,
                           deliver(window, receiver, std::move(done)));
}

bool PrintService::printPageWithDialog(WindowName window, const QSizeF& size,
                                       const PageLayout::PaintFunction& paint, QObject* receiver,
                                       Done done) {
    if (isBusy())
        return false;
    emit pagePrinting(window);
    return m_spooler.printWithDialog(m_layer.window(window), jobTitle(window), size, paint,
                                     deliver(window, receiver, std::move(done)));
}

bool PrintService::isBusy() const {
    return m_spooler.isBusy();
}
