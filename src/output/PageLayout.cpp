// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "output/PageLayout.h"

#include <QLocale>
#include <QMarginsF>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <cmath>

namespace {

qreal fitScale(const QRectF& area, const QSizeF& source) {
    return std::min(area.width() / source.width(), area.height() / source.height());
}

// PDF points are 1/72 inch; 1200 dots per inch keeps text positions exact on paper.
constexpr int pdfResolution = 1200;

} // namespace

namespace PageLayout {

QPageLayout defaultLayout() {
    const bool usUnits = QLocale::system().measurementSystem() == QLocale::ImperialUSSystem;
    return QPageLayout(QPageSize(usUnits ? QPageSize::Letter : QPageSize::A4),
                       QPageLayout::Portrait, QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
}

QPageLayout bestOrientation(QPageLayout layout, const QSizeF& sourceSize) {
    layout.setOrientation(sourceSize.width() > sourceSize.height() ? QPageLayout::Landscape
                                                                   : QPageLayout::Portrait);
    return layout;
}

QPageLayout pageFor(const QPageSize& paper, const QSizeF& sourceSize,
                    const QMarginsF& unprintable) {
    QPageLayout layout = defaultLayout();
    if (paper.isValid()) {
        layout.setPageSize(paper);
        // The same margin on every edge, so that it holds whichever way the page is turned; a
        // printer refuses a page whose margins are narrower than what it cannot print.
        const qreal margin =
            std::max(layout.margins().left(),
                     std::ceil(std::max({unprintable.left(), unprintable.top(), unprintable.right(),
                                         unprintable.bottom()})));
        layout.setMargins(QMarginsF(margin, margin, margin, margin));
    }
    return bestOrientation(layout, sourceSize);
}

QTransform fitTransform(const QRectF& area, const QSizeF& sourceSize) {
    const qreal scale = fitScale(area, sourceSize);
    QTransform transform;
    transform.translate(area.x() + (area.width() - sourceSize.width() * scale) / 2,
                        area.y() + (area.height() - sourceSize.height() * scale) / 2);
    transform.scale(scale, scale);
    return transform;
}

bool paintPage(QPagedPaintDevice& device, const QPageLayout& layout, const QSizeF& sourceSize,
               const PaintFunction& paint, Orientation orientation) {
    const QPageLayout page =
        orientation == Orientation::Best ? bestOrientation(layout, sourceSize) : layout;
    if (!device.setPageLayout(page))
        return false;

    QPainter painter;
    if (!painter.begin(&device))
        return false;
    // The painter's origin is the top left of the printable area, in device pixels.
    const QRectF area(QPointF(0, 0),
                      device.pageLayout().paintRectPixels(device.logicalDpiX()).size());
    painter.setTransform(fitTransform(area, sourceSize));
    paint(painter);
    return painter.end();
}

bool writePdf(QIODevice& device, const QPageLayout& layout, const QSizeF& sourceSize,
              const QString& title, const PaintFunction& paint, Orientation orientation) {
    QPdfWriter writer(&device);
    writer.setResolution(pdfResolution);
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("Tessaline"));
    return paintPage(writer, layout, sourceSize, paint, orientation);
}

} // namespace PageLayout
