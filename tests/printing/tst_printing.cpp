#include "support/DiagramRecord.h"
#include "support/TestSupport.h"

#include "diagram/DiagramCanvas.h"
#include "diagram/frmDiagram.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

namespace {

// Runs a command-line tool of the print system or of poppler and returns what it wrote.
QByteArray run(const QString& program, const QStringList& arguments, bool* ok = nullptr) {
    QProcess process;
    process.start(program, arguments);
    const bool finished = process.waitForFinished(60000);
    if (ok)
        *ok = finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    return process.readAllStandardOutput();
}

QString queue() {
    return qEnvironmentVariable("TESSALINE_TEST_QUEUE");
}

QString printout() {
    return qEnvironmentVariable("TESSALINE_TEST_PRINTOUT");
}

int completedJobs() {
    const QByteArray out =
        run(QStringLiteral("lpstat"),
            {QStringLiteral("-W"), QStringLiteral("completed"), QStringLiteral("-o"), queue()});
    return int(out.count('\n'));
}

bool anyJobPending() {
    return !run(QStringLiteral("lpstat"), {QStringLiteral("-W"), QStringLiteral("not-completed"),
                                           QStringLiteral("-o"), queue()})
                .trimmed()
                .isEmpty();
}

// Mean difference of two grey images of the same size, 0 to 255.
double meanDifference(const QImage& a, const QImage& b) {
    double sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x)
            sum += std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y)));
    }
    return sum / (a.width() * a.height());
}

// The bounding box of everything that is not paper white.
QRect drawnArea(const QImage& page) {
    QRect box;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            if (qGray(page.pixel(x, y)) < 250)
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

struct Printed {
    QList<bool> buttonsVisible;
    QList<MessageBoxRequest> boxes;
    bool buttonsBack = false;
    bool focusOnPrint = false;
    bool recordUnchanged = false;
    bool canvasUnchanged = false;
};

// Shows the diagram for the record as it stands, presses Print and reports what happened.
Printed pressPrint(ProgramUnderTest& program, QImage* canvasImage = nullptr) {
    Printed p;
    const TemplateRecord record = Module1::Template;
    Forms& forms = program.forms();
    auto* diagram = qobject_cast<frmDiagram*>(forms.Show(WindowName::frmDiagram));
    if (!diagram || !QTest::qWaitForWindowActive(diagram))
        return p;
    const QImage before = diagram->canvas().grab().toImage();
    auto button = [diagram](const char* name) {
        return diagram->element<QPushButton>(QString::fromLatin1(name));
    };
    const auto connection = QObject::connect(&forms, &Forms::pagePrinting, [&](WindowName) {
        for (const char* name : {"cmdBack", "cmdPrint", "cmdExit"})
            p.buttonsVisible << button(name)->isVisible();
    });
    QTest::mouseClick(button("cmdPrint"), Qt::LeftButton);
    QObject::disconnect(connection);
    p.boxes = program.messageBoxes();
    p.buttonsBack = button("cmdBack")->isVisible() && button("cmdPrint")->isVisible() &&
                    button("cmdExit")->isVisible();
    p.focusOnPrint = QApplication::focusWidget() == button("cmdPrint");
    p.recordUnchanged = Module1::Template == record;
    const QImage after = diagram->canvas().grab().toImage();
    p.canvasUnchanged = after == before;
    if (canvasImage) {
        // The drawing alone, as the canvas paints it, at a size to compare with the paper.
        *canvasImage = after;
    }
    return p;
}

} // namespace

// Print on a real CUPS scheduler that the suite's script starts: the page that comes out of
// the queue, a queue that refuses the job, and a system with no printer at all.
class tst_Printing : public QObject {
    Q_OBJECT
private slots:
    void cleanup() {
        QCOMPARE(liveTopLevelWindows(), 0);
        resetTemplateRecord();
    }

    void printsTheDiagramOnOnePage() {
        if (queue().isEmpty())
            QSKIP("needs the print sandbox with a queue (tests/cups-sandbox.sh)");
        fillTemplate(QStringLiteral("6"), QStringLiteral("6"));
        const int jobsBefore = completedJobs();
        ProgramUnderTest program;
        QImage canvas;
        const Printed p = pressPrint(program, &canvas);
        QCOMPARE(p.buttonsVisible, (QList<bool>{false, false, false}));
        QVERIFY(p.boxes.isEmpty());
        QVERIFY(p.buttonsBack);
        QVERIFY(p.focusOnPrint);
        QVERIFY(p.recordUnchanged);
        QVERIFY(p.canvasUnchanged);
        program.forms().UnloadAll();

        // The scheduler runs the job through its filters into the queue's file.
        QTRY_VERIFY_WITH_TIMEOUT(!anyJobPending(), 60000);
        QCOMPARE(completedJobs(), jobsBefore + 1);
        QVERIFY(QFile::exists(printout()));

        bool ok = false;
        const QString info =
            QString::fromLocal8Bit(run(QStringLiteral("pdfinfo"), {printout()}, &ok));
        QVERIFY2(ok, qPrintable(info));
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("^Pages:\\s+1$"),
                                                  QRegularExpression::MultilineOption)),
                 qPrintable(info));

        const QString text = QString::fromUtf8(
            run(QStringLiteral("pdftotext"),
                {QStringLiteral("-layout"), printout(), QStringLiteral("-")}, &ok));
        QVERIFY(ok);
        QStringList expected = {
            QStringLiteral("Plant Control"),     QStringLiteral("Operator Desk"),
            QStringLiteral("Self Test"),         QStringLiteral("Input Processing"),
            QStringLiteral("Output Processing"), QStringLiteral("Request"),
            QStringLiteral("Queries"),           QStringLiteral("Diagnostic Data")};
        for (int k = 1; k <= 6; ++k) {
            expected << QStringLiteral("In Entity %1").arg(k)
                     << QStringLiteral("Out Entity %1").arg(k)
                     << QStringLiteral("In Flow %1").arg(k) << QStringLiteral("Out Flow %1").arg(k);
        }
        for (const QString& name : std::as_const(expected))
            QVERIFY2(text.contains(name), qPrintable(name + QStringLiteral(" in:\n") + text));
        for (const char* caption : {"Back", "Print", "Exit"})
            QVERIFY2(!text.contains(QString::fromLatin1(caption)), caption);

        // The page, rendered, shows the canvas: scaled to fit, centred, its aspect kept.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString stem = dir.filePath(QStringLiteral("page"));
        run(QStringLiteral("pdftoppm"),
            {QStringLiteral("-r"), QStringLiteral("60"), QStringLiteral("-gray"),
             QStringLiteral("-singlefile"), printout(), stem},
            &ok);
        QVERIFY(ok);
        const QImage page(stem + QStringLiteral(".pgm"));
        QVERIFY(!page.isNull());
        const QRect area = drawnArea(page);
        // The drawing's long side lies along the sheet's long side: across a landscape page,
        // which comes out of the queue as a portrait sheet with the drawing turned.
        const bool turned = page.height() > page.width();
        QCOMPARE(area.height() > area.width(), turned);
        const QSizeF twips = DiagramCanvas::twipsSize();
        const double aspect =
            turned ? area.height() / double(area.width()) : area.width() / double(area.height());
        QVERIFY2(std::abs(aspect - twips.width() / twips.height()) < 0.02,
                 qPrintable(QString::number(aspect)));
        QVERIFY(area.width() > page.width() * 0.8 || area.height() > page.height() * 0.8);
        QVERIFY(std::abs(area.center().x() - page.width() / 2.0) <= 3);
        QVERIFY(std::abs(area.center().y() - page.height() / 2.0) <= 3);
        // Compared with the canvas as it is on the screen, turned the way the sheet is. Both are
        // brought down to a quarter of the page's size, so that what counts is the drawing, not
        // how two renderers smooth the text.
        const QSize coarse = area.size() / 4;
        auto reduced = [coarse](const QImage& image) {
            return image.scaled(coarse, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                .convertToFormat(QImage::Format_RGB32);
        };
        const QImage printed = reduced(page.copy(area));
        double difference = 255;
        for (int angle : turned ? QList<int>{90, -90} : QList<int>{0, 180}) {
            const QImage screen = reduced(canvas.transformed(QTransform().rotate(angle)));
            difference = std::min(difference, meanDifference(printed, screen));
        }
        QVERIFY2(difference < 8, qPrintable(QString::number(difference)));
    }

    void refusedJobIsReported() {
        if (queue().isEmpty())
            QSKIP("needs the print sandbox with a queue (tests/cups-sandbox.sh)");
        bool ok = false;
        run(QStringLiteral("cupsreject"),
            {QStringLiteral("-r"), QStringLiteral("closed for the test"), queue()}, &ok);
        QVERIFY(ok);
        fillTemplate(QStringLiteral("2"), QStringLiteral("3"));
        const int jobsBefore = completedJobs();
        ProgramUnderTest program;
        const Printed p = pressPrint(program);
        program.forms().UnloadAll();
        run(QStringLiteral("cupsaccept"), {queue()}, &ok);
        QVERIFY(ok);

        QCOMPARE(p.boxes.size(), 1);
        const MessageBoxRequest box = p.boxes.first();
        QCOMPARE(box.title, QStringLiteral("Tessaline"));
        QCOMPARE(box.flags, 64);
        QVERIFY2(box.prompt.startsWith(QStringLiteral("The diagram was not printed")),
                 qPrintable(box.prompt));
        QVERIFY2(box.prompt.contains(queue()), qPrintable(box.prompt));
        QVERIFY2(box.prompt.contains(QStringLiteral("accepting jobs")), qPrintable(box.prompt));
        QVERIFY(p.buttonsBack);
        QVERIFY(p.focusOnPrint);
        QVERIFY(p.recordUnchanged);
        QVERIFY(p.canvasUnchanged);
        QVERIFY(!anyJobPending());
        QCOMPARE(completedJobs(), jobsBefore);
    }

    void noPrinterIsReported() {
        if (!queue().isEmpty() || qEnvironmentVariableIsEmpty("CUPS_SERVER"))
            QSKIP("needs the print sandbox without a queue (tests/cups-sandbox.sh --no-printer)");
        fillTemplate(QStringLiteral("1"), QStringLiteral("1"));
        ProgramUnderTest program;
        const Printed p = pressPrint(program);
        program.forms().UnloadAll();
        QCOMPARE(p.buttonsVisible, (QList<bool>{false, false, false}));
        QCOMPARE(p.boxes.size(), 1);
        QCOMPARE(p.boxes.first().prompt,
                 QStringLiteral("No printer is set up, so the diagram was not printed."));
        QCOMPARE(p.boxes.first().flags, 64);
        QCOMPARE(p.boxes.first().title, QStringLiteral("Tessaline"));
        QVERIFY(p.buttonsBack);
        QVERIFY(p.focusOnPrint);
        QVERIFY(p.recordUnchanged);
        QVERIFY(p.canvasUnchanged);
    }
};

QTEST_MAIN(tst_Printing)
#include "tst_printing.moc"
