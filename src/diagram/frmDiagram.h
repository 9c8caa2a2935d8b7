#pragma once

#include "shell/Form.h"

class DiagramCanvas;

// The system context diagram: a fixed drawing that Form_Load fills from the template record,
// with Back, Print and Exit.
class frmDiagram : public Form {
    Q_OBJECT
public:
    explicit frmDiagram(Forms& forms);

    // The three buttons; the drawing itself is the canvas's own table.
    static const FormDesign& designTable();

    DiagramCanvas& canvas() const { return *m_canvas; }

    void Form_Load() override;
    bool runHandler(const QString& name) override;
    void cmdBack_Click();
    void cmdPrint_Click();
    void cmdExit_Click();

private:
    void setCaption(const QString& element, const QString& caption);
    void showSlots(const QString& side, const QString& count, const QString* const (&entities)[6],
                   const QString* const (&dataFlows)[6]);

    DiagramCanvas* m_canvas = nullptr;
};
