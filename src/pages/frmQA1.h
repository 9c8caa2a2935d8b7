#pragma once

#include "shell/Form.h"

// The system information page: the three names that describe the system itself. Next checks
// that none is empty, stores them and moves on to the input entities page.
class frmQA1 : public Form {
    Q_OBJECT
public:
    explicit frmQA1(Forms& forms);

    static const FormDesign& designTable();

    bool runHandler(const QString& name) override;
    void cmdNext_Click();
    void cmdHelp_Click();
};
