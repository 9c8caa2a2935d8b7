// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "diagram/CaptionSetter.h"
#include "diagram/DiagramCanvasData.h"

#include <QHash>
#include <QObject>
#include <QWidget>

#include <vector>

class QPainter;

// The run-time state of the drawing: each element's caption and visibility, reached by the
// element's name. Everything else about an element stays as designed.
class DiagramCanvasModel : public QObject {
    Q_OBJECT
public:
    explicit DiagramCanvasModel(QObject* parent = nullptr);

    // The elements in stacking order, bottom first.
    int count() const { return static_cast<int>(m_elements.size()); }
    const CanvasElementDesign& design(int index) const { return *m_elements[index].design; }
    const CanvasElementDesign* design(const QString& name) const;
    bool contains(const QString& name) const { return m_index.contains(name); }
    // The element's place in the stacking order, or -1 when there is none of that name.
    int find(const QString& name) const { return m_index.value(name, -1); }

    QString caption(const QString& name) const;
    bool isVisible(const QString& name) const;
    QString caption(int index) const { return m_elements[index].caption; }
    bool isVisible(int index) const { return m_elements[index].visible; }

    void setCaption(const QString& name, const QString& caption);
    void setVisible(const QString& name, bool visible);

signals:
    void changed();

private:
    struct Element {
        const CanvasElementDesign* design;
        QString caption;
        bool visible;
    };
    int indexOf(const QString& name) const;

    std::vector<Element> m_elements;
    QHash<QString, int> m_index;
};

// How the drawing is coloured: as the desktop's theme shows the window, or as every output
// (paper, files, the clipboard) has it, the same on any desktop: the design's colours on a
// light desktop, on white, with lines that scale with the page.
enum class CanvasLook { Screen, Paper };

// The drawing of a model: every label's caption set for the model's state, and the routine
// that paints them with the lines and the system's shape. It is no widget, so a drawing made
// on a thread of its own may be painted there onto a device of its own (a PDF, a picture).
class DiagramDrawing {
public:
    explicit DiagramDrawing(const DiagramCanvasModel& model)
        : m_model(model) {}

    // The model has changed: its captions are set again on the next paint.
    void modelChanged() { m_captionsSet = false; }

    // As DiagramCanvas::paintInTwips and DiagramCanvas::paintOutput. A paint with an `exposed`
    // part, in twips, leaves out the elements that lie wholly outside it.
    void paintInTwips(QPainter& painter, CanvasLook look, const QRectF& exposed) const;
    void paintOutput(QPainter& painter) const;

    const CaptionLayout& captionLayout(int index) const;
    // The drawing's lines as drawn with a pixel `pixel` twips wide; they depend on nothing
    // else, so the last of them are kept.
    const std::vector<QLineF>& drawnLines(qreal pixel) const;

private:
    // Every label's caption as set. Set again when the drawing changes, not on every paint:
    // shaping the text is most of what a paint would otherwise cost. Captions are set together
    // because labels of one column share a size and lines decide where a caption may lie.
    void setCaptions() const;

    const DiagramCanvasModel& m_model;
    // One entry per element of the model, set on the next paint after a change.
    mutable std::vector<CaptionLayout> m_captions;
    mutable bool m_captionsSet = false;
    // The fonts the captions are set in, shared by every label of this drawing.
    mutable CaptionFonts m_captionFonts;
    mutable std::vector<QLineF> m_lines;
    mutable qreal m_linesPixel = 0;
};

// The widget that draws the whole diagram but its buttons. It paints in twips through one
// scale, so the same routine draws on the screen at any density and on paper as vectors.
class DiagramCanvas : public QWidget {
    Q_OBJECT
public:
    explicit DiagramCanvas(QWidget* parent);

    DiagramCanvasModel& model() { return m_model; }
    const DiagramCanvasModel& model() const { return m_model; }

    // The drawing's size in twips: the window's client area.
    static QSizeF twipsSize();
    // The density the canvas draws at, in pixels to the inch: its width over the drawing's.
    qreal dpi() const;
    // An element's place on the canvas in pixels; a line's is the box its pixels fill.
    QRect pixelBounds(const CanvasElementDesign& e) const;

    // Draws every shown element from the bottom of the stacking order up. The painter's
    // coordinates must be twips from the top left of the client area.
    void paintInTwips(QPainter& painter, CanvasLook look = CanvasLook::Screen) const;

    // The part of the client area that outputs show, in twips: the bounds of the drawing's
    // elements with a margin, without the buttons' band.
    static QRectF frame();
    // Draws the diagram as every output has it: the frame's top left at the painter's origin,
    // on white, in the paper look.
    void paintOutput(QPainter& painter) const;

    // How a label's caption is set, each line's box in twips on the canvas.
    CaptionFit captionFit(const QString& element) const;
    // Where a label's caption may lie, in twips on the canvas: inside its border and padding,
    // clear of the shown lines that cross it.
    QRectF captionRoom(const QString& element) const;

    // The topmost shown label or box at a point of the canvas, or an empty name.
    QString elementAt(const QPoint& point) const;
    // Whether an element shows a name the user typed: a label whose design gives it no text.
    bool showsUserName(const QString& element) const;

    // The name that assistive technology has put the keyboard focus on; Enter or F2 then asks
    // to change it. Empty when there is none.
    QString focusedName() const { return m_focusedName; }
    void focusName(const QString& element);
    // Asks to change the name that an element shows, as a double-click on it does.
    void activateName(const QString& element);

signals:
    // A double-click on an element, or Enter or F2 on a focused name: the user wants to change
    // what it shows.
    void nameActivated(const QString& element);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // Whether an element's caption comes from what the user typed: a label whose design
    // gives it no text of its own.
    bool takesUserCaption(int index) const;
    // The label whose caption is drawn at a point of the widget, or -1.
    int labelAt(const QPoint& point) const;

    DiagramCanvasModel m_model;
    DiagramDrawing m_drawing{m_model};
    QString m_focusedName;
};
