// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

// Hostile input through every box of the three pages, on into the record, the diagram and
// the printed page: each text is held within the box's limit in whole characters, stored
// exactly as the box holds it, and drawn literally.

#include "support/Pictures.h"
#include "support/PlatformNotices.h"
#include "support/ReferenceModel.h"
#include "support/Routes.h"
#include "support/TestSupport.h"
#include "support/UserInput.h"

#include "diagram/DiagramCanvas.h"
#include "diagram/DiagramWindow.h"
#include "record/TemplateRecord.h"
#include "shell/TextBox.h"
#include "shell/Twips.h"

#include <QComboBox>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// No part of a character: every high surrogate is followed by a low one and every low one
// follows a high one.
bool wholeCharacters(const QString& text) {
    // Steps by UTF-16 unit, since a character above U+FFFF takes two of them. Empty text passes,
    // and only surrogates are judged: a base letter cut off from its combining mark still counts
    // as whole.
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i).isHighSurrogate()) {
            if (i + 1 >= text.size() || !text.at(i + 1).isLowSurrogate())
                return false;
            // Steps over the low surrogate just matched; otherwise the next round would meet it on
            // its own and reject a good pair.
            ++i;
        } else if (text.at(i).isLowSurrogate()) {
            return false;
        }
    }
    return true;
}

QString repeated(const QString& piece, int times) {
    QString text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

// Renders the diagram as the print command draws it, to a PDF file, and returns its text.
QString printedText(DiagramCanvas& canvas, const QString& folder) {
    const QString path = folder + QStringLiteral("/diagram.pdf");
    {
        // The inner block ends the painting before the file is read: the painter, declared last,
        // is destroyed first, then the printer, and only then is the PDF complete for pdftotext.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        printer.setPageOrientation(QPageLayout::Landscape);
        QPainter painter(&printer);
        const QSizeF area = printer.pageRect(QPrinter::DevicePixel).size();
        const QSizeF source = DiagramCanvas::twipsSize();
        // One factor for both directions keeps the proportions, and the smaller ratio makes the
        // whole diagram fit. An area of 12000 by 8000 and a source of 15000 by 16000 give 0.8 and
        // 0.5, so 0.5 is used and the drawing covers 7500 by 8000.
        const qreal scale =
            std::min(area.width() / source.width(), area.height() / source.height());
        painter.scale(scale, scale);
        canvas.paintInTwips(painter);
    }
    QProcess pdftotext;
    // The last argument, "-", sends the text to standard output, which is read back below; "-enc
    // UTF-8" matches the fromUtf8 that decodes it.
    pdftotext.start(QStringLiteral("pdftotext"),
                    {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")});
    // A tool that does not start, runs past 30 seconds or reports an error gives an empty string,
    // which the caller treats as a failed printout.
    if (!pdftotext.waitForFinished(30000) || pdftotext.exitCode() != 0)
        return {};
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

} // namespace

// A single data-driven test: each row is one hostile text, and the whole program is started afresh
// and walked from the first page to the diagram for it.
class tst_HostileInput : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { quietOffscreenNotices(); }

    void cleanup() {
        QCOMPARE(liveTopLevelWindows(), 0);
        // The record is reached through TemplateRecord::current() and not through the program
        // object, so it is reset here to keep one row's answers out of the next.
        resetTemplateRecord();
    }

    void throughEveryBoxToTheDiagramAndThePrintout_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("paste");
        // Characters of the box's limit that are filled with "x" first: -1 for none.
        QTest::addColumn<int>("filled");
        // What each of the 27 labels must show in the printout, literally (blanks aside, which
        // a PDF's text does not keep); empty when the text has nothing that a PDF gives back.
        QTest::addColumn<QString>("printed");
        // A control character draws like a blank: it neither breaks a line nor hides text.
        QTest::addColumn<bool>("controls");
        // What a text box with a format character in it reads as, and so the diagram too;
        // empty to leave it unchecked.
        QTest::addColumn<QString>("readsAs");

        QTest::newRow("blanks around a name, typed")
            << QStringLiteral("   x   ") << false << -1 << QString() << false << QString();
        // One letter and 59 blanks, 60 characters in all. The trailing blanks that fit must
        // survive, as the box is compared with the untrimmed leading part of the text.
        QTest::newRow("blanks after a name, pasted past the limit")
            << QStringLiteral("x") + QString(59, QLatin1Char(' ')) << true << -1 << QString()
            << false << QString();
        QTest::newRow("tab in a paste") << QStringLiteral("Tab\tStop") << true << -1
                                        << QStringLiteral("Tab Stop") << true << QString();
        QTest::newRow("newline in a paste") << QStringLiteral("Up\nDown") << true << -1
                                            << QStringLiteral("Up Down") << true << QString();
        // The two control characters are replaced one by one in the drawing check, so the pair is
        // compared with two blanks, not one.
        QTest::newRow("carriage return and newline in a paste")
            << QStringLiteral("Left\r\nRight") << true << -1 << QString() << true << QString();
        QTest::newRow("combining marks") << QStringLiteral("Cafe\u0301 n\u0303o") << false << -1
                                         << QString() << false << QString();
        QTest::newRow("right-to-left") << QStringLiteral("\u05e9\u05dc\u05d5\u05dd \u0645\u0631")
                                       << false << -1 << QString() << false << QString();
        QTest::newRow("mixed direction") << QStringLiteral("ab \u05d0\u05d1 12") << true << -1
                                         << QString() << false << QString();
        QTest::newRow("wide CJK") << QStringLiteral("\u6f22\u5b57\u30c6\u30b9\u30c8") << false << -1
                                  << QStringLiteral("\u6f22\u5b57\u30c6\u30b9\u30c8") << false
                                  << QString();
        // With one character left free, only the first emoji may stay. It takes two UTF-16 units,
        // so a box that counted units would have room for half of it.
        QTest::newRow("emoji typed at the limit") << QStringLiteral("\U0001F600\U0001F600") << false
                                                  << 1 << QString() << false << QString();
        QTest::newRow("emoji pasted at the limit") << QStringLiteral("\U0001F600\U0001F600") << true
                                                   << 1 << QString() << false << QString();
        // No character is left free, so the box must still hold nothing but its "x" filling after
        // the emoji is typed.
        QTest::newRow("emoji typed into a full box")
            << QStringLiteral("\U0001F600") << false << 0 << QString() << false << QString();
        // Three code points, woman, joiner and laptop, meet two free places, so they cannot all
        // stay. A joined emoji may be cut between its code points, but not inside a surrogate
        // pair.
        QTest::newRow("joined emoji pasted across the limit")
            << QStringLiteral("\U0001F469\u200D\U0001F4BB") << true << 2 << QString() << false
            << QString();
        QTest::newRow("bold markup") << QStringLiteral("<b>x</b>") << false << -1
                                     << QStringLiteral("<b>x</b>") << false << QString();
        QTest::newRow("image markup") << QStringLiteral("<img src=x>") << true << -1
                                      << QStringLiteral("<img src=x>") << false << QString();
        QTest::newRow("entity") << QStringLiteral("&amp;") << false << -1 << QStringLiteral("&amp;")
                                << false << QString();
        QTest::newRow("ampersand") << QStringLiteral("A & B") << false << -1
                                   << QStringLiteral("A & B") << false << QString();
        // Both forms of the mnemonic sign are covered: text read as a button caption would lose
        // the first "&" and show "&&" as one.
        QTest::newRow("mnemonic") << QStringLiteral("&Back R&&D") << true << -1
                                  << QStringLiteral("&Back R&&D") << false << QString();
        // Each piece is 12 code points but 13 UTF-16 units, because of the emoji, so the paste is
        // 4800 characters in 5200 units.
        QTest::newRow("very long paste")
            << repeated(QStringLiteral("Sensor \u6f22\U0001F600e\u0301 "), 400) << true << -1
            << QString() << false << QString();
        QTest::newRow("very long paste of emoji") << repeated(QStringLiteral("\U0001F600"), 5000)
                                                  << true << -1 << QString() << false << QString();
        // The soft hyphen stays in the stored text and only the picture is compared with "Sensor";
        // the same holds for the two rows below.
        QTest::newRow("soft hyphen in a paste") << QStringLiteral("Sen\u00adsor") << true << -1
                                                << QString() << false << QStringLiteral("Sensor");
        QTest::newRow("left-to-right mark in a paste")
            << QStringLiteral("Tank\u200ePump") << true << -1 << QString() << false
            << QStringLiteral("TankPump");
        // The override turns the letters after it round on screen, so "def" shows as "fed" while
        // the stored order stays as pasted.
        QTest::newRow("right-to-left override in a paste")
            << QStringLiteral("abc\u202edef") << true << -1 << QString() << false
            << QStringLiteral("abcfed");
    }

    void throughEveryBoxToTheDiagramAndThePrintout() {
        QFETCH(QString, text);
        QFETCH(bool, paste);
        QFETCH(int, filled);
        QFETCH(QString, printed);
        QFETCH(bool, controls);
        QFETCH(QString, readsAs);

        ProgramUnderTest program;
        WindowLayer& forms = program.forms();
        forms.show(WindowName::frmQA1);
        const QList<Route> routes = allRoutes();
        QHash<QString, QString> held;

        // The order matters: each page is reached through the button of the one before it, so the
        // visibility check also proves that the last click led on.
        for (WindowName page : {WindowName::frmQA1, WindowName::frmQA2, WindowName::frmQA3}) {
            QVERIFY(forms.isVisible(page));
            Form* form = forms.window(page);
            // The count is picked before any box is filled, because each box on the page's routes
            // must be enabled by the time its turn comes.
            if (const QString list = ReferenceModel::countList(page); !list.isEmpty())
                UserInput::pickItem(form->element<QComboBox>(list), 5);
            for (const Route& route : routes) {
                if (route.page != page)
                    continue;
                auto* box = form->element<TextBox>(route.box);
                QVERIFY2(box && box->isEnabled(), qPrintable(route.box));
                const int limit = ReferenceModel::maxCharacters(route.box);
                // The number in "filled" is what stays free: with a limit of 20 and a value of 2,
                // 18 "x" come before the text. With -1 the text stands alone.
                const QString full =
                    (filled >= 0 ? QString(limit - filled, QLatin1Char('x')) : QString()) + text;
                // The filling is always pasted, whichever way the text itself goes in. Each "x" is
                // one UTF-16 unit, so left() cuts exactly where the text begins.
                if (filled >= 0)
                    UserInput::pasteInto(box, full.left(limit - filled));
                const QString rest = filled >= 0 ? text : full;
                if (paste)
                    UserInput::pasteInto(box, rest);
                else
                    UserInput::typeInto(box, rest);

                // The box keeps the leading characters that fit, never part of one.
                const QString expected = ReferenceModel::leadingCharacters(full, limit);
                QCOMPARE(box->text(), expected);
                QVERIFY(ReferenceModel::codePoints(box->text()) <= limit);
                QVERIFY(wholeCharacters(box->text()));
                // Kept by box name until the diagram is open, when the record is checked against
                // it for all pages at once.
                held.insert(route.box, box->text());
            }
            const QString forward = page == WindowName::frmQA3 ? QStringLiteral("cmdSubmit")
                                                               : QStringLiteral("cmdNext");
            QTest::mouseClick(form->element<QPushButton>(forward), Qt::LeftButton);
            ProgramUnderTest::settle();
            // A message box here would mean that the page objected to the text instead of leading
            // on.
            QCOMPARE(program.messageBoxes().size(), 0);
        }

        QVERIFY(forms.isVisible(WindowName::frmDiagram));
        auto* diagram = forms.window<DiagramWindow>(WindowName::frmDiagram);
        QVERIFY(diagram);
        const DiagramCanvasModel& canvas = diagram->canvas().model();
        for (const Route& route : routes) {
            // Stored exactly as the box holds it, and captioned exactly as stored.
            QCOMPARE(TemplateRecord::current().*route.field, held.value(route.box));
            QVERIFY(canvas.isVisible(route.label));
            QCOMPARE(canvas.caption(route.label), TemplateRecord::current().*route.field);
        }

        if (controls) {
            // The same drawing as with blanks in place of the control characters.
            DiagramCanvas& drawing = diagram->canvas();
            // Taken before the captions are rewritten; a later picture would compare the blanked
            // drawing with itself.
            const QImage drawn = drawing.grab().toImage();
            for (const Route& route : routes) {
                QString blanks = drawing.model().caption(route.label);
                for (QChar& c : blanks) {
                    // Tab, carriage return and line feed all fall into this category. Format
                    // characters do not, so they have their own check through readsAs.
                    if (c.category() == QChar::Other_Control)
                        c = QLatin1Char(' ');
                }
                drawing.model().setCaption(route.label, blanks);
            }
            QCOMPARE(drawn, drawing.grab().toImage());
        }

        if (!readsAs.isEmpty()) {
            // The box and the diagram read alike: each shows the text as it shows `readsAs`.
            DiagramCanvas& drawing = diagram->canvas();
            // One picture of the untouched diagram serves every label; each round changes one
            // caption and compares only that label's rectangle.
            const QImage drawn = drawing.grab().toImage();
            for (const Route& route : routes) {
                drawing.model().setCaption(route.label, readsAs);
                const CanvasElementDesign& e = *drawing.model().design(route.label);
                const QRect rect = Twips::toPixels(e.left, e.top, e.width, e.height);
                QVERIFY2(sameUpToAPixel(drawn.copy(rect), drawing.grab(rect).toImage()),
                         qPrintable(route.label));
                auto* box = forms.window(route.page)->element<TextBox>(route.box);
                // The box is pictured with the hostile text before setText replaces it. This comes
                // after the record checks, so changing the box cannot disturb them.
                const QImage typed = box->grab().toImage();
                box->setText(readsAs);
                QVERIFY2(sameUpToAPixel(typed, box->grab().toImage()), qPrintable(route.box));
            }
        }

        // The rows without a printed text end here, having passed the checks on boxes, record and
        // captions.
        if (printed.isEmpty())
            return;
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext is not installed");
        // Must outlive the call that prints into it, since the folder and the PDF are deleted when
        // this object goes.
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString page = printedText(diagram->canvas(), folder.path());
        QVERIFY2(!page.isEmpty(), "the printout gave no text");
        // Every label draws the characters themselves: no markup is read, no "&" hides.
        const auto withoutBlanks = [](QString shown) {
            // Line breaks go as well, which turns the page into one run of characters: "Tab Stop"
            // is searched for as "TabStop".
            shown.remove(QRegularExpression(QStringLiteral("\\s")));
            return shown;
        };
        // An exact count, one for each route: a label that dropped or altered a character lowers
        // it, and a text drawn twice raises it.
        QCOMPARE(withoutBlanks(page).count(withoutBlanks(printed)), qsizetype(routes.size()));
    }
};

QTEST_MAIN(tst_HostileInput)
#include "tst_hostileinput.moc"
