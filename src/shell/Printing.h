#pragma once

#include <QSizeF>
#include <QString>

#include <functional>

class QPainter;
class QPrinter;

// Printing through the desktop's print system (CUPS on Linux): one page on the default
// printer, no dialog.
namespace Printing {

enum class Result {
    Printed,   // the print system took the job
    NoPrinter, // there is no default printer
    Failed,    // the printer could not be opened, failed, or the print system refused the job
};

struct Outcome {
    Result result = Result::Printed;
    QString printer{}; // the printer's name, when there was one
    QString reason{};  // for Failed: why, in words a user can act on
};

// How drawing one page went: the printer could not be opened, or it failed at the end.
enum class PagePaint { Painted, NotOpened, Failed };

// Draws `paint` as the one page of `printer`, laid out as printOnePage describes. Serves a
// PDF printer as well as a real one.
PagePaint paintOnePage(QPrinter& printer, const QSizeF& sourceSize,
                       const std::function<void(QPainter&)>& paint);

// Draws `paint` on one page of the default printer at the printer's resolution, as vectors. The
// painter's coordinates are those of `sourceSize` (for example twips); the drawing is scaled
// to fit the printable area with its aspect kept, centred, in the orientation that shows it
// larger.
Outcome printOnePage(const QString& documentName, const QSizeF& sourceSize,
                     const std::function<void(QPainter&)>& paint);

} // namespace Printing
