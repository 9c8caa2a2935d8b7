// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QPaintDevice>
#include <QRectF>
#include <QSize>
#include <QString>

#include <memory>

class SvgPaintEngine;

// A paint device that writes what is painted on it as an SVG file that every renderer draws
// the same: the page size in millimetres beside the view box, strokes in the drawing's own
// units with no effect that keeps their width on screen (renderers that ignore the effect
// would draw them a twentieth as wide), texts as text with a generic family to fall back on,
// and every text escaped, so that nothing drawn can change the file's structure. It writes the
// elements and groups that Qt's SVG generator writes, straight from the painter's calls.
class SvgWriter : public QPaintDevice {
public:
    // `pixels` is the size shown on an ordinary screen at `dpi`, `millimetres` the page's size,
    // `viewBox` the painter's coordinates that the page shows.
    SvgWriter(QSize pixels, int dpi, QSizeF millimetres, QRectF viewBox, QString title,
              QString description);
    ~SvgWriter() override;

    QPaintEngine* paintEngine() const override;
    // The whole file, once the painter has ended.
    QByteArray data() const;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    QSize m_pixels;
    int m_dpi;
    std::unique_ptr<SvgPaintEngine> m_engine;
};
