// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "output/PageLayout.h"
#include "record/TemplateRecord.h"
#include "shell/Form.h"

#include <QList>

class DiagramCanvas;
class QAction;
namespace Printing {
struct Outcome;
}

// The system context diagram: a fixed drawing that initialize fills from the template record,
// with Back, Print and Exit.
class DiagramWindow : public Form {
    Q_OBJECT
public:
    explicit DiagramWindow(WindowLayer& forms);

    // The three buttons; the drawing itself is the canvas's own table.
    static const FormDesign& designTable();

    DiagramCanvas& canvas() const { return *m_canvas; }
    // The record that the drawing shows.
    const TemplateRecord& record() const { return m_record; }

    void initialize() override;
    void back();
    void printDiagram();
    void exitProgram();
    // "Print…" in the canvas's right-click menu, and Ctrl+P.
    void printWithDialog();
    // "Export…" in the canvas's right-click menu, and Ctrl+Shift+E: the diagram to a PDF, SVG
    // or PNG file.
    void exportDiagram();
    // "Copy" in the canvas's right-click menu, and Ctrl+C: the diagram onto the clipboard.
    void copyDiagram();

private:
    // Draws the canvas in twips, for a printout or an exported file.
    PageLayout::PaintFunction paintFunction() const;
    // Print and Print… alike: the buttons and the menu wait for the outcome.
    void startPrint(bool withDialog);
    void setButtonsVisible(bool visible);
    void setMenuEnabled(bool enabled);
    void printDone(const Printing::Outcome& outcome);

    DiagramCanvas* m_canvas = nullptr;
    TemplateRecord m_record;
    QList<QAction*> m_menu;
};
