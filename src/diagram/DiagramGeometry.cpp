// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "diagram/DiagramGeometry.h"

#include "diagram/CaptionSetter.h"
#include "diagram/DiagramSlots.h"
#include "shell/Twips.h"

#include <QHash>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

const std::vector<CanvasElementDesign>& table() {
    return DiagramCanvasData::elements();
}

int indexOf(const QString& name) {
    static const QHash<QString, int> index = [] {
        QHash<QString, int> names;
        for (int i = 0; i < static_cast<int>(table().size()); ++i)
            names.insert(table()[i].name, i);
        return names;
    }();
    return index.value(name, -1);
}

// An arrow between two boxes by the names of its elements: its runs from the tail to the tip,
// then its two head strokes.
struct NamedArrow {
    QString from;
    QString to;
    QStringList segments;
};

// The same by the elements' places in the table, found once.
struct Arrow {
    int from = -1;
    int to = -1;
    std::vector<int> segments;
};

std::vector<Arrow> arrows() {
    std::vector<NamedArrow> all{
        {QStringLiteral("lblUserInterface"),
         QStringLiteral("shpSystemName"),
         {QStringLiteral("Line8"), QStringLiteral("Line9"), QStringLiteral("Line10")}},
        {QStringLiteral("shpSystemName"),
         QStringLiteral("lblUserInterface"),
         {QStringLiteral("Line5"), QStringLiteral("Line6"), QStringLiteral("Line7")}},
        {QStringLiteral("shpSystemName"),
         QStringLiteral("lblMaint"),
         {QStringLiteral("Line12"), QStringLiteral("Line13"), QStringLiteral("Line14")}},
    };
    for (int slot = 1; slot <= DiagramSlot::perSide; ++slot) {
        const DiagramSlot in = DiagramSlot::of(DiagramSide::Input, slot);
        all.push_back({in.box, QStringLiteral("shpSystemName"), in.arrow});
        const DiagramSlot out = DiagramSlot::of(DiagramSide::Output, slot);
        all.push_back({QStringLiteral("shpSystemName"), out.box, out.arrow});
    }
    std::vector<Arrow> found;
    for (const NamedArrow& named : all) {
        Arrow& arrow = found.emplace_back(Arrow{indexOf(named.from), indexOf(named.to), {}});
        for (const QString& name : named.segments)
            arrow.segments.push_back(indexOf(name));
    }
    return found;
}

QLineF designLine(const CanvasElementDesign& e) {
    return QLineF(e.x1, e.y1, e.x2, e.y2);
}

QRectF rectOf(const CanvasElementDesign& e) {
    return QRectF(e.left, e.top, e.width, e.height);
}

// Where a line moving along `direction` (one of the four axis directions) meets the middle of a
// box's border, at `across`: the row of a horizontal line or the column of a vertical one, as
// drawn. Returns the coordinate along the direction.
qreal borderAt(const CanvasElementDesign& box, qreal pixel, QPointF direction, qreal across) {
    const QRectF outline = DiagramGeometry::borderMiddle(box, pixel);
    const bool horizontal = direction.x() != 0;
    // The straight part of the edge, and for the shape the corner arcs beyond it.
    qreal edge = 0;
    if (horizontal)
        edge = direction.x() > 0 ? outline.left() : outline.right();
    else
        edge = direction.y() > 0 ? outline.top() : outline.bottom();
    if (box.kind != CanvasKind::Shape)
        return edge;
    const qreal r = DiagramGeometry::cornerRadius(rectOf(box));
    const qreal low = horizontal ? outline.top() + r : outline.left() + r;
    const qreal high = horizontal ? outline.bottom() - r : outline.right() - r;
    const qreal beyond = across < low ? low - across : across > high ? across - high : 0;
    if (beyond <= 0)
        return edge;
    // Into the corner: the arc's distance from the straight edge at this row or column.
    const qreal inset = r - std::sqrt(std::max<qreal>(0, r * r - beyond * beyond));
    const bool forward = horizontal ? direction.x() > 0 : direction.y() > 0;
    return forward ? edge + inset : edge - inset;
}

// Moves the end `end` of a run so that, drawn half a pixel over, it meets the box's border.
// `other` is the run's far end, which gives the direction the end lies in.
QPointF ontoBorder(const CanvasElementDesign& box, qreal pixel, QPointF end, QPointF other) {
    const qreal half = pixel / 2;
    const QPointF d = end - other;
    if (d.y() == 0 && d.x() != 0) {
        const QPointF direction(d.x() > 0 ? 1 : -1, 0);
        return QPointF(borderAt(box, pixel, direction, end.y() + half) - half, end.y());
    }
    if (d.x() == 0 && d.y() != 0) {
        const QPointF direction(0, d.y() > 0 ? 1 : -1);
        return QPointF(end.x(), borderAt(box, pixel, direction, end.x() + half) - half);
    }
    return end;
}

int countEnds(const std::vector<QLineF>& lines, QPointF point) {
    int n = 0;
    for (const QLineF& line : lines)
        n += (line.p1() == point) + (line.p2() == point);
    return n;
}

// The line with the end `from` moved to `to`.
QLineF withEnd(QLineF line, QPointF from, QPointF to) {
    if (line.p1() == from)
        line.setP1(to);
    else if (line.p2() == from)
        line.setP2(to);
    return line;
}

void joinBoxes(std::vector<QLineF>& lines, const Arrow& arrow, qreal pixel) {
    const std::vector<int>& index = arrow.segments;
    if (index.size() < 3 || std::any_of(index.begin(), index.end(), [](int i) { return i < 0; }))
        return;
    std::vector<QLineF> segments;
    for (int i : index)
        segments.push_back(lines[i]);
    const QLineF head1 = segments[segments.size() - 2];
    const QLineF head2 = segments.back();
    const QPointF tip =
        (head1.p1() == head2.p1() || head1.p1() == head2.p2()) ? head1.p1() : head1.p2();
    const std::vector<QLineF> runs(segments.begin(), segments.end() - 2);

    // The tip on the border of the box it points at; the head strokes go with it.
    for (size_t i = 0; i < runs.size(); ++i) {
        const QLineF& run = runs[i];
        if (run.p1() != tip && run.p2() != tip)
            continue;
        const QPointF far = run.p1() == tip ? run.p2() : run.p1();
        const QPointF newTip = ontoBorder(table()[arrow.to], pixel, tip, far);
        lines[index[i]] = withEnd(run, tip, newTip);
        for (size_t h = segments.size() - 2; h < segments.size(); ++h)
            lines[index[h]] = segments[h].translated(newTip - tip);
        break;
    }
    // The tail on the border of the box it leaves: the end of the first run that no other
    // segment shares.
    const QLineF first = lines[index[0]];
    for (const QPointF& end : {first.p1(), first.p2()}) {
        if (countEnds(segments, end) != 1 || end == tip)
            continue;
        const QPointF far = end == first.p1() ? first.p2() : first.p1();
        lines[index[0]] = withEnd(first, end, ontoBorder(table()[arrow.from], pixel, end, far));
        break;
    }
}

} // namespace

namespace DiagramGeometry {

qreal designPixel() {
    return Twips::perInch / Twips::designDpi();
}

qreal cornerRadius(const QRectF& shape) {
    return std::min(shape.width(), shape.height()) / 8;
}

QRectF borderMiddle(const CanvasElementDesign& box, qreal pixel) {
    const qreal half = pixel / 2;
    return rectOf(box).adjusted(half, half, -half, -half);
}

std::vector<QLineF> drawnLines(qreal pixel) {
    std::vector<QLineF> lines;
    lines.reserve(table().size());
    for (const CanvasElementDesign& e : table())
        lines.push_back(e.kind == CanvasKind::Line ? designLine(e) : QLineF());
    static const std::vector<Arrow> all = arrows();
    for (const Arrow& arrow : all)
        joinBoxes(lines, arrow, pixel);
    // The rule above the maintenance band runs on to the right separator, and the bottom rule
    // to the right edge, as the top rule does.
    const int band = indexOf(QStringLiteral("Line4"));
    const int right = indexOf(QStringLiteral("Line3"));
    if (band >= 0 && right >= 0)
        lines[band].setP2(QPointF(table()[right].x1, lines[band].y2()));
    const int bottom = indexOf(QStringLiteral("Line11"));
    if (bottom >= 0)
        lines[bottom].setP2(QPointF(DiagramCanvasData::clientWidth, lines[bottom].y2()));
    return lines;
}

std::vector<ShownLine> shownLines(const std::vector<bool>& shown,
                                  const std::vector<QLineF>& lines) {
    std::vector<ShownLine> kept;
    kept.reserve(lines.size());
    for (size_t i = 0; i < lines.size() && i < shown.size(); ++i) {
        const QLineF& line = lines[i];
        if (shown[i] && !line.isNull())
            kept.push_back({line, std::min(line.x1(), line.x2()), std::min(line.y1(), line.y2()),
                            std::max(line.x1(), line.x2()), std::max(line.y1(), line.y2())});
    }
    return kept;
}

QRectF captionRoom(int label, const std::vector<bool>& shown, const std::vector<QLineF>& lines) {
    return captionRoom(label, shownLines(shown, lines));
}

QRectF captionRoom(int label, const std::vector<ShownLine>& shownLines) {
    const CanvasElementDesign& e = table()[label];
    const qreal pixel = designPixel();
    QRectF room = CaptionSetter::innerRoom(e);
    const qreal gap = gapPixels * pixel;
    // A line that ends on a box's border does not cross the box.
    const qreal border = e.border ? pixel : 0;
    const QRectF inside =
        QRectF(0, 0, e.width, e.height).adjusted(border, border, -border, -border);
    // The parts of the label's width and height that a crossing line takes, with its gap.
    std::vector<std::pair<qreal, qreal>> columns;
    std::vector<QRectF> rows;
    for (const ShownLine& shownLine : shownLines) {
        // Most lines lie well away from the label: those are passed over by their ends.
        if (shownLine.right + pixel < e.left - 1 || shownLine.left > e.left + e.width + 1 ||
            shownLine.bottom + pixel < e.top - 1 || shownLine.top > e.top + e.height + 1)
            continue;
        const QLineF& drawn = shownLine.line;
        const QLineF line = drawn.translated(-e.left, -e.top);
        const QRectF covers(std::min(line.x1(), line.x2()), std::min(line.y1(), line.y2()),
                            std::abs(line.dx()) + pixel, std::abs(line.dy()) + pixel);
        if (!covers.intersects(inside) || !covers.intersects(room))
            continue;
        if (line.dy() == 0)
            rows.push_back(covers.adjusted(-gap, -gap, gap, gap));
        else
            columns.push_back({covers.left() - gap, covers.right() + gap});
    }
    // The widest free stretch between the lines that cross the label.
    // Of two as wide, the first: the left one, or the one above.
    auto widestFree = [](qreal from, qreal to, std::vector<std::pair<qreal, qreal>> taken) {
        std::sort(taken.begin(), taken.end());
        std::pair<qreal, qreal> best{from, from};
        qreal start = from;
        auto consider = [&](qreal end) {
            const qreal width = end - start;
            const qreal bestWidth = best.second - best.first;
            if (width > bestWidth)
                best = {start, end};
        };
        for (const auto& [low, high] : taken) {
            if (low > start)
                consider(std::min(low, to));
            start = std::max(start, high);
            if (start >= to)
                break;
        }
        if (start < to)
            consider(to);
        return best;
    };
    const auto [left, right] = widestFree(room.left(), room.right(), columns);
    room.setLeft(left);
    room.setRight(right);
    // Of the lines along the label, only those over the free part count.
    std::vector<std::pair<qreal, qreal>> over;
    for (const QRectF& row : rows) {
        if (row.right() > left && row.left() < right)
            over.push_back({row.top(), row.bottom()});
    }
    const auto [top, bottom] = widestFree(room.top(), room.bottom(), over);
    room.setTop(top);
    room.setBottom(bottom);
    return room;
}

} // namespace DiagramGeometry
