// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "shell/Form.h"

// The start-up window. Any key that types a character, and a click, leads on to the first
// page; every other key and button is ignored.
class SplashWindow : public Form {
    Q_OBJECT
public:
    explicit SplashWindow(WindowLayer& forms);

    static const FormDesign& designTable();

    void continueToFirstPage();
    void windowSystemClose() override;
    // The platform line as shown: the platform the program runs on, in the user's language.
    static QString platformLine();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};
