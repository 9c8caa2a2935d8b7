// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLineF>
#include <QPaintDevice>
#include <QRectF>
#include <QString>

#include <memory>
#include <vector>

class QPaintEngine;

// A paint device that keeps what is drawn on it instead of pixels: every line, and every run of
// text with the box its characters take (from its baseline, its ascent and descent and its
// advance), both in device pixels. A painter on it works as on an image of the same size and
// pixel ratio, so the drawing's own routine draws on it as on any other device.
class PaintRecorder : public QPaintDevice {
public:
    struct Text {
        QString text;
        QRectF box;
    };

    PaintRecorder(QSize pixels, qreal ratio);
    ~PaintRecorder() override;

    QPaintEngine* paintEngine() const override;

    std::vector<QLineF> lines;
    std::vector<Text> texts;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    QSize m_pixels;
    qreal m_ratio;
    std::unique_ptr<QPaintEngine> m_engine;
};
