// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMarginsF>
#include <QPageLayout>
#include <QSizeF>
#include <QString>
#include <QTransform>

#include <functional>

class QIODevice;
class QPagedPaintDevice;
class QPainter;

// One page that shows a drawing, shared by every output that puts the diagram on paper: the
// printer, the print preview and the PDF export. Keeping one layout means a printed page and
// an exported PDF cannot drift apart.
namespace PageLayout {

using PaintFunction = std::function<void(QPainter&)>;

// The paper a page goes on when no printer says otherwise: Letter where the locale measures
// in US units, A4 elsewhere, with 10 mm margins.
QPageLayout defaultLayout();

// `layout` turned to the drawing's own orientation: landscape for a drawing wider than tall,
// on every paper.
QPageLayout bestOrientation(QPageLayout layout, const QSizeF& sourceSize);

// The one page decision for a drawing of `sourceSize` on `paper` (the printer's own, or the
// default paper when it is not valid): the default margins, widened to whole millimetres that
// cover the `unprintable` edges (in millimetres) of the printer's paper, turned as
// bestOrientation says. Print, the print dialog's preview and its first page, and the
// exported PDF all start here.
QPageLayout pageFor(const QPageSize& paper, const QSizeF& sourceSize,
                    const QMarginsF& unprintable = {});

// Maps the drawing's coordinates (of `sourceSize`) into `area`: scaled to fit with its aspect
// kept, and centred.
QTransform fitTransform(const QRectF& area, const QSizeF& sourceSize);

// Whether a page keeps the orientation it was given (the user chose it in the print dialog)
// or is turned to the one in which the drawing comes out larger.
enum class Orientation { Best, AsGiven };

// Draws `paint` as the one page of `device` (a PDF writer, a printer, a print preview) on
// `layout`, scaled to fit its printable area and centred. Returns false when the page could
// not be drawn.
bool paintPage(QPagedPaintDevice& device, const QPageLayout& layout, const QSizeF& sourceSize,
               const PaintFunction& paint, Orientation orientation = Orientation::Best);

// Writes `paint` as a one-page vector PDF into `device`, laid out as paintPage does. Returns
// false when the page could not be drawn; a failed write to the device is the caller's to
// check (QSaveFile::commit or QFileDevice::error report it).
bool writePdf(QIODevice& device, const QPageLayout& layout, const QSizeF& sourceSize,
              const QString& title, const PaintFunction& paint,
              Orientation orientation = Orientation::Best);

} // namespace PageLayout
