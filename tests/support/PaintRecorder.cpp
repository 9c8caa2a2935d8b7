// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/PaintRecorder.h"

#include <QPaintEngine>
#include <QPainter>
#include <QTextItem>

namespace {

// Takes every feature, so that the painter hands it lines and text as they are, unchanged.
class RecordingEngine : public QPaintEngine {
public:
    explicit RecordingEngine(PaintRecorder& device)
        : QPaintEngine(QPaintEngine::AllFeatures)
        , m_device(device) {}

    // QPainter stays inactive when its engine's begin() returns false, so this answers true
    // although there is nothing to prepare.
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    Type type() const override { return QPaintEngine::User; }
    // Pixmaps, rectangles, paths and polygons are dropped, so a stroke drawn as one of these
    // leaves nothing in the recorder's lines.
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawRects(const QRectF*, int) override {}
    void drawRects(const QRect*, int) override {}
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPolygon(const QPoint*, int, PolygonDrawMode) override {}

    void drawLines(const QLineF* lines, int count) override {
        // The transform is read at each call because updateState() keeps nothing; at pixel ratio
        // 2, with no other transform, a line from (0, 0) to (10, 0) is stored ending at (20, 0).
        const QTransform toDevice = painter()->deviceTransform();
        for (int i = 0; i < count; ++i)
            m_device.lines.push_back(toDevice.map(lines[i]));
    }
    void drawLines(const QLine* lines, int count) override {
        for (int i = 0; i < count; ++i) {
            const QLineF line(lines[i]);
            drawLines(&line, 1);
        }
    }
    void drawTextItem(const QPointF& origin, const QTextItem& item) override {
        // Text is placed by its baseline: origin (10, 50) with ascent 12, descent 3 and width 40
        // gives a box from y 38 to y 53.
        const QRectF box(origin.x(), origin.y() - item.ascent(), item.width(),
                         item.ascent() + item.descent());
        m_device.texts.push_back({item.text(), painter()->deviceTransform().mapRect(box)});
    }

private:
    PaintRecorder& m_device;
};

} // namespace

// The engine just stores its reference to this device, which is still being built at that point.
PaintRecorder::PaintRecorder(QSize pixels, qreal ratio)
    : m_pixels(pixels)
    , m_ratio(ratio)
    , m_engine(std::make_unique<RecordingEngine>(*this)) {}

PaintRecorder::~PaintRecorder() = default;

QPaintEngine* PaintRecorder::paintEngine() const {
    return m_engine.get();
}

int PaintRecorder::metric(PaintDeviceMetric metric) const {
    switch (metric) {
    case PdmWidth:
        return m_pixels.width();
    case PdmHeight:
        return m_pixels.height();
    case PdmWidthMM:
        // Millimetres follow from the 96 dots per inch reported below: 960 pixels make 254.
        return qRound(m_pixels.width() * 25.4 / 96);
    case PdmHeightMM:
        return qRound(m_pixels.height() * 25.4 / 96);
    case PdmNumColors:
        return 1 << 24;
    case PdmDepth:
        return 32;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return 96;
    case PdmDevicePixelRatio:
        return qRound(m_ratio);
    case PdmDevicePixelRatioScaled:
        // Carries the fraction that the rounding above loses: a ratio of 1.5 is reported as 2
        // there.
        return qRound(m_ratio * QPaintDevice::devicePixelRatioFScale());
    default:
        return 0;
    }
}
