/*
 * Draws one page through a callback and sends it to the default printer. printOnePage picks the
 * printer and hands it to paintOnePage, which chooses the orientation, opens the painter and fits
 * the drawing to the paper. The result is then judged in order, by the painter, the printer's
 * state and CUPS's last error, and the first failure found ends the call.
 */
#include "shell/Printing.h"

#include <cups/cups.h>

#include <QCoreApplication>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include <algorithm>

namespace {

// Qt's CUPS print engine hands the finished document to CUPS inside QPainter::end() and drops
// the answer: a refused job leaves the printer state Idle and end() returning true. The answer
// is still there as CUPS's last error of this thread, which is where the refusal is read.
struct CupsStatus {
    // IPP status codes from client-error-bad-request on are errors; below are successes and
    // informational codes.
    static bool refused() { return cupsLastError() >= IPP_STATUS_ERROR_BAD_REQUEST; }
    static QString reason() {
        const char* text = cupsLastErrorString();
        return text && *text ? QString::fromLocal8Bit(text).trimmed()
                             : QCoreApplication::translate("Printing", "no reason given");
    }
};

// Both sides of source must be above zero, as they are divisors. The smaller ratio wins, so the
// whole source fits without distortion.
qreal fitScale(const QPageLayout& layout, const QSizeF& source) {
    const QRectF area = layout.paintRect(QPageLayout::Point);
    return std::min(area.width() / source.width(), area.height() / source.height());
}

// Takes off every trailing stop, so "Busy..." becomes "Busy".
QString withoutFinalStop(QString text) {
    while (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text;
}

} // namespace

namespace Printing {

PagePaint paintOnePage(QPrinter& printer, const QSizeF& sourceSize,
                       const std::function<void(QPainter&)>& paint) {
    printer.setCopyCount(1);
    printer.setFullPage(false);

    QPageLayout portrait = printer.pageLayout();
    portrait.setOrientation(QPageLayout::Portrait);
    QPageLayout landscape = portrait;
    landscape.setOrientation(QPageLayout::Landscape);
    // A 1000 x 700 source on 500 x 700 points scales by 0.5 upright and by 0.7 on 700 x 500, so it
    // is turned. A tie stays portrait.
    printer.setPageOrientation(fitScale(landscape, sourceSize) > fitScale(portrait, sourceSize)
                                   ? QPageLayout::Landscape
                                   : QPageLayout::Portrait);

    QPainter painter;
    if (!painter.begin(&printer))
        return PagePaint::NotOpened;
    // The painter works in device pixels, so the scale is worked out again in that unit.
    const QSizeF area = printer.pageRect(QPrinter::DevicePixel).size();
    const qreal scale =
        std::min(area.width() / sourceSize.width(), area.height() / sourceSize.height());
    // The shift comes before the scaling, so it counts in device pixels: a 1000 x 1000 source on
    // 4000 x 6000 gets scale 4 and moves down by 1000.
    painter.translate((area.width() - sourceSize.width() * scale) / 2,
                      (area.height() - sourceSize.height() * scale) / 2);
    painter.scale(scale, scale);
    paint(painter);
    return painter.end() ? PagePaint::Painted : PagePaint::Failed;
}

Outcome printOnePage(const QString& documentName, const QSizeF& sourceSize,
                     const std::function<void(QPainter&)>& paint) {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return Outcome{Result::NoPrinter, {}, {}};

    const QString name = info.printerName();
    QPrinter printer(info, QPrinter::HighResolution);
    printer.setDocName(documentName);

    const PagePaint painted = paintOnePage(printer, sourceSize, paint);
    if (painted == PagePaint::NotOpened)
        return Outcome{
            Result::Failed, name,
            QCoreApplication::translate("Printing", "the printer \"%1\" could not be opened")
                .arg(name)};
    if (painted == PagePaint::Failed || printer.printerState() == QPrinter::Error)
        return Outcome{
            Result::Failed, name,
            QCoreApplication::translate("Printing", "the printer \"%1\" reported an error")
                .arg(name)};
    // This has to follow the painting on the same thread, since the error is kept per thread. One
    // arg() call fills both places, so a "%2" in the printer's name is not taken for a
    // placeholder.
    if (CupsStatus::refused())
        return Outcome{Result::Failed, name,
                       QCoreApplication::translate(
                           "Printing", "the print system refused the job for \"%1\": %2")
                           .arg(name, withoutFinalStop(CupsStatus::reason()))};
    return Outcome{Result::Printed, name, {}};
}

} // namespace Printing
