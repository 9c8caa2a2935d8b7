// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "shell/Form.h"
#include "shell/TemplateRecord.h"

// The system information page: the three names that describe the system itself. Next checks
// that none is empty, stores them and moves on to the input entities page.
class frmQA1 : public Form {
    Q_OBJECT
public:
    explicit frmQA1(Forms& forms);

    static const FormDesign& designTable();

    bool runHandler(const QString& name) override;
    void cmdNext_Click();

    // The page's boxes into the record's fields of this page, and back, as if typed.
    void saveAnswers(TemplateRecord& record) const;
    void showAnswers(const TemplateRecord& record);
    void cmdHelp_Click();
};
