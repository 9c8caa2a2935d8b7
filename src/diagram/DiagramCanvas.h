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

    // The caption as it is laid out: control characters count as blanks, so they cannot break
    // a line, change direction or hide text.
    static QString layoutText(const QString& caption);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // A label's caption broken into the lines that fit, with each line's offset from the
    // label's top left. Laid out when the caption changes, not on every paint: shaping the
    // text is most of what a paint would otherwise cost.
    struct CaptionLayout {
        QString caption; // the caption it was laid out from
        std::unique_ptr<QTextLayout> layout;
        std::vector<QPointF> offsets; // one per line shown
    };
    const CaptionLayout& captionLayout(int index) const;

    DiagramCanvasModel m_model;
    // One entry per element of the model; an empty layout is laid out on the next paint.
    mutable std::vector<CaptionLayout> m_captions;
};
