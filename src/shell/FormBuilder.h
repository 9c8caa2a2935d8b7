// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "shell/Design.h"

#include <QFont>
#include <QFrame>
#include <QHash>
#include <QWidget>

// The font that stands for a design font: Arial through a metric-compatible face, so captions
// break where designed; MS Sans Serif as a plain sans of
// the same narrow widths at the same size.
// `scale` is the window's fit factor, which draws text smaller with the rest of the window.
QFont designFont(const FontSpec& designed, qreal scale = 1);

// A line element on a page: a one-pixel line between two design points. It takes no input.
class LineElement : public QWidget {
    Q_OBJECT
public:
    LineElement(const QLine& twipsLine, SystemColor color, QWidget* parent);
    QLine twipsLine() const { return m_line; }
    // Places the line at this density, in pixels to the inch.
    void setDpi(qreal dpi);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLine m_line;
    SystemColor m_color;
    qreal m_dpi;
};

// A frame on a page: a sunken box that groups the elements placed in it.
class FrameElement : public QFrame {
    Q_OBJECT
public:
    using QFrame::QFrame;
};

namespace FormBuilder {

// Builds every element of a design table into widgets on `client`, each named after its
// element, in its design state, with the table's tab order. Returns the widgets by name.
// `scale` is the window's fit factor on the design density.
QHash<QString, QWidget*> build(QWidget& client, const FormDesign& design, qreal scale = 1);

// Gives every element its design place and font at `scale`: on building, and again when a
// window that can grow is drawn at another size.
void place(const QHash<QString, QWidget*>& widgets, const FormDesign& design, qreal scale);

// Gives a label or a frame its design colours, as the desktop palette now makes them.
void applyColors(QWidget* widget, const ElementDesign& element);

// The accessible name of an element: its caption, or for a text box the caption of the label
// that asks for it, with line breaks and runs of blanks folded.
QString accessibleCaption(const FormDesign& design, const ElementDesign& element);

} // namespace FormBuilder
