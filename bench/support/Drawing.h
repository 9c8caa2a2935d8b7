// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The drawing of a widget that paints itself, as the QPainter calls a plain Qt program would
// make to draw the same: lines, rectangles, paths, pictures and each caption as text at its
// place in its font. Replaying it shapes and draws every caption again, as such a program
// does on every paint; it keeps none of the program's own layout caches.
#include <QDataStream>
#include <QList>
#include <QPainter>
#include <QPainterPath>
#include <QWidget>

namespace Replica {

struct DrawingOp {
    enum Kind : qint32 { State, Rects, Lines, Path, Polygon, Points, Pixmap, Text };
    Kind kind = State;
    // State.
    qint32 dirty = 0;
    QPen pen;
    QBrush brush;
    QFont font;
    QTransform transform;
    qint32 hints = 0;
    qint32 clipOperation = 0;
    QPainterPath clipPath;
    QRegion clipRegion;
    bool clipEnabled = false;
    QPointF brushOrigin;
    qreal opacity = 1.0;
    // Drawing.
    QList<QRectF> rects;
    QList<QLineF> lines;
    QPainterPath path;
    QPolygonF polygon;
    qint32 fillRule = 0;
    bool polyline = false;
    QRectF target, source;
    QImage image;
    QPointF at;
    QString text;
};

class Drawing {
public:
    // Records what the widget paints of itself, its children left out.
    static Drawing record(QWidget& widget);

    void play(QPainter& painter) const;

    friend QDataStream& operator<<(QDataStream& out, const Drawing& drawing);
    friend QDataStream& operator>>(QDataStream& in, Drawing& drawing);

private:
    friend class RecordingEngine;
    QList<DrawingOp> m_ops;
};

} // namespace Replica
