// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "output/PageLayout.h"
#include "record/TemplateRecord.h"
#include "shell/Form.h"

#include <QList>

class DiagramCanvas;
class QAction;
class QScrollArea;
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
    // A double-click on a name of the drawing, or Enter or F2 on one that has the focus: the
    // page that holds it, with its box focused and its text selected.
    void editName(const QString& element);
    // "Print…" in the canvas's right-click menu, and Ctrl+P.
    void printWithDialog();
    // "Export…" in the canvas's right-click menu, and Ctrl+Shift+E: the diagram to a PDF, SVG
    // or PNG file, or as the source of a Mermaid, PlantUML or Graphviz diagram.
    void exportDiagram();
    // "Copy" in the canvas's right-click menu, and Ctrl+C: the diagram onto the clipboard, as
    // pictures and as a Mermaid flowchart's text.
    void copyDiagram();
    // "About Tessaline" in the canvas's right-click menu.
    void showAbout();
    // The drawing fills the window with its aspect kept; zoom scales it further, with scroll
    // bars once it is larger than the window. Ctrl++, Ctrl+- and Ctrl+0 (back to filling the
    // window, which at the window's design size is the design size).
    void zoomIn();
    void zoomOut();
    void zoomReset();
    qreal zoom() const { return m_zoom; }
    // The drawing's scale on the design density: 1 at the design size.
    qreal drawingScale() const { return m_drawingScale; }
    static constexpr qreal zoomStep = 1.25;
    static constexpr qreal minimumZoom = 0.5;
    static constexpr qreal maximumZoom = 4;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void actionEvent(QActionEvent* event) override;

private:
    // A command with a text is an entry of the canvas's right-click menu.
    void addToMenu(QAction* action);
    void layOutDrawing();
    void setZoom(qreal zoom);
    // Draws the diagram's frame as outputs have it: a printout, an exported file, a copy.
    PageLayout::PaintFunction paintFunction() const;
    // The same drawing from a copy of the record, which any thread may paint: the page that
    // is printed.
    PageLayout::PaintFunction printedPage() const;
    // Print and Print… alike: the buttons and the menu wait for the outcome.
    void startPrint(bool withDialog);
    void setButtonsVisible(bool visible);
    void setMenuEnabled(bool enabled);
    void printDone(const Printing::Outcome& outcome);

    QScrollArea* m_view = nullptr;
    QWidget* m_sheet = nullptr;
    DiagramCanvas* m_canvas = nullptr;
    qreal m_zoom = 1;
    qreal m_drawingScale = 1;
    TemplateRecord m_record;
    QList<QAction*> m_menu;
    bool m_addedEntries = false;
    QAction* m_aboutSeparator = nullptr;
};
