// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "shell/Form.h"

#include <QPointer>

// A help window of a data-entry page: a title band, the page's fixed help text and a Close
// button that leaves the help and brings the page back to the front. The three help windows
// share this class; their design tables tell them apart.
class HelpWindow : public Form {
    Q_OBJECT
public:
    HelpWindow(WindowName window, WindowLayer& forms);
    ~HelpWindow() override;

    static const FormDesign& designTable(WindowName window);
    // The page that this help window explains and that its Close shows again.
    static WindowName pageOf(WindowName window);

    void closeHelp();
    // A close through the window system leaves the help as its own Close does.
    void windowSystemClose() override;
    // Centred on the page it explains.
    QRect placementAnchor() const override;

protected:
    // A help window closes when the program leaves its page, so no stale help stays behind.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The page as it was when the help opened; the window layer forgets it on unloading it
    // before the page is hidden. It is held as a plain object: its last events come while it is
    // being destroyed, when it is no longer a Form.
    QPointer<QObject> m_page;
};
