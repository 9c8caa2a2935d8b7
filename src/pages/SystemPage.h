// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "record/TemplateRecord.h"
#include "shell/Form.h"

// The system information page: the three names that describe the system itself. Next checks
// that none is empty, stores them and moves on to the input entities page.
class SystemPage : public Form {
    Q_OBJECT
public:
    explicit SystemPage(WindowLayer& forms);

    static const FormDesign& designTable();

    void next();

    // The page's boxes into the record's fields of this page, and back, as if typed.
    void saveAnswers(TemplateRecord& record) const;
    void showAnswers(const TemplateRecord& record);
    void showHelp();
};
