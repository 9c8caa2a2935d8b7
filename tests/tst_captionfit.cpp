// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

// Every name the pages accept, typed into the real pages and drawn on the diagram: each caption
// is set inside its label in full, shrunk where it must be, and cut short with an ellipsis only
// where even the smallest size cannot hold it; a caption that fits is drawn as it always was,
// and the printout carries every word that the screen shows.

#include "support/DiagramRecord.h"
#include "support/PlatformNotices.h"
#include "support/PrintedWords.h"
#include "support/ReferenceModel.h"
#include "support/Routes.h"
#include "support/TestFonts.h"
#include "support/TestSupport.h"
#include "support/UserInput.h"

#include "diagram/DiagramAccessible.h"
#include "diagram/DiagramCanvas.h"
#include "diagram/DiagramWindow.h"
#include "output/PageLayout.h"
#include "shell/TextBox.h"
#include "shell/Twips.h"

#include <QAccessible>
#include <QComboBox>
#include <QDir>
#include <QFontDatabase>
#include <QHelpEvent>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QToolTip>

namespace {

const QChar ellipsis(0x2026);

QString withoutBlanks(QString text) {
    text.remove(QRegularExpression(QStringLiteral("\\s")));
    return text;
}

// The canvas painted into an image of `ratio` device pixels per pixel, whatever the screen.
QImage rendered(DiagramCanvas& canvas, int ratio) {
    QImage image(canvas.size() * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::magenta);
    canvas.render(&image);
    return image;
}

// Types `text` into every box of the three pages (each box keeps what its limit lets in), with
// six entities a side, and submits. Returns the diagram.
DiagramWindow* throughThePages(ProgramUnderTest& program, const QString& text) {
    WindowLayer& forms = program.forms();
    forms.show(WindowName::frmQA1);
    const QList<Route> routes = allRoutes();
    for (WindowName page : {WindowName::frmQA1, WindowName::frmQA2, WindowName::frmQA3}) {
        Form* form = forms.window(page);
        if (!form)
            return nullptr;
        if (const QString list = ReferenceModel::countList(page); !list.isEmpty())
            UserInput::pickItem(form->element<QComboBox>(list), 5);
        for (const Route& route : routes) {
            if (route.page == page)
                UserInput::pasteInto(form->element<TextBox>(route.box), text);
        }
        const QString forward =
            page == WindowName::frmQA3 ? QStringLiteral("cmdSubmit") : QStringLiteral("cmdNext");
        QTest::mouseClick(form->element<QPushButton>(forward), Qt::LeftButton);
        ProgramUnderTest::settle();
    }
    return forms.window<DiagramWindow>(WindowName::frmDiagram);
}

bool isDataFlow(const QString& label) {
    return label.contains(QLatin1String("DataFlow"));
}

} // namespace

class tst_CaptionFit : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { quietOffscreenNotices(); }

    void cleanup() {
        QCOMPARE(liveTopLevelWindows(), 0);
        resetTemplateRecord();
    }

    // Two 6/6 diagrams whose captions all fit at their designed sizes are drawn pixel for pixel
    // as the stored pictures, fixed template captions included. The pictures hold the glyphs
    // of the fonts they were drawn with, so the comparison runs under that font set (the
    // suite's second run); the other checks here hold for any fonts and run under both. A
    // deliberate change of the drawing stores new pictures in the folder that
    // TESSALINE_STORE_PICTURES names, to be looked at before they replace the old.
    void captionsThatFitAreDrawnAsStored_data() {
        QTest::addColumn<QString>("names");
        QTest::addColumn<int>("ratio");
        for (const char* names : {"plain", "varied"}) {
            for (int ratio : {1, 2})
                QTest::addRow("%s at %dx", names, ratio) << QString::fromLatin1(names) << ratio;
        }
    }
    void captionsThatFitAreDrawnAsStored() {
        QFETCH(QString, names);
        QFETCH(int, ratio);
        if (!TestFonts::inUse())
            QSKIP("compared with the stored pictures under the tests' own font set only");
        // Those fonts and no others, or the comparison would not mean what it says.
        QCOMPARE(QFontDatabase::families(), TestFonts::families());
        fillTemplate(QStringLiteral("6"), QStringLiteral("6"));
        if (names == QLatin1String("varied")) {
            TemplateRecord& t = TemplateRecord::current();
            t.SystemName = QStringLiteral("Library Loans and Returns Control");
            t.InterfaceName = QStringLiteral("Counter Staff Terminal");
            t.MaintName = QStringLiteral("Nightly Self Test");
            // clang-format off
            const QStringList inputs{
                QStringLiteral("Member"), QStringLiteral("Order Entry Clerk"),
                QString::fromUtf16(u"\u05e9\u05dc\u05d5\u05dd"),
                QString::fromUtf16(u"\u6f22\u5b57\u30c6\u30b9\u30c8"),
                QString::fromUtf16(u"Caf\u00e9 Kiosk"), QString::fromUtf16(u"Ab \u05d0\u05d1 12")};
            const QStringList inputFlows{
                QStringLiteral("Loan Request"), QStringLiteral("Order"), QStringLiteral("Card Data"),
                QStringLiteral("Stock Level"), QString::fromUtf16(u"\u0421\u043f\u0438\u0441\u043e\u043a"),
                QStringLiteral("Returns")};
            const QStringList outputs{
                QStringLiteral("Supplier"), QStringLiteral("Accounts Office"), QStringLiteral("Printer"),
                QStringLiteral("Head Office"), QStringLiteral("Archive"), QStringLiteral("Mail Server")};
            const QStringList outputFlows{
                QStringLiteral("Purchase Order"), QStringLiteral("Invoice"), QStringLiteral("Receipt"),
                QStringLiteral("Weekly Report"), QStringLiteral("Notice"), QStringLiteral("Overdue List")};
            // clang-format on
            for (int k = 1; k <= 6; ++k) {
                *entityField(true, k) = inputs[k - 1];
                *dataFlowField(true, k) = inputFlows[k - 1];
                *entityField(false, k) = outputs[k - 1];
                *dataFlowField(false, k) = outputFlows[k - 1];
            }
        }
        QImage reference(
            QFINDTESTDATA(QStringLiteral("data/diagram-%1-%2x.png").arg(names).arg(ratio)));
        QVERIFY(!reference.isNull());
        reference.setDevicePixelRatio(ratio);

        ProgramUnderTest program;
        auto* diagram = qobject_cast<DiagramWindow*>(program.forms().show(WindowName::frmDiagram));
        QVERIFY(diagram);
        const DiagramCanvas& canvas = diagram->canvas();
        for (const Route& route : allRoutes()) {
            // Each of these fits at its designed size, so none may have been set otherwise.
            const CaptionFit fit = canvas.captionFit(route.label);
            QCOMPARE(fit.points, canvas.model().design(route.label)->font->points);
            QVERIFY(!fit.elided);
        }
        const QImage drawn = rendered(diagram->canvas(), ratio);
        if (const QString store = qEnvironmentVariable("TESSALINE_STORE_PICTURES");
            !store.isEmpty())
            drawn.save(
                QDir(store).filePath(QStringLiteral("diagram-%1-%2x.png").arg(names).arg(ratio)));
        QCOMPARE(drawn.convertToFormat(QImage::Format_RGB32),
                 reference.convertToFormat(QImage::Format_RGB32));
        program.forms().unloadAll();
    }

    void everyNameThePagesAcceptIsDrawnInFull_data() {
        QTest::addColumn<QString>("text");
        // Whether a data-flow label, one line high, may have to end in an ellipsis: only when
        // a whole box of the text is wider than the narrowest label at the smallest size, with
        // its letters at their narrowest.
        QTest::addColumn<bool>("flowsCutShort");
        // Whether pdftotext gives the words back in reading order (not for right-to-left text).
        QTest::addColumn<bool>("printed");

        // clang-format off
        QTest::newRow("widest letters at every limit") << QString(40, QLatin1Char('W')) << true << true;
        QTest::newRow("many short words") << QStringLiteral("a bb c dd e ff g hh i jj k ll m nn") << false << true;
        QTest::newRow("one long word") << QString::fromUtf16(u"\u00dcberweisungsformular") << false << true;
        QTest::newRow("a long word after a short one") << QStringLiteral("Ab Kundenkreditkarten") << false << true;
        QTest::newRow("RFID Security Portal") << QStringLiteral("RFID Security Portal") << false << true;
        QTest::newRow("Payment Card Readers") << QStringLiteral("Payment Card Readers") << false << true;
        QTest::newRow("Member Account Query") << QStringLiteral("Member Account Query") << false << true;
        QTest::newRow("twenty capitals") << QStringLiteral("RFID MEMBER REQUESTS") << false << true;
        QTest::newRow("Library Member Kiosk") << QStringLiteral("Library Member Kiosk") << false << true;
        QTest::newRow("Purchase Order Reply") << QStringLiteral("Purchase Order Reply") << false << true;
        QTest::newRow("system name of 40") << QStringLiteral("Regional Water Supply Network Monitoring") << true << true;
        QTest::newRow("Greek") << QString::fromUtf16(u"\u03a3\u03cd\u03c3\u03c4\u03b7\u03bc\u03b1 \u0395\u03bb\u03ad\u03b3\u03c7\u03bf\u03c5") << false << true;
        QTest::newRow("Cyrillic") << QString::fromUtf16(u"\u0421\u0438\u0441\u0442\u0435\u043c\u0430 \u0443\u043f\u0440\u0430\u0432\u043b\u0435\u043d\u0438\u044f") << false << true;
        QTest::newRow("CJK without blanks") << QString::fromUtf16(u"\u5728\u5eab\u7ba1\u7406\u30b7\u30b9\u30c6\u30e0\u306e\u81ea\u52d5\u767a\u6ce8\u51e6\u7406\u88c5\u7f6e\u4e00\u5f0f") << true << true;
        QTest::newRow("combining marks") << QString::fromUtf16(u"Re\u0301sume\u0301 Ve\u0301rification") << false << true;
        QTest::newRow("Hebrew") << QString::fromUtf16(u"\u05de\u05e2\u05e8\u05db\u05ea \u05d1\u05e7\u05e8\u05d4 \u05e8\u05d0\u05e9\u05d9\u05ea") << false << false;
        QTest::newRow("Arabic") << QString::fromUtf16(u"\u0646\u0638\u0627\u0645 \u0627\u0644\u062a\u062d\u0643\u0645 \u0628\u0627\u0644\u0645\u062e\u0632\u0648\u0646") << false << false;
        QTest::newRow("mixed direction") << QString::fromUtf16(u"Order \u05d0\u05d1\u05d2 12 Stock") << false << false;
        // clang-format on
    }

    void everyNameThePagesAcceptIsDrawnInFull() {
        QFETCH(QString, text);
        QFETCH(bool, flowsCutShort);
        QFETCH(bool, printed);
        ProgramUnderTest program;
        DiagramWindow* diagram = throughThePages(program, text);
        QVERIFY(diagram);
        QCOMPARE(program.messageBoxes().size(), 0);
        DiagramCanvas& canvas = diagram->canvas();
        const DiagramCanvasModel& model = canvas.model();
        auto* accessible =
            static_cast<DiagramAccessible*>(QAccessible::queryAccessibleInterface(&canvas));
        QVERIFY(accessible);

        for (const Route& route : allRoutes()) {
            const QString caption = model.caption(route.label);
            QCOMPARE(caption, TemplateRecord::current().*route.field);
            QCOMPARE(caption, ReferenceModel::leadingCharacters(
                                  text, ReferenceModel::maxCharacters(route.box)));
            const CanvasElementDesign& e = *model.design(route.label);
            const CaptionFit fit = canvas.captionFit(route.label);
            const QByteArray where = route.label.toLatin1();
            QVERIFY2(!fit.lines.empty(), where.constData());
            QVERIFY2(fit.points >= CaptionSetter::minimumPoints, where.constData());
            QVERIFY2(fit.points <= e.font->points, where.constData());
            // Letters are set narrower only at the smallest size, and never below the narrowest.
            QVERIFY2(fit.widthScale <= 1, where.constData());
            QVERIFY2(fit.widthScale >= CaptionSetter::narrowestPercent / 100.0, where.constData());
            if (fit.widthScale < 1)
                QCOMPARE(fit.points, CaptionSetter::minimumPoints);
            if (fit.elided)
                QCOMPARE(fit.widthScale, CaptionSetter::narrowestPercent / 100.0);
            // Every line lies wholly inside the label's rectangle, clear of its border (one
            // pixel at the design density).
            const qreal border = e.border ? Twips::perInch / Twips::designDpi() : 0;
            const QRectF rect =
                QRectF(e.left, e.top, e.width, e.height).adjusted(border, 0, -border, 0);
            for (const CaptionLine& line : fit.lines)
                QVERIFY2(rect.contains(line.rect), where.constData());

            QString shown;
            for (const CaptionLine& line : fit.lines)
                shown += line.text;
            if (fit.elided) {
                // Only a data-flow label can run out of room at the smallest size: one that a
                // jog crosses, leaving its text the room beside it, or one too narrow for the
                // widest text.
                const bool crossed = canvas.captionRoom(route.label).width() <
                                     CaptionSetter::innerRoom(e).width() - 1;
                QVERIFY2((flowsCutShort || crossed) && isDataFlow(route.label), where.constData());
                QCOMPARE(fit.points, CaptionSetter::minimumPoints);
                QVERIFY2(shown.endsWith(ellipsis), where.constData());
                shown.chop(1);
                // A joiner may keep the last letter before the ellipsis in its joined form.
                shown.remove(QChar(0x200d));
                QVERIFY2(caption.startsWith(shown.trimmed()), where.constData());
            } else {
                // Not a letter lost: the lines hold the whole caption in order.
                QCOMPARE(shown, caption);
            }
            // The full caption stays in what a screen reader hears: a data flow is read with
            // its entity.
            QString item = route.label;
            item.remove(QLatin1String("DataFlow"));
            QVERIFY2(accessible->itemName(item).contains(caption.simplified()), where.constData());
        }

        if (!printed)
            return;
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext is not installed");
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString pdf = folder.filePath(QStringLiteral("diagram.pdf"));
        {
            QFile file(pdf);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QVERIFY(PageLayout::writePdf(file, PageLayout::defaultLayout(),
                                         DiagramCanvas::twipsSize(), QStringLiteral("Diagram"),
                                         [&](QPainter& painter) { canvas.paintInTwips(painter); }));
        }
        // Where the drawing lies on the page, in points, as the page layout put it there.
        const QPageLayout page =
            PageLayout::bestOrientation(PageLayout::defaultLayout(), DiagramCanvas::twipsSize());
        const QRectF area = page.paintRect(QPageLayout::Point);
        const QTransform toPage = PageLayout::fitTransform(QRectF(QPointF(0, 0), area.size()),
                                                           DiagramCanvas::twipsSize()) *
                                  QTransform::fromTranslate(area.left(), area.top());
        const QList<PrintedWord> words = printedWords(pdf);
        QVERIFY2(!words.isEmpty(), "the printout gave no text");
        for (const Route& route : allRoutes()) {
            const CanvasElementDesign& e = *model.design(route.label);
            const QRectF onPage = toPage.mapRect(QRectF(e.left, e.top, e.width, e.height));
            QString found;
            for (const PrintedWord& word : words) {
                if (onPage.contains(word.box.center()))
                    found += word.text;
            }
            QString shown;
            for (const CaptionLine& line : canvas.captionFit(route.label).lines)
                shown += line.text + (line.hyphen ? QStringLiteral("-") : QString());
            // Every word on the screen is on paper, in the same lines, hyphens included. The text
            // that comes back may compose a letter and its accent into one character, or not: both
            // are the same text.
            QCOMPARE(withoutBlanks(found).normalized(QString::NormalizationForm_C),
                     withoutBlanks(shown).normalized(QString::NormalizationForm_C));
        }
        program.forms().unloadAll();
    }

    // The pixels of the widest names: every box's text stays clear of its right edge, where a
    // word cut by the edge would run into it.
    void widestNamesStayClearOfTheBoxEdges() {
        ProgramUnderTest program;
        DiagramWindow* diagram = throughThePages(program, QString(40, QLatin1Char('W')));
        QVERIFY(diagram);
        const QImage image = rendered(diagram->canvas(), 1);
        const DiagramCanvasModel& model = diagram->canvas().model();
        for (const Route& route : allRoutes()) {
            if (isDataFlow(route.label))
                continue;
            const CanvasElementDesign& e = *model.design(route.label);
            const QRect box = Twips::toPixels(e.left, e.top, e.width, e.height);
            const QRect inner = e.border ? box.adjusted(1, 1, -1, -1) : box;
            const QRgb background = systemColor(e.backColor).rgb();
            int inkRows = 0;
            for (int y = inner.top(); y <= inner.bottom(); ++y) {
                QVERIFY2(image.pixel(inner.right(), y) == background, qPrintable(route.label));
                for (int x = inner.left(); x < inner.right(); ++x) {
                    if (image.pixel(x, y) != background) {
                        ++inkRows;
                        break;
                    }
                }
            }
            // At least a line of capitals of at least 6 pt (8 pixels): a word too long for the
            // box is set smaller and narrower before it breaks, and breaks rather than vanish.
            QVERIFY2(inkRows >= 6, qPrintable(route.label));
        }
        program.forms().unloadAll();
    }

    // A caption set narrower is drawn narrower: all its ink lies inside the label, clear of
    // the label's last column, where a line drawn at full width would be cut.
    void narrowerCaptionStaysInsideItsLabel_data() {
        QTest::addColumn<int>("ratio");
        QTest::newRow("1x") << 1;
        QTest::newRow("2x") << 2;
    }
    void narrowerCaptionStaysInsideItsLabel() {
        QFETCH(int, ratio);
        fillTemplate(QStringLiteral("6"), QStringLiteral("6"));
        ProgramUnderTest program;
        auto* diagram = qobject_cast<DiagramWindow*>(program.forms().show(WindowName::frmDiagram));
        QVERIFY(diagram);
        DiagramCanvas& canvas = diagram->canvas();
        const QString label = QStringLiteral("lblInputDataFlow1");
        canvas.model().setCaption(label, QStringLiteral("RFID MEMBER REQUESTS"));
        const CaptionFit fit = canvas.captionFit(label);
        QVERIFY(fit.widthScale < 1);
        QVERIFY(!fit.elided);

        const QImage image = rendered(canvas, ratio);
        const CanvasElementDesign& e = *canvas.model().design(label);
        const QRect box = Twips::toPixels(e.left, e.top, e.width, e.height);
        const QRect device(box.topLeft() * ratio, box.size() * ratio);
        const QRgb background = systemColor(e.backColor).rgb();
        int right = -1;
        for (int y = device.top(); y <= device.bottom(); ++y) {
            for (int x = device.left(); x <= device.right(); ++x) {
                if (image.pixel(x, y) != background)
                    right = std::max(right, x);
            }
        }
        QVERIFY2(right >= 0, "the caption left no ink");
        QVERIFY2(right < device.right(), qPrintable(QString::number(right)));
        // The whole line is there: its ink reaches most of the way across.
        QVERIFY2(right > device.left() + device.width() * 3 / 4,
                 qPrintable(QString::number(right)));
        program.forms().unloadAll();
    }

    // The tool tip of a label shows its whole caption, as plain text, however it is set.
    void toolTipShowsTheWholeCaption_data() {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("tip");
        // clang-format off
        QTest::newRow("data flow cut short") << "lblInputDataFlow3" << "WWWWWWWWWWWWWWWWWWWW" << "WWWWWWWWWWWWWWWWWWWW";
        QTest::newRow("entity set smaller") << "lblInput3" << "RFID Security Portal" << "RFID Security Portal";
        QTest::newRow("markup stays text") << "lblOutput3" << "<b>x</b>" << "<b>x</b>";
        QTest::newRow("control character as a blank") << "lblSystemName" << "Tank\nPump" << "Tank Pump";
        QTest::newRow("fixed caption has none") << "Label1" << QString() << QString();
        QTest::newRow("blank caption has none") << "lblMaint" << "   " << QString();
        // clang-format on
    }
    void toolTipShowsTheWholeCaption() {
        QFETCH(QString, label);
        QFETCH(QString, caption);
        QFETCH(QString, tip);
        fillTemplate(QStringLiteral("1"), QStringLiteral("1"));
        ProgramUnderTest program;
        auto* diagram = qobject_cast<DiagramWindow*>(program.forms().show(WindowName::frmDiagram));
        QVERIFY(diagram);
        DiagramCanvas& canvas = diagram->canvas();
        if (!caption.isNull())
            canvas.model().setCaption(label, caption);
        const CanvasElementDesign& e = *canvas.model().design(label);
        const QPoint inside = Twips::toPixels(e.left, e.top, e.width, e.height).center();
        QToolTip::hideText();
        QHelpEvent help(QEvent::ToolTip, inside, canvas.mapToGlobal(inside));
        QCoreApplication::sendEvent(&canvas, &help);
        if (tip.isEmpty()) {
            QVERIFY(!QToolTip::isVisible() || QToolTip::text().isEmpty());
        } else {
            QVERIFY(QToolTip::isVisible());
            // The tip is rich text made of the escaped caption, so it reads literally.
            QVERIFY(Qt::mightBeRichText(QToolTip::text()));
            QTextDocument document;
            document.setHtml(QToolTip::text());
            QCOMPARE(document.toPlainText(), tip);
        }
        QToolTip::hideText();
        program.forms().unloadAll();
    }
};

QTEST_MAIN(tst_CaptionFit)
#include "tst_captionfit.moc"
