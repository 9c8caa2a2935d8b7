// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "diagram/DiagramCanvasData.h"

#include <QFont>
#include <QHash>
#include <QObject>
#include <QTextLayout>
#include <QWidget>

#include <memory>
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

    // Draws every shown element from the bottom of the stacking order up. The painter's
    // coordinates must be twips from the top left of the client area.
    void paintInTwips(QPainter& painter) const;

    // The font that a label's caption is laid out in, sized in twips.
    static QFont captionFont(const FontSpec& designed);
    // The same font at another size, in points.
    static QFont captionFont(const FontSpec& designed, qreal points);

    // The smallest size a caption is shrunk to so that it fits its label. 6 pt is the usual
    // floor of small print on paper, 8 pixels on a screen of the design density, and one
    // screen pixel below the 6.75 pt of the diagram's smallest designed text.
    static constexpr qreal minimumCaptionPoints = 6.0;
    // The step by which a caption that does not fit is shrunk.
    static constexpr qreal captionPointStep = 0.25;
    // A caption too long at the floor size is drawn narrower, its letters keeping their
    // height, in steps of 5 % down to 75 % of their width: narrow enough for twenty capitals
    // in the narrowest data-flow label, wide enough that no letter loses its shape.
    static constexpr int captionWidthStepPercent = 5;
    static constexpr int narrowestCaptionPercent = 75;

    // The caption as it is laid out, as a text box shows it: control characters and line and
    // paragraph separators count as blanks, so they cannot break a line or hide text; format
    // characters (soft hyphens, direction marks, joiners) keep their meaning.
    static QString layoutText(const QString& caption);

    // How a label's caption is set: the size, the width of its letters against their designed
    // width, each line shown with its text and its place in twips on the canvas, and whether
    // the last line ends in an ellipsis.
    struct CaptionLine {
        QString text;
        QRectF rect;
    };
    struct CaptionFit {
        qreal points = 0;
        qreal widthScale = 1;
        bool elided = false;
        std::vector<CaptionLine> lines;
    };
    CaptionFit captionFit(const QString& element) const;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // A label's caption broken into the lines that fit, with each line's offset from the
    // label's top left. Laid out when the caption changes, not on every paint: shaping the
    // text is most of what a paint would otherwise cost. A caption cut short keeps its first
    // lines in `layout` and its last, ending in an ellipsis, in `lastLine`.
    struct CaptionLayout {
        QString caption; // the caption it was laid out from
        qreal points = 0;
        qreal widthScale = 1; // drawn this much narrower than laid out
        std::unique_ptr<QTextLayout> layout;
        std::vector<QPointF> offsets; // one per line of `layout` shown
        std::unique_ptr<QTextLayout> lastLine;
        QPointF lastLineOffset;
    };
    const CaptionLayout& captionLayout(int index) const;
    // Whether an element's caption comes from what the user typed: a label whose design
    // gives it no text of its own.
    bool takesUserCaption(int index) const;
    // The label whose caption is drawn at a point of the widget, or -1.
    int labelAt(const QPoint& point) const;

    DiagramCanvasModel m_model;
    // One entry per element of the model; an empty layout is laid out on the next paint.
    mutable std::vector<CaptionLayout> m_captions;
};
