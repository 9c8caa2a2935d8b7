/*
 * Fits a drawing of a given size onto a page and writes it as a one-page PDF. writePdf picks the
 * orientation that allows the larger scale, then centres the drawing in the printable area, and
 * the paint function draws in its own source coordinates throughout. Both steps use the same scale
 * rule, so the aspect is kept.
 */
#include "io/PageLayout.h"

#include <QLocale>
#include <QMarginsF>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>

namespace {

// The tighter direction decides: a 100 by 100 source in a 190 by 277 area gets min(1.9, 2.77) =
// 1.9. Neither source dimension may be zero.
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

// Portrait wins a tie, as with a square source, because landscape must be strictly better.
QPageLayout bestOrientation(QPageLayout layout, const QSizeF& sourceSize) {
    QPageLayout portrait = layout;
    portrait.setOrientation(QPageLayout::Portrait);
    QPageLayout landscape = layout;
    landscape.setOrientation(QPageLayout::Landscape);
    return fitScale(landscape.paintRect(QPageLayout::Point), sourceSize) >
                   fitScale(portrait.paintRect(QPageLayout::Point), sourceSize)
               ? landscape
               : portrait;
}

QTransform fitTransform(const QRectF& area, const QSizeF& sourceSize) {
    const qreal scale = fitScale(area, sourceSize);
    QTransform transform;
    // The offset is in area units, so it is set before the scale; the other way round it would be
    // scaled too. In the 190 by 277 example the drawing is 190 square and moves down by (277 -
    // 190) / 2 = 43.5.
    transform.translate(area.x() + (area.width() - sourceSize.width() * scale) / 2,
                        area.y() + (area.height() - sourceSize.height() * scale) / 2);
    transform.scale(scale, scale);
    return transform;
}

bool writePdf(QIODevice& device, const QPageLayout& layout, const QSizeF& sourceSize,
              const QString& title, const PaintFunction& paint) {
    QPdfWriter writer(&device);
    writer.setResolution(pdfResolution);
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("Tessaline"));
    // The layout has to be set before the painter begins, since that starts the first page.
    if (!writer.setPageLayout(bestOrientation(layout, sourceSize)))
        return false;

    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    // The painter's origin is the top left of the printable area, in device pixels.
    const QRectF area(QPointF(0, 0), writer.pageLayout().paintRectPixels(pdfResolution).size());
    painter.setTransform(fitTransform(area, sourceSize));
    paint(painter);
    return painter.end();
}

} // namespace PageLayout
