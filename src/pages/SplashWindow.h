// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "shell/Form.h"

// The start-up window. Any key that types a character leads on to the first page; every
// other key and every click is ignored.
class SplashWindow : public Form {
    Q_OBJECT
public:
    explicit SplashWindow(WindowLayer& forms);

    static const FormDesign& designTable();

    void continueToFirstPage();
    void windowSystemClose() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
