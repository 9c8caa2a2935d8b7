// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/DiagramRecord.h"
#include "support/Palettes.h"
#include "support/TestSupport.h"

#include "app/AnswersSession.h"
#include "diagram/DiagramCanvas.h"
#include "diagram/DiagramPopulation.h"
#include "diagram/DiagramWindow.h"
#include "output/DiagramExport.h"
#include "output/PageLayout.h"
#include "record/AnswersFile.h"
#include "shell/Twips.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMimeData>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QUrl>

#include <unistd.h>

#include <algorithm>
#include <memory>

namespace {

// An absent or unreadable file gives the same empty array as an empty file, so callers take an
// empty result as a failed export.
QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Succeeds when the tool started, ended within 120 seconds, did not crash and returned 0. A tool
// that cannot be started makes waitForFinished return false, so it needs no check of its own. An
// empty folder leaves the tool in the test's own working directory.
bool runTool(const QString& program, const QStringList& arguments, const QString& folder = {}) {
    QProcess process;
    if (!folder.isEmpty())
        process.setWorkingDirectory(folder);
    process.start(program, arguments);
    return process.waitForFinished(120000) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

// The program's own export, run as a user's script runs it: no display.
QByteArray commandLineExport(const QString& folder, const QString& out,
                             const QStringList& extra = {}) {
    // The folder becomes the child's working directory, so `out` and plant.tessaline are names
    // relative to it, and plant.tessaline must already be there. The written file stays in the
    // folder after the call, and some tests go on to read it by name.
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The rest of the environment is passed on, which is how the HOME and XDG_CONFIG_HOME set in
    // initTestCase reach the child too.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QLatin1String(name));
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(folder);
    // `extra` goes between the output name and the answers file, so an option with a value, such
    // as --size 3000x1000, has to be given as two entries.
    process.start(QStringLiteral(TESSALINE_PROGRAM),
                  QStringList{QStringLiteral("--export"), out} + extra +
                      QStringList{QStringLiteral("plant.tessaline")});
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {};
    return readAll(QDir(folder).filePath(out));
}

// A PDF's one page as pixels, at `dpi`.
QImage pdfPage(const QString& pdf, int dpi) {
    // With -singlefile, pdftoppm adds no page number to the name, so the picture is exactly the
    // stem plus .png. A failed run returns a null image, which callers have to check before they
    // compare two pages.
    const QString stem = pdf + QStringLiteral("-page");
    if (!runTool(QStringLiteral("pdftoppm"),
                 {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-singlefile"),
                  QStringLiteral("-png"), pdf, stem}))
        return {};
    return QImage(stem + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

// The renderer stretches the drawing over the whole image. Magenta underneath shows up wherever
// the SVG paints nothing: its gray value is 127, so inkBounds counts it as ink and whiteShare does
// not count it as white.
QImage qtSvg(const QByteArray& svg, const QSize& size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::magenta);
    QSvgRenderer renderer(svg);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

// Everything that is not white.
QRect inkBounds(const QImage& image) {
    // The box starts out null, and uniting a null rectangle with a pixel gives just that pixel. A
    // picture without ink therefore returns a null rectangle. Grays from 245 up count as paper,
    // which keeps the faintest edge smoothing out of the bounds.
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 245)
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

// Counts exact, opaque white, so smoothed edge pixels count against the share. A null image
// divides zero by zero, and the resulting NaN fails a "greater than" check.
double whiteShare(const QImage& image) {
    qint64 white = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            white += image.pixel(x, y) == qRgb(255, 255, 255) ? 1 : 0;
    }
    return double(white) / (qint64(image.width()) * image.height());
}

// The drawing's own bounds inside a picture of the frame: the frame less its margin.
QRect expectedInk(const QSize& picture) {
    // The two axes are scaled separately because the picture's size is in whole pixels and its
    // proportions can differ slightly from the frame's. With a scale of 0.1 on both axes, a margin
    // of 360 units puts the left and top edges at pixel 36. toAlignedRect rounds outwards, so a
    // part-covered pixel belongs to the result.
    const QRectF frame = DiagramCanvas::frame();
    const qreal margin = Twips::perInch / 4.0;
    const qreal sx = picture.width() / frame.width();
    const qreal sy = picture.height() / frame.height();
    return QRectF(margin * sx, margin * sy, (frame.width() - 2 * margin) * sx,
                  (frame.height() - 2 * margin) * sy)
        .toAlignedRect();
}

// Each edge is compared by itself, so a box of the right size in the wrong place fails just as one
// of the wrong size does.
bool near(const QRect& a, const QRect& b, int tolerance) {
    return std::abs(a.left() - b.left()) <= tolerance && std::abs(a.top() - b.top()) <= tolerance &&
           std::abs(a.right() - b.right()) <= tolerance &&
           std::abs(a.bottom() - b.bottom()) <= tolerance;
}

QString describe(const QRect& r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// The share of the pixels dark in `reference` that are dark in `other` too, allowing one
// pixel of difference in where two renderers put an edge.
double darkKept(const QImage& reference, const QImage& other) {
    // Both pictures must have the same size, which the callers check first, since `other` is read
    // at the coordinates of `reference`. The measure is one-sided: extra dark pixels in `other` do
    // not lower it, so a full comparison needs a second call with the arguments swapped.
    qint64 dark = 0;
    qint64 kept = 0;
    // The outermost pixels are left out so that the search of the neighbours stays inside the
    // picture.
    for (int y = 1; y + 1 < reference.height(); ++y) {
        for (int x = 1; x + 1 < reference.width(); ++x) {
            // The limits differ on purpose of tolerance: a pixel must be below 80 to be looked
            // for, but below 128 is enough to be found. A pixel of gray 60 is kept if one of the
            // nine around its place in `other` has gray 100.
            if (qGray(reference.pixel(x, y)) >= 80)
                continue;
            ++dark;
            bool found = false;
            for (int dy = -1; dy <= 1 && !found; ++dy) {
                for (int dx = -1; dx <= 1 && !found; ++dx)
                    found = qGray(other.pixel(x + dx, y + dy)) < 128;
            }
            kept += found ? 1 : 0;
        }
    }
    // A reference with nothing dark gives 0 and not 1, so a blank picture cannot pass as a perfect
    // match.
    return dark ? double(kept) / dark : 0;
}

enum class Output { Pdf, Svg, Png, ClipboardPng, ClipboardSvg };

} // namespace

// The declaration has to stand outside the unnamed namespace, because it specialises a Qt
// template. Without it the test table could not hold the enum in a column or fetch it back.
Q_DECLARE_METATYPE(Output)

// Every output of the diagram, the windows' and the command line's, looks the same on any
// desktop: light, on white, cropped to the drawing, drawn alike by every renderer.
class tst_Outputs : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    // Builds a name inside the temporary folder, which is deleted together with the test object.
    // It does not create the file.
    QString path(const QString& name) const { return m_dir.filePath(name); }

private slots:
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        // The settings that the dialogs keep go into a folder of the test's own.
        QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("home/.config")));
        // Set before a test opens a window or starts the program, so that the windows in this
        // process and the child processes work with the same private settings folder.
        qputenv("HOME", QFile::encodeName(path(QStringLiteral("home"))));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(path(QStringLiteral("home/.config"))));
        // The record must be filled before it is written: plant.tessaline is what every command
        // line export here reads, and the window tests fill in the same six and six to get the
        // same drawing.
        fillTemplate(QStringLiteral("6"), QStringLiteral("6"));
        QCOMPARE(
            AnswersFile::write(path(QStringLiteral("plant.tessaline")), TemplateRecord::current()),
            QString());
        resetTemplateRecord();
    }

    // Runs after each row of each test, including a failed one. The palette goes back to light
    // because a dark row would otherwise colour the tests after it, and a window left open by a
    // test is reported here.
    void cleanup() {
        QApplication::setPalette(lightPalette());
        QCOMPARE(liveTopLevelWindows(), 0);
        resetTemplateRecord();
    }

    // Each of the five outputs comes in a light and a dark row. The command line side does not
    // depend on the row's palette, so a dark row that matches it shows that the desktop's colours
    // do not reach the output.
    void windowsExportWhatTheCommandLineDoes_data() {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<Output>("output");
        // clang-format off
        QTest::newRow("light, PDF") << false << Output::Pdf;
        QTest::newRow("dark, PDF") << true << Output::Pdf;
        QTest::newRow("light, SVG") << false << Output::Svg;
        QTest::newRow("dark, SVG") << true << Output::Svg;
        QTest::newRow("light, PNG") << false << Output::Png;
        QTest::newRow("dark, PNG") << true << Output::Png;
        QTest::newRow("light, clipboard PNG") << false << Output::ClipboardPng;
        QTest::newRow("dark, clipboard PNG") << true << Output::ClipboardPng;
        QTest::newRow("light, clipboard SVG") << false << Output::ClipboardSvg;
        QTest::newRow("dark, clipboard SVG") << true << Output::ClipboardSvg;
        // clang-format on
    }

    // Makes the same output twice, once by the separate program and once through the window, then
    // compares them. SVG and PNG must agree byte for byte, a PDF in the pixels of its page. The
    // checks after that look at the window's picture alone, which is enough once the two are known
    // to agree.
    void windowsExportWhatTheCommandLineDoes() {
        QFETCH(bool, dark);
        QFETCH(Output, output);
        const bool pdf = output == Output::Pdf;
        const bool svg = output == Output::Svg || output == Output::ClipboardSvg;
        const QString extension = pdf   ? QStringLiteral("pdf")
                                  : svg ? QStringLiteral("svg")
                                        : QStringLiteral("png");
        const QByteArray fromCommandLine =
            commandLineExport(m_dir.path(), QStringLiteral("cli.") + extension);
        QVERIFY(!fromCommandLine.isEmpty());

        // The palette is set before the window is created, so the window is built under it as it
        // would be on such a desktop.
        QApplication::setPalette(dark ? darkPalette() : lightPalette());
        fillTemplate(QStringLiteral("6"), QStringLiteral("6"));
        ProgramUnderTest program;
        auto* diagram = qobject_cast<DiagramWindow*>(program.forms().show(WindowName::frmDiagram));
        QVERIFY(diagram);
        QByteArray fromWindow;
        if (output == Output::ClipboardPng || output == Output::ClipboardSvg) {
            // Emptied first, so that a picture left by an earlier row cannot pass for this one's.
            QGuiApplication::clipboard()->clear();
            diagram->copyDiagram();
            const QMimeData* data = QGuiApplication::clipboard()->mimeData();
            QVERIFY(data);
            fromWindow =
                data->data(svg ? QStringLiteral("image/svg+xml") : QStringLiteral("image/png"));
        } else {
            const QString target = path(QStringLiteral("gui.") + extension);
            // Answers the file dialog in the user's place. The lambda holds `target` by reference,
            // so the export has to run inside this block, where `target` still lives.
            program.forms().setFileDialogAnswerer([&](const FileDialogRequest&) {
                return FileDialogAnswer{target, QString()};
            });
            diagram->exportDiagram();
            fromWindow = readAll(target);
        }
        // The forms are closed before the message boxes are checked, so a message raised while
        // closing is caught as well. `diagram` must not be used from here on.
        program.forms().unloadAll();
        QVERIFY(program.messageBoxes().isEmpty());
        QVERIFY(!fromWindow.isEmpty());

        QImage picture;
        if (pdf) {
            // A PDF carries the time it was made; its page is what must not differ.
            const QString gui = path(QStringLiteral("gui-copy.pdf"));
            const QString cli = path(QStringLiteral("cli-copy.pdf"));
            // QFile::copy does not overwrite, and the light row leaves its copies behind for the
            // dark one, so both names are cleared first.
            QFile(gui).remove();
            QFile(cli).remove();
            QVERIFY(QFile::copy(path(QStringLiteral("gui.pdf")), gui));
            QVERIFY(QFile::copy(path(QStringLiteral("cli.pdf")), cli));
            picture = pdfPage(gui, 50);
            QVERIFY(!picture.isNull());
            QCOMPARE(picture, pdfPage(cli, 50));
        } else {
            QCOMPARE(fromWindow, fromCommandLine);
            const QSize size = DiagramExport::defaultPngSize(DiagramCanvas::frame().size());
            picture = svg ? qtSvg(fromWindow, size) : QImage::fromData(fromWindow, "PNG");
            QCOMPARE(picture.size(), size);
            // A PNG may have an alpha channel as long as its corner is opaque white. The colour
            // comparison includes alpha, so a transparent corner fails.
            if (!svg)
                QVERIFY(!picture.hasAlphaChannel() ||
                        picture.pixelColor(0, 0) == QColor(Qt::white));
        }

        // Light: white paper, the corners untouched, little ink.
        const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
        // The points lie one pixel in from the edges: in a picture 800 wide, at x = 1 and x = 798.
        for (const QPoint& corner :
             {QPoint(1, 1), QPoint(rgb.width() - 2, 1), QPoint(1, rgb.height() - 2),
              QPoint(rgb.width() - 2, rgb.height() - 2)})
            QCOMPARE(QColor(rgb.pixel(corner)), QColor(Qt::white));
        QVERIFY2(whiteShare(rgb) > 0.75, qPrintable(QString::number(whiteShare(rgb))));

        // Cropped to the drawing: its ink reaches the frame's inner edge on every side, and
        // nothing of the buttons' band is left.
        const QRect ink = inkBounds(rgb);
        if (pdf) {
            // The exports choose their own paper, so the expected page is worked out by the same
            // pageFor call with no paper named. The comparison holds as long as both arrive at the
            // same page.
            const QPageLayout page =
                PageLayout::pageFor(QPageSize(), DiagramCanvas::frame().size());
            const QRectF paint = page.paintRect(QPageLayout::Point);
            // The page is measured in points, 72 to the inch, but was rendered at 50 pixels to the
            // inch, hence the factor: 720 points become 500 pixels. fitTransform then places the
            // frame inside that area as the export does.
            const QTransform toPage = PageLayout::fitTransform(
                QRectF(paint.topLeft() * 50 / 72.0, paint.size() * 50 / 72.0),
                DiagramCanvas::frame().size());
            const qreal margin = Twips::perInch / 4.0;
            const QRect expected =
                toPage
                    .mapRect(QRectF(QPointF(margin, margin),
                                    DiagramCanvas::frame().size() - QSizeF(2 * margin, 2 * margin)))
                    .toAlignedRect();
            QCOMPARE(rgb.width() > rgb.height(), true);
            // Three pixels on each edge leave room for rounding and for the width of the outermost
            // lines.
            QVERIFY2(near(ink, expected, 3),
                     qPrintable(describe(ink) + QStringLiteral(" / ") + describe(expected)));
        } else {
            const QRect expected = expectedInk(rgb.size());
            QVERIFY2(near(ink, expected, 3),
                     qPrintable(describe(ink) + QStringLiteral(" / ") + describe(expected)));
        }
    }

    // A print draws its page on a thread of its own, from a copy of the window's record and no
    // widget: the same picture as the window's own drawing, whatever the captions' rule did.
    void printedPageIsTheWindowsDrawing_data() {
        QTest::addColumn<QString>("inputs");
        QTest::addColumn<QString>("outputs");
        // An empty name leaves the one that fillTemplate put in the record.
        QTest::addColumn<QString>("longName");
        // clang-format off
        QTest::newRow("six and six") << "6" << "6" << "";
        QTest::newRow("one and one") << "1" << "1" << "";
        QTest::newRow("a name set smaller, its column with it") << "4" << "2" << "Mmmmmm Mmmmmm Mmmmmm";
        QTest::newRow("a name cut short") << "3" << "5" << QString(200, u'W');
        // clang-format on
    }

    // Paints the window's canvas here and the copied record on a second thread, through the same
    // `picture` helper, and requires equal pixels. The long name has to be in the record before
    // the window opens, because the thread's copy is taken from the window.
    void printedPageIsTheWindowsDrawing() {
        QFETCH(QString, inputs);
        QFETCH(QString, outputs);
        QFETCH(QString, longName);
        fillTemplate(inputs, outputs);
        if (!longName.isEmpty())
            TemplateRecord::current().InputEntity1 = longName;
        ProgramUnderTest program;
        auto* diagram = qobject_cast<DiagramWindow*>(program.forms().show(WindowName::frmDiagram));
        QVERIFY(diagram);
        const QRectF frame = DiagramCanvas::frame();
        const QSize size = DiagramExport::defaultPngSize(frame.size());
        auto picture = [&](const PageLayout::PaintFunction& paint) {
            QImage image(size, QImage::Format_RGB32);
            image.fill(Qt::magenta);
            QPainter painter(&image);
            // Scales the painter so that one frame fills the image, which lets both paint
            // functions draw in the drawing's own units. What they leave unpainted stays magenta.
            painter.scale(size.width() / frame.width(), size.height() / frame.height());
            paint(painter);
            return image;
        };
        const QImage window =
            picture([diagram](QPainter& painter) { diagram->canvas().paintOutput(painter); });
        QImage printed;
        // The record is copied into the lambda now, while the window still exists. The thread
        // itself does not run until start, and it writes to `printed` by reference, so that image
        // has to outlive it.
        const std::unique_ptr<QThread> thread(
            QThread::create([&picture, &printed, record = diagram->record()] {
                printed =
                    picture([&record](QPainter& painter) { paintRecordDiagram(painter, record); });
            }));
        // The windows are gone before the thread starts, so the printed picture cannot draw on a
        // live widget. The window's own picture was already taken above.
        program.forms().unloadAll();
        thread->start();
        // `printed` belongs to the thread until wait returns true; reading it earlier would be a
        // data race.
        QVERIFY(thread->wait(60000));
        // Equality alone would also hold for two pictures that were both left magenta. This rules
        // that out, since such a picture has no white at all.
        QVERIFY(whiteShare(window) > 0.75);
        QCOMPARE(printed, window);
    }

    void svgLooksTheSameInEveryRenderer_data() {
        QTest::addColumn<QString>("renderer");
        QTest::newRow("librsvg") << QStringLiteral("rsvg-convert");
        QTest::newRow("chromium") << QStringLiteral("chromium");
    }

    // Draws one exported SVG with an outside renderer and holds the result against the program's
    // own PNG of the same answers.
    void svgLooksTheSameInEveryRenderer() {
        QFETCH(QString, renderer);
        const QString program = QStandardPaths::findExecutable(renderer);
        // librsvg is required, so its absence is a failure, while a machine without chromium
        // merely skips that row.
        if (program.isEmpty()) {
            if (renderer == u"rsvg-convert")
                QFAIL("rsvg-convert is missing (scripts/setup.sh --test installs librsvg2-bin)");
            QSKIP("no chromium on this machine");
        }
        // The call also leaves look.svg in the temporary folder, which is the file the renderers
        // open below. The returned bytes serve the text checks.
        const QByteArray svg = commandLineExport(m_dir.path(), QStringLiteral("look.svg"));
        QVERIFY(!svg.isEmpty());
        // What makes renderers differ is not there.
        QVERIFY(!svg.contains("vector-effect"));
        QVERIFY(svg.contains("width=\"") && svg.contains("mm\" height=\""));
        // The captions are text elements and not outlines, so each renderer sets them with its own
        // font handling. That makes the font family matter: "Sans Serif" with a space is not the
        // generic name of CSS, and each renderer would pick its own substitute for it.
        QVERIFY(svg.contains("<text"));
        QVERIFY(!svg.contains("font-family=\"Sans Serif\""));

        // Qt's own picture of the same drawing.
        const QSize size = DiagramExport::defaultPngSize(DiagramCanvas::frame().size());
        const QImage qt =
            QImage::fromData(commandLineExport(m_dir.path(), QStringLiteral("look.png")), "PNG")
                .convertToFormat(QImage::Format_RGB32);
        QCOMPARE(qt.size(), size);
        const QString out = path(QStringLiteral("look-") + renderer + QStringLiteral(".png"));
        // Removed so that a tool that reports success without writing anything is not judged by an
        // older picture.
        QFile(out).remove();
        if (renderer == u"rsvg-convert") {
            QVERIFY(
                runTool(program, {QStringLiteral("-w"), QString::number(size.width()),
                                  QStringLiteral("-h"), QString::number(size.height()),
                                  QStringLiteral("-b"), QStringLiteral("magenta"),
                                  path(QStringLiteral("look.svg")), QStringLiteral("-o"), out}));
        } else {
            // A page that shows the file at the picture's size, screenshot at that size.
            QFile page(path(QStringLiteral("look.html")));
            QVERIFY(page.open(QIODevice::WriteOnly));
            // The image's address is relative, so the page has to lie in the same folder as
            // look.svg. Zero margin and display:block put the picture's corner exactly on the
            // corner of the screenshot.
            page.write(QStringLiteral("<!DOCTYPE html><html><body style='margin:0;background:"
                                      "magenta'><img src='look.svg' style='display:block;width:"
                                      "%1px;height:%2px'></body></html>")
                           .arg(size.width())
                           .arg(size.height())
                           .toUtf8());
            // Closing flushes the page to disk before the browser reads it.
            page.close();
            // A device scale of 1 with hidden scrollbars makes one CSS pixel one pixel of the
            // screenshot, which the size check and darkKept rely on. The profile folder keeps the
            // run away from the user's own browser profile.
            QStringList arguments = {
                QStringLiteral("--headless"),
                QStringLiteral("--disable-gpu"),
                QStringLiteral("--disable-quic"),
                QStringLiteral("--no-first-run"),
                QStringLiteral("--disable-background-networking"),
                QStringLiteral("--disable-component-update"),
                QStringLiteral("--disable-sync"),
                QStringLiteral("--hide-scrollbars"),
                QStringLiteral("--force-device-scale-factor=1"),
                QStringLiteral("--user-data-dir=") + path(QStringLiteral("chromium-profile")),
                QStringLiteral("--window-size=%1,%2").arg(size.width()).arg(size.height()),
                QStringLiteral("--screenshot=") + out,
                QUrl::fromLocalFile(page.fileName()).toString()};
            // Chromium refuses to start as root without giving up its sandbox.
            if (::geteuid() == 0)
                arguments.prepend(QStringLiteral("--no-sandbox"));
            QVERIFY(runTool(program, arguments));
        }
        const QImage other = QImage(out).convertToFormat(QImage::Format_RGB32);
        // A screenshot that was never written loads as a null image and fails here, before its
        // pixels are read.
        QCOMPARE(other.size(), size);
        // The background is the file's own white, never the renderer's.
        QCOMPARE(QColor(other.pixel(1, 1)), QColor(Qt::white));
        const double kept = darkKept(qt, other);
        // Of 10000 dark pixels in Qt's picture, at least 9701 must be dark in the other one too,
        // give or take a pixel of position.
        QVERIFY2(kept > 0.97, qPrintable(QString::number(kept)));
        // And the other way round: nothing dark where Qt drew none.
        const double extra = darkKept(other, qt);
        QVERIFY2(extra > 0.9, qPrintable(QString::number(extra)));
    }

    // Lines and text grow with the picture, and a letterbox is white.
    void largePicturesScaleTheirLines_data() {
        QTest::addColumn<QSize>("size");
        QTest::newRow("3000x2200") << QSize(3000, 2200);
        QTest::newRow("3000x1000") << QSize(3000, 1000);
        QTest::newRow("800x3000") << QSize(800, 3000);
    }

    void largePicturesScaleTheirLines() {
        QFETCH(QSize, size);
        const QByteArray png =
            commandLineExport(m_dir.path(), QStringLiteral("big.png"),
                              {QStringLiteral("--size"),
                               QStringLiteral("%1x%2").arg(size.width()).arg(size.height())});
        const QImage image = QImage::fromData(png, "PNG");
        QCOMPARE(image.size(), size);
        for (const QPoint& corner : {QPoint(0, 0), QPoint(size.width() - 1, size.height() - 1)})
            QCOMPARE(image.pixelColor(corner), QColor(Qt::white));
        // The top separator runs across the drawing's full width; where it crosses the middle
        // column it is as thick as one pixel of the drawing scaled up.
        const QTransform toPicture = PageLayout::fitTransform(QRectF(QPointF(0, 0), QSizeF(size)),
                                                              DiagramCanvas::frame().size());
        const qreal scale = toPicture.m11();
        const int x = toPicture.map(QPointF(1000 - DiagramCanvas::frame().left(), 0)).toPoint().x();
        const int y = toPicture.map(QPointF(0, 1440 - DiagramCanvas::frame().top())).toPoint().y();
        int thickness = 0;
        // Counts dark pixels down one column, from 10 above the expected line to 10 below its
        // thickness. At a scale of 0.25 the line is 3.75 pixels, so the scan runs from -10 to 13,
        // the expected value rounds to 4, and 3 to 5 are accepted. Another dark item within that
        // stretch would be counted as well.
        for (int dy = -10; dy <= 10 + int(scale * 15); ++dy) {
            if (y + dy >= 0 && y + dy < image.height() && qGray(image.pixel(x, y + dy)) < 128)
                ++thickness;
        }
        const int expected = qRound(15 * scale);
        // The lower limit is held at 1, because for an expected thickness of 1 the tolerance would
        // otherwise accept 0, a line that is missing.
        QVERIFY2(thickness >= std::max(1, expected - 1) && thickness <= expected + 1,
                 qPrintable(QStringLiteral("%1 px, %2 expected").arg(thickness).arg(expected)));
        // The narrow picture is exempt, since its smaller scale may bring the line down to a
        // single pixel.
        if (size.width() >= 3000)
            QVERIFY(thickness > 1);
    }

    void pagesAreLandscapeOnEveryPaper_data() {
        QTest::addColumn<QPageSize::PageSizeId>("paper");
        // clang-format off
        QTest::newRow("A4") << QPageSize::A4;
        QTest::newRow("Letter") << QPageSize::Letter;
        QTest::newRow("Legal") << QPageSize::Legal;
        QTest::newRow("A3") << QPageSize::A3;
        QTest::newRow("A5") << QPageSize::A5;
        QTest::newRow("Tabloid") << QPageSize::Tabloid;
        // clang-format on
    }

    // Landscape has to come from the page's orientation and not from a custom size with its sides
    // swapped: the paper keeps its standard identity.
    void pagesAreLandscapeOnEveryPaper() {
        QFETCH(QPageSize::PageSizeId, paper);
        const QPageLayout page =
            PageLayout::pageFor(QPageSize(paper), DiagramCanvas::frame().size());
        QCOMPARE(page.pageSize().id(), paper);
        QCOMPARE(page.orientation(), QPageLayout::Landscape);
    }

    // Save, Save As and Export start where the user last was, across runs, and name an export
    // after the answers file.
    void dialogsRemember() {
        const QString elsewhere = path(QStringLiteral("projects"));
        QVERIFY(QDir().mkpath(elsewhere));
        const QString answers = QDir(elsewhere).filePath(QStringLiteral("plant.tessaline"));
        QFile::remove(answers);
        QVERIFY(QFile::copy(path(QStringLiteral("plant.tessaline")), answers));
        QList<FileDialogRequest> asked;
        {
            ProgramUnderTest program;
            AnswersSession session(program.forms());
            program.forms().setFileDialogAnswerer([&](const FileDialogRequest& request) {
                asked.append(request);
                // An answer without a path, so nothing is exported in this part and only the
                // proposed name is tested.
                return FileDialogAnswer{};
            });
            QVERIFY(session.openFile(answers));
            auto* diagram =
                qobject_cast<DiagramWindow*>(program.forms().show(WindowName::frmDiagram));
            diagram->exportDiagram();
            program.forms().unloadAll();
        }
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked[0].path, QDir(elsewhere).filePath(QStringLiteral("plant.pdf")));

        // An export into another folder; the next run, with no file open, starts there.
        const QString exports = path(QStringLiteral("exports"));
        QVERIFY(QDir().mkpath(exports));
        asked.clear();
        // Each pass builds a new program object, so what the second pass knows of the first has to
        // come through the stored settings. The first pass asks once, for the export; the second
        // asks for the export and then for saving, which makes three requests in all.
        for (int run = 0; run < 2; ++run) {
            // Filled anew in each pass, because the record is reset at the end of the one before.
            fillTemplate(QStringLiteral("1"), QStringLiteral("1"));
            ProgramUnderTest program;
            AnswersSession session(program.forms());
            program.forms().setFileDialogAnswerer([&](const FileDialogRequest& request) {
                asked.append(request);
                // The first pass's export is the one request that gets a real path. It is what
                // moves the remembered folder to `exports`.
                if (run == 0 && request.title == QLatin1String("Export Diagram"))
                    return FileDialogAnswer{QDir(exports).filePath(QStringLiteral("d.svg")),
                                            QString()};
                return FileDialogAnswer{};
            });
            auto* diagram =
                qobject_cast<DiagramWindow*>(program.forms().show(WindowName::frmDiagram));
            diagram->exportDiagram();
            if (run == 1)
                session.save(true);
            program.forms().unloadAll();
            resetTemplateRecord();
        }
        QCOMPARE(asked.size(), 3);
        QCOMPARE(QFileInfo(asked[1].path).absolutePath(), exports);
        // With no answers file open the name falls back to a fixed title, and the ending is pdf
        // again although the last export was an SVG.
        QCOMPARE(QFileInfo(asked[1].path).fileName(), QStringLiteral("System Context Diagram.pdf"));
        // Saving starts in the folder of the last export, so the dialogs share one remembered
        // place.
        QCOMPARE(QFileInfo(asked[2].path).absolutePath(), exports);
        QVERIFY(QFile::exists(QDir(exports).filePath(QStringLiteral("d.svg"))));
    }
};

// Supplies the main function that creates the application object and runs the private slots. The
// class is declared in a .cpp file, so its generated moc code has to be included after it.
QTEST_MAIN(tst_Outputs)
#include "tst_outputs.moc"
