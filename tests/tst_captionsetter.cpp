// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

// The caption setter alone, on the drawing's own labels and without any widget: each name is
// set by the first attempt that holds it (as designed, a word broken, smaller, narrower) or
// ends in an ellipsis, and whatever is set lies inside its label, in the label's alignment,
// with not a letter lost.

#include "support/TestSupport.h"

#include "diagram/CaptionSetter.h"
#include "diagram/DiagramCanvasData.h"
#include "shell/Twips.h"

#include <QTest>

#include <algorithm>

namespace {

// Which step of setting a caption holds it.
enum class Outcome {
    Nothing,    // no line is drawn
    AsDesigned, // the designed size, broken between words only
    WordBroken, // the designed size, a word wider than the label broken between two letters
    Smaller,    // a smaller size, letters of their own width
    Narrower,   // the floor size, letters narrower
    Ellipsis,   // the floor size at the narrowest, the last line cut short
};

const QChar ellipsis(0x2026);

CanvasElementDesign label(const QString& name) {
    const std::vector<CanvasElementDesign>& table = DiagramCanvasData::elements();
    const auto it = std::find_if(table.begin(), table.end(),
                                 [&](const CanvasElementDesign& e) { return e.name == name; });
    return it == table.end() ? CanvasElementDesign{} : *it;
}

// The name set in the label as if the label were designed at another size.
CaptionFit setDesignedAt(CanvasElementDesign e, qreal points, const QString& name) {
    e.font->points = points;
    return CaptionSetter(e).set(name).fit();
}

// Whether the line break after `line` falls on a blank, as a break between words does.
bool breaksBetweenWords(const CaptionLine& line) {
    return !line.text.isEmpty() && line.text.back().isSpace();
}

} // namespace

Q_DECLARE_METATYPE(Outcome)

class tst_CaptionSetter : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { QCOMPARE(liveTopLevelWindows(), 0); }

    void namesAreSetByTheFirstAttemptThatHoldsThem_data() {
        QTest::addColumn<QString>("element");
        QTest::addColumn<QString>("name");
        QTest::addColumn<Outcome>("outcome");
        QTest::addColumn<int>("lines");
        // clang-format off
        QTest::newRow("empty")                        << "lblInput1"          << ""                                     << Outcome::Nothing    << 0;
        QTest::newRow("one short word")               << "lblInput1"          << "Sensor"                               << Outcome::AsDesigned << 1;
        QTest::newRow("two words, two lines")         << "lblInput1"          << "Operator Workstation"                 << Outcome::AsDesigned << 2;
        QTest::newRow("line feed is a blank")         << "lblInput1"          << "Operator\nWorkstation"                << Outcome::AsDesigned << 2;
        QTest::newRow("line separator is a blank")    << "lblInput1"          << QString::fromUtf16(u"Pump\u2028Room")  << Outcome::AsDesigned << 1;
        QTest::newRow("word wider than an entity")    << "lblInput1"          << QString::fromUtf16(u"\u00dcberweisungsformular") << Outcome::WordBroken << 2;
        QTest::newRow("three wide words")             << "lblInput1"          << "Mmmmmm Mmmmmm Mmmmmm"                 << Outcome::Smaller    << 3;
        QTest::newRow("entity at its limit")          << "lblOutput6"         << "WWWWWWWWWWWWWWWWWWWW"                 << Outcome::Smaller    << 3;
        QTest::newRow("far beyond an entity box")     << "lblInput1"          << QString(200, u'W')                     << Outcome::Ellipsis   << 5;
        QTest::newRow("short data flow")              << "lblInputDataFlow1"  << "Orders"                               << Outcome::AsDesigned << 1;
        QTest::newRow("data flow that fits")          << "lblInputDataFlow3"  << "Orders and returns"                   << Outcome::AsDesigned << 1;
        QTest::newRow("data flow a little long")      << "lblInputDataFlow3"  << "Orders and Payments"                  << Outcome::Smaller    << 1;
        QTest::newRow("data flow too long at 6 pt")   << "lblInputDataFlow3"  << "Customer Orders Feeds"                << Outcome::Narrower   << 1;
        QTest::newRow("capitals at the narrowest")    << "lblInputDataFlow3"  << "CUSTOMER ORDERS FEED"                 << Outcome::Narrower   << 1;
        QTest::newRow("twenty of the widest capital") << "lblInputDataFlow3"  << "WWWWWWWWWWWWWWWWWWWW"                 << Outcome::Ellipsis   << 1;
        QTest::newRow("data flow of many words")      << "lblOutputDataFlow4" << "many short words that never fit in one line" << Outcome::Ellipsis   << 1;
        QTest::newRow("system name")                  << "lblSystemName"      << "Payroll"                              << Outcome::AsDesigned << 1;
        QTest::newRow("system name in three lines")   << "lblSystemName"      << "Wide Area Network Monitoring and Control" << Outcome::AsDesigned << 3;
        QTest::newRow("system name in four lines")    << "lblSystemName"      << "Mmmmmmmm Mmmmmmmm Mmmmmmmm Mmmmmmmm"  << Outcome::Smaller    << 4;
        QTest::newRow("word wider than the interface") << "lblUserInterface"  << "Telecommunications Desk"              << Outcome::WordBroken << 2;
        QTest::newRow("interface in three lines")     << "lblUserInterface"   << "Mmmmmmm Mmmmmmm Mmmmmmm"              << Outcome::Smaller    << 3;
        QTest::newRow("maintenance")                  << "lblMaint"           << "Self Test and Diagnostics"            << Outcome::AsDesigned << 2;
        // clang-format on
    }
    void namesAreSetByTheFirstAttemptThatHoldsThem() {
        QFETCH(QString, element);
        QFETCH(QString, name);
        QFETCH(Outcome, outcome);
        QFETCH(int, lines);
        const CanvasElementDesign e = label(element);
        QVERIFY2(e.font.has_value(), qPrintable(element));
        const qreal designed = e.font->points;

        const CaptionFit fit = CaptionSetter(e).set(name).fit();
        QCOMPARE(int(fit.lines.size()), lines);
        QCOMPARE(fit.elided, outcome == Outcome::Ellipsis);
        const bool wholeWords =
            std::all_of(fit.lines.begin(), fit.lines.end() - std::min<size_t>(1, fit.lines.size()),
                        breaksBetweenWords);
        switch (outcome) {
        case Outcome::Nothing:
            break;
        case Outcome::AsDesigned:
            QCOMPARE(fit.points, designed);
            QCOMPARE(fit.widthScale, 1.0);
            QVERIFY(wholeWords);
            break;
        case Outcome::WordBroken:
            QCOMPARE(fit.points, designed);
            QCOMPARE(fit.widthScale, 1.0);
            QVERIFY(!wholeWords);
            break;
        case Outcome::Smaller:
            QVERIFY2(fit.points < designed && fit.points >= CaptionSetter::minimumPoints,
                     qPrintable(QString::number(fit.points)));
            QCOMPARE(fit.widthScale, 1.0);
            // It took the largest size that holds it: one step larger does not.
            QVERIFY(setDesignedAt(e, fit.points + CaptionSetter::pointStep, name).points <
                    fit.points + CaptionSetter::pointStep);
            break;
        case Outcome::Narrower:
            QCOMPARE(fit.points, CaptionSetter::minimumPoints);
            QVERIFY2(fit.widthScale < 1 &&
                         fit.widthScale >= CaptionSetter::narrowestPercent / 100.0,
                     qPrintable(QString::number(fit.widthScale)));
            // Letters of their own width do not hold it even at the floor size.
            QVERIFY(setDesignedAt(e, CaptionSetter::minimumPoints, name).widthScale < 1);
            break;
        case Outcome::Ellipsis:
            QCOMPARE(fit.points, CaptionSetter::minimumPoints);
            QCOMPARE(fit.widthScale, CaptionSetter::narrowestPercent / 100.0);
            break;
        }

        // Every line lies inside the label, clear of its border.
        const qreal border = e.border ? Twips::perInch / Twips::designDpi() : 0;
        const QRectF room = QRectF(0, 0, e.width, e.height).adjusted(border, 0, -border, 0);
        QString shown;
        for (const CaptionLine& line : fit.lines) {
            QVERIFY2(room.contains(line.rect), qPrintable(line.text));
            if (e.align == TextAlign::Center)
                QVERIFY2(qAbs(line.rect.center().x() - e.width / 2.0) < 0.5, qPrintable(line.text));
            else
                QCOMPARE(line.rect.left(), 0.0);
            shown += line.text;
        }
        // Not a letter lost, or, cut short, the caption's own beginning.
        const QString text = CaptionSetter::layoutText(name);
        if (fit.elided) {
            QVERIFY(shown.endsWith(ellipsis));
            shown.chop(1);
            QVERIFY2(text.startsWith(shown), qPrintable(shown));
        } else {
            QCOMPARE(shown, text);
        }
    }

    // A label too low for a single line of its font draws nothing rather than a cut line.
    void labelTooLowForALineDrawsNothing() {
        CanvasElementDesign e = label(QStringLiteral("lblInput1"));
        e.height = 100;
        const CaptionFit fit = CaptionSetter(e).set(QStringLiteral("Sensor")).fit();
        QVERIFY(fit.lines.empty());
        QVERIFY(!fit.elided);
    }
};

QTEST_MAIN(tst_CaptionSetter)
#include "tst_captionsetter.moc"
