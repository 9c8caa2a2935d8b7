// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/Drawing.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPixmap>
#include <QTextItem>

#include <cstring>

namespace Replica {

// Captures what a widget paints as a list of DrawingOp entries, replays that list on another
// painter and moves it through a QDataStream. Drawing::record() renders the widget onto a
// RecordingDevice, whose RecordingEngine appends the painter's calls to the Drawing it refers to.
// Entries depend on those before them: a State entry carries the pen, brush, transform or clip for
// the shapes that follow, so play() goes through them strictly in order. The two stream operators
// handle the same fields in the same order and have to be changed together.
class RecordingEngine : public QPaintEngine {
public:
    // AllFeatures keeps QPainter from breaking gradients or transformed shapes into simpler pieces
    // before they get here. The drawing is held by reference and has to outlive the engine.
    explicit RecordingEngine(Drawing& drawing)
        : QPaintEngine(QPaintEngine::AllFeatures)
        , m_drawing(drawing) {}

    // QPainter refuses to paint when this returns false, and nothing would be recorded.
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }

    // QPainter calls this before drawing when its state has changed, and now.state() flags what
    // changed. The flags are stored beside the values because play() applies values by their
    // flags.
    void updateState(const QPaintEngineState& now) override {
        DrawingOp op;
        op.kind = DrawingOp::State;
        op.dirty = qint32(now.state());
        op.pen = now.pen();
        op.brush = now.brush();
        op.font = now.font();
        // Stored even when its flag is off, since play() needs it to place a clip.
        op.transform = now.transform();
        op.hints = qint32(now.renderHints());
        op.clipOperation = qint32(now.clipOperation());
        if (now.state() & DirtyClipPath)
            op.clipPath = now.clipPath();
        if (now.state() & DirtyClipRegion)
            op.clipRegion = now.clipRegion();
        op.clipEnabled = now.isClipEnabled();
        op.brushOrigin = now.brushOrigin();
        op.opacity = now.opacity();
        add(std::move(op));
    }

    // Integer rectangles arrive here too, converted by the base class. The array belongs to the
    // caller, so it is copied.
    void drawRects(const QRectF* rects, int count) override {
        DrawingOp op;
        op.kind = DrawingOp::Rects;
        op.rects = QList<QRectF>(rects, rects + count);
        add(std::move(op));
    }
    void drawLines(const QLineF* lines, int count) override {
        DrawingOp op;
        op.kind = DrawingOp::Lines;
        op.lines = QList<QLineF>(lines, lines + count);
        add(std::move(op));
    }
    void drawPath(const QPainterPath& path) override {
        DrawingOp op;
        op.kind = DrawingOp::Path;
        op.path = path;
        add(std::move(op));
    }
    void drawPoints(const QPointF* points, int count) override {
        DrawingOp op;
        op.kind = DrawingOp::Points;
        op.polygon = QPolygonF(QList<QPointF>(points, points + count));
        add(std::move(op));
    }
    // One kind of entry serves closed polygons and open lines. With PolylineMode play() ignores
    // the fill rule. The odd-even and convex modes both become Qt::OddEvenFill, which fills a
    // convex outline the same way as the winding rule.
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override {
        DrawingOp op;
        op.kind = DrawingOp::Polygon;
        op.polygon = QPolygonF(QList<QPointF>(points, points + count));
        op.polyline = mode == PolylineMode;
        op.fillRule = mode == WindingMode ? Qt::WindingFill : Qt::OddEvenFill;
        add(std::move(op));
    }
    // Converted so that pixmaps and images share one kind of entry, whose pixels can be streamed
    // raw.
    void drawPixmap(const QRectF& target, const QPixmap& pixmap, const QRectF& source) override {
        drawImage(target, pixmap.toImage(), source, Qt::AutoColor);
    }
    void drawImage(const QRectF& target, const QImage& image, const QRectF& source,
                   Qt::ImageConversionFlags) override {
        DrawingOp op;
        op.kind = DrawingOp::Pixmap;
        op.target = target;
        op.source = source;
        op.image = image;
        add(std::move(op));
    }
    // Keeps the string and its font, not the shaped glyphs. The colour is not kept here: it comes
    // from the pen of an earlier State entry. The point is the left end of the baseline, which is
    // also what QPainter::drawText() takes.
    void drawTextItem(const QPointF& at, const QTextItem& item) override {
        DrawingOp op;
        op.kind = DrawingOp::Text;
        op.at = at;
        op.text = item.text();
        op.font = item.font();
        add(std::move(op));
    }

private:
    void add(DrawingOp&& op) { m_drawing.m_ops.push_back(std::move(op)); }
    Drawing& m_drawing;
};

namespace {

// A paint device with the widget's size and resolution whose engine writes down every call.
class RecordingDevice : public QPaintDevice {
public:
    RecordingDevice(const QWidget& like, Drawing& drawing)
        : m_like(like)
        , m_engine(drawing) {}
    QPaintEngine* paintEngine() const override { return &m_engine; }

protected:
    // Reports the widget's logical size at a pixel ratio of 1, so a widget 200 wide is recorded as
    // 200 units on a screen of ratio 2 as well.
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
        case PdmWidth:
            return m_like.width();
        case PdmHeight:
            return m_like.height();
        case PdmDepth:
            return 32;
        case PdmDpiX:
        case PdmPhysicalDpiX:
            return m_like.logicalDpiX();
        case PdmDpiY:
        case PdmPhysicalDpiY:
            return m_like.logicalDpiY();
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            // Qt asks for the ratio multiplied by this factor, so returning the factor itself
            // means 1.0.
            return static_cast<int>(devicePixelRatioFScale());
        default:
            return QPaintDevice::metric(metric);
        }
    }

private:
    const QWidget& m_like;
    // Mutable because paintEngine() is const but has to hand out a pointer that can be drawn
    // through.
    mutable RecordingEngine m_engine;
};

} // namespace

Drawing Drawing::record(QWidget& widget) {
    Drawing drawing;
    // Declared after the drawing, so the engine is gone before the drawing it writes to.
    RecordingDevice device(widget, drawing);
    // The flags replace the default of render(), which includes DrawChildren.
    widget.render(&device, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    return drawing;
}

// Recorded transforms are relative to the widget, so each is applied first and the painter's
// transform at entry second. With a recorded shift of (10, 5) and a base shift of (100, 0), the
// widget's origin lands on (110, 5). The painter's state is not put back at the end, so a caller
// that goes on drawing needs its own save() and restore().
void Drawing::play(QPainter& painter) const {
    const QTransform base = painter.transform();
    for (const DrawingOp& op : m_ops) {
        switch (op.kind) {
        case DrawingOp::State: {
            const auto dirty = QPaintEngine::DirtyFlags(op.dirty);
            if (dirty & QPaintEngine::DirtyTransform)
                painter.setTransform(op.transform * base);
            if (dirty & QPaintEngine::DirtyPen)
                painter.setPen(op.pen);
            if (dirty & QPaintEngine::DirtyBrush)
                painter.setBrush(op.brush);
            if (dirty & QPaintEngine::DirtyBrushOrigin)
                painter.setBrushOrigin(op.brushOrigin);
            if (dirty & QPaintEngine::DirtyFont)
                painter.setFont(op.font);
            if (dirty & QPaintEngine::DirtyHints)
                painter.setRenderHints(QPainter::RenderHints(op.hints), true);
            if (dirty & QPaintEngine::DirtyOpacity)
                painter.setOpacity(op.opacity);
            if (dirty & (QPaintEngine::DirtyClipPath | QPaintEngine::DirtyClipRegion)) {
                // A clip is given in the coordinates of the moment it was set.
                const QTransform now = painter.transform();
                // The entry's transform is used even when DirtyTransform is off. The painter's own
                // is put back afterwards for the shapes.
                painter.setTransform(op.transform * base);
                if (dirty & QPaintEngine::DirtyClipPath)
                    painter.setClipPath(op.clipPath, Qt::ClipOperation(op.clipOperation));
                else
                    painter.setClipRegion(op.clipRegion, Qt::ClipOperation(op.clipOperation));
                painter.setTransform(now);
            }
            // Comes after the clip, because setting a clip switches clipping on and would undo a
            // recorded false.
            if (dirty & QPaintEngine::DirtyClipEnabled)
                painter.setClipping(op.clipEnabled);
            break;
        }
        case DrawingOp::Rects:
            painter.drawRects(op.rects.constData(), static_cast<int>(op.rects.size()));
            break;
        case DrawingOp::Lines:
            painter.drawLines(op.lines.constData(), static_cast<int>(op.lines.size()));
            break;
        case DrawingOp::Path:
            painter.drawPath(op.path);
            break;
        case DrawingOp::Points:
            painter.drawPoints(op.polygon);
            break;
        case DrawingOp::Polygon:
            if (op.polyline)
                painter.drawPolyline(op.polygon);
            else
                painter.drawPolygon(op.polygon, Qt::FillRule(op.fillRule));
            break;
        case DrawingOp::Pixmap:
            painter.drawImage(op.target, op.image, op.source);
            break;
        case DrawingOp::Text: {
            // The font belongs to this caption alone. A later State entry sets a font only when it
            // is flagged as changed, so the previous one has to be put back.
            const QFont previous = painter.font();
            painter.setFont(op.font);
            painter.drawText(op.at, op.text);
            painter.setFont(previous);
            break;
        }
        }
    }
}

// Each entry is its kind and then the fields of that kind, with no length, so a reader has to know
// the kind to find the next entry. Fonts, pens and paths are encoded by the stream's version,
// which the caller must set alike on both sides.
QDataStream& operator<<(QDataStream& out, const Drawing& drawing) {
    out << qint32(drawing.m_ops.size());
    for (const DrawingOp& op : drawing.m_ops) {
        // The enum's number is stored, so inserting a kind in the middle of DrawingOp::Kind
        // changes the meaning of drawings already written.
        out << qint32(op.kind);
        switch (op.kind) {
        case DrawingOp::State:
            out << op.dirty << op.pen << op.brush << op.font << op.transform << op.hints
                << op.clipOperation << op.clipPath << op.clipRegion << op.clipEnabled
                << op.brushOrigin << op.opacity;
            break;
        case DrawingOp::Rects:
            out << op.rects;
            break;
        case DrawingOp::Lines:
            out << op.lines;
            break;
        case DrawingOp::Path:
            out << op.path;
            break;
        case DrawingOp::Points:
        case DrawingOp::Polygon:
            out << op.polygon << op.fillRule << op.polyline;
            break;
        case DrawingOp::Pixmap:
            // Raw pixels, so reading the drawing back decodes nothing.
            out << op.target << op.source << op.image.width() << op.image.height()
                << qint32(op.image.format()) << op.image.colorTable()
                << QByteArray(reinterpret_cast<const char*>(op.image.constBits()),
                              op.image.sizeInBytes());
            break;
        case DrawingOp::Text:
            out << op.at << op.text << op.font;
            break;
        }
    }
    return out;
}

// Replaces the contents of the drawing. The loop ends once the stream fails, and the entry being
// read then is still appended, perhaps half filled, so the caller has to check the stream's status
// before using the result, as readNode() does.
QDataStream& operator>>(QDataStream& in, Drawing& drawing) {
    qint32 count = 0;
    in >> count;
    drawing.m_ops.clear();
    for (qint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        DrawingOp op;
        qint32 kind = 0;
        in >> kind;
        op.kind = DrawingOp::Kind(kind);
        switch (op.kind) {
        case DrawingOp::State:
            in >> op.dirty >> op.pen >> op.brush >> op.font >> op.transform >> op.hints >>
                op.clipOperation >> op.clipPath >> op.clipRegion >> op.clipEnabled >>
                op.brushOrigin >> op.opacity;
            break;
        case DrawingOp::Rects:
            in >> op.rects;
            break;
        case DrawingOp::Lines:
            in >> op.lines;
            break;
        case DrawingOp::Path:
            in >> op.path;
            break;
        case DrawingOp::Points:
        case DrawingOp::Polygon:
            in >> op.polygon >> op.fillRule >> op.polyline;
            break;
        case DrawingOp::Pixmap: {
            int width = 0, height = 0;
            qint32 format = 0;
            QList<QRgb> colors;
            QByteArray bits;
            in >> op.target >> op.source >> width >> height >> format >> colors >> bits;
            op.image = QImage(width, height, QImage::Format(format));
            // QImage pads rows to 4 bytes: an 8-bit image 3 wide and 2 high takes 2 rows of 4, so
            // 8 bytes. An image made here with the same size and format has that same layout, so
            // the block is copied in one go, and the comparison keeps memcpy within both buffers.
            if (op.image.sizeInBytes() == bits.size())
                std::memcpy(op.image.bits(), bits.constData(), bits.size());
            op.image.setColorTable(colors);
            break;
        }
        case DrawingOp::Text:
            in >> op.at >> op.text >> op.font;
            break;
        }
        drawing.m_ops.push_back(std::move(op));
    }
    return in;
}

} // namespace Replica
