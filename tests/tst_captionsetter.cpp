// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

// The caption setter alone, on the drawing's own labels and without any widget: each name is
// set by the first attempt that holds it (as designed, smaller, a word broken, narrower) or
// ends in an ellipsis, and whatever is set lies inside its label, centred by its ink or at the
// label's left, with not a letter lost; a word breaks only when not even the floor size holds
// it, and then with a hyphen where its script takes one.

#include "support/TestSupport.h"

#include "diagram/CaptionSetter.h"
#include "diagram/DiagramCanvasData.h"
#include "shell/Twips.h"

#include <QFontMetricsF>
#include <QTest>
#include <QTextBoundaryFinder>

#include <algorithm>

namespace {

// Which step of setting a caption holds it.
enum class Outcome {
    Nothing,    // no line is drawn
    AsDesigned, // the designed size, broken between words only
    Smaller,    // a smaller size, letters of their own width, words whole
    WordBroken, // a word too wide for the label even at the floor, broken between two letters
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

// Whether a line ends inside a word: where the text allows no line break.
bool endsInsideAWord(const QString& text, int end) {
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    breaks.setPosition(end);
    return end < text.size() && !breaks.isAtBoundary();
}

// The lines of a caption set that end inside a word.
std::vector<const CaptionLine*> brokenLines(const CaptionFit& fit, const QString& text) {
    std::vector<const CaptionLine*> broken;
    int end = 0;
    for (const CaptionLine& line : fit.lines) {
        end += int(line.text.size());
        if (&line != &fit.lines.back() && endsInsideAWord(text, end))
            broken.push_back(&line);
    }
    return broken;
}

// The width of the widest word of a text set at the floor size.
qreal widestWordAtTheFloor(const CanvasElementDesign& e, const QString& text) {
    const QFontMetricsF metrics(CaptionSetter::font(*e.font, CaptionSetter::minimumPoints));
    qreal widest = 0;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        widest = std::max(widest, metrics.horizontalAdvance(word));
    return widest;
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
        QTest::newRow("word wider than an entity")    << "lblInput1"          << QString::fromUtf16(u"\u00dcberweisungsformular") << Outcome::Smaller << 1;
        QTest::newRow("long word after a short one")  << "lblInput1"          << "Wetterstation Sued"                   << Outcome::Smaller    << 2;
        QTest::newRow("Greek long word")              << "lblOutput3"         << QString::fromUtf16(u"\u0397\u03bb\u03b5\u03ba\u03c4\u03c1\u03bf\u03bc\u03b7\u03c7\u03b1\u03bd\u03bf\u03bb\u03cc\u03b3\u03bf\u03c2") << Outcome::Smaller << 1;
        QTest::newRow("three wide words")             << "lblInput1"          << "Mmmmmm Mmmmmm Mmmmmm"                 << Outcome::Smaller    << 3;
        QTest::newRow("entity at its limit")          << "lblOutput6"         << "WWWWWWWWWWWWWWWWWWWW"                 << Outcome::WordBroken << 3;
        QTest::newRow("CJK breaks without a hyphen")  << "lblInput1"          << QString::fromUtf16(u"\u5728\u5eab\u7ba1\u7406\u30b7\u30b9\u30c6\u30e0\u306e\u81ea\u52d5\u767a\u6ce8\u51e6\u7406\u88c5\u7f6e\u4e00\u5f0f") << Outcome::Smaller << 3;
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
        QTest::newRow("word wider than the interface") << "lblUserInterface"  << "Telecommunications Desk"              << Outcome::Smaller    << 2;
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
        const QString text = CaptionSetter::layoutText(name);
        const std::vector<const CaptionLine*> broken = brokenLines(fit, text);
        const QRectF room = CaptionSetter::innerRoom(e);
        if (outcome != Outcome::Ellipsis) {
            // A word breaks only where not even the floor size keeps it whole, and then with a
            // hyphen (this table's broken words are Latin).
            QCOMPARE(!broken.empty(), outcome == Outcome::WordBroken);
            if (!broken.empty())
                QVERIFY(widestWordAtTheFloor(e, text) > room.width());
            for (const CaptionLine* line : broken)
                QVERIFY2(line->hyphen, qPrintable(line->text));
        }
        // Nowhere else a hyphen: not where words or CJK characters break as they may.
        for (const CaptionLine& line : fit.lines) {
            if (std::find(broken.begin(), broken.end(), &line) == broken.end())
                QVERIFY2(!line.hyphen, qPrintable(line.text));
        }
        switch (outcome) {
        case Outcome::Nothing:
            break;
        case Outcome::AsDesigned:
            QCOMPARE(fit.points, designed);
            QCOMPARE(fit.widthScale, 1.0);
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
        case Outcome::WordBroken:
            // At the largest size that holds it broken, in letters of their own width.
            QVERIFY(fit.points >= CaptionSetter::minimumPoints);
            QCOMPARE(fit.widthScale, 1.0);
            if (fit.points < designed)
                QVERIFY(setDesignedAt(e, fit.points + CaptionSetter::pointStep, name).points <
                        fit.points + CaptionSetter::pointStep);
            break;
        case Outcome::Ellipsis:
            QCOMPARE(fit.points, CaptionSetter::minimumPoints);
            QCOMPARE(fit.widthScale, CaptionSetter::narrowestPercent / 100.0);
            break;
        }

        // Every line lies inside the label, clear of its side borders; a centred name stands
        // in the middle of its room.
        const qreal border = e.border ? Twips::perInch / Twips::designDpi() : 0;
        const QRectF inside = QRectF(0, 0, e.width, e.height).adjusted(border, 0, -border, 0);
        QString shown;
        for (const CaptionLine& line : fit.lines) {
            QVERIFY2(inside.contains(line.rect), qPrintable(line.text));
            if (e.align != TextAlign::Center)
                QCOMPARE(line.rect.left(), 0.0);
            shown += line.text;
        }
        if (e.align == TextAlign::Center && !fit.lines.empty()) {
            const qreal top = fit.lines.front().rect.top();
            const qreal bottom = fit.lines.back().rect.bottom();
            // The lines' boxes, which hold the letters' ink with a little over and under,
            // stand within a pixel of the middle, or as near it as the label lets them.
            const qreal pixel = Twips::perInch / Twips::designDpi();
            const qreal offCentre = std::abs((top + bottom) / 2 - room.center().y());
            QVERIFY2(offCentre <= 3 * pixel || top == 0 || bottom == e.height,
                     qPrintable(QString::number(offCentre)));
        }
        // Not a letter lost, or, cut short, the caption's own beginning.
        if (fit.elided) {
            QVERIFY(shown.endsWith(ellipsis));
            shown.chop(1);
            QVERIFY2(text.startsWith(shown), qPrintable(shown));
        } else {
            QCOMPARE(shown, text);
        }
    }

    // A drawing sets the captions of a group once each: a caption held within the bound that
    // the group's other captions set, then set at the group's size, is drawn exactly as the
    // caption set at that size alone, and asks of the group the size that holds it.
    void heldCaptionIsSetAsAtItsGroupsSize_data() {
        QTest::addColumn<QString>("element");
        QTest::addColumn<QString>("name");
        QTest::addColumn<qreal>("withinPoints"); // 0: no bound
        QTest::addColumn<qreal>("withinScale");
        QTest::addColumn<qreal>("groupPoints"); // 0: the group takes no size
        QTest::addColumn<qreal>("groupScale");
        // clang-format off
        QTest::newRow("own size, no bound")           << "lblInputDataFlow3" << "Orders"                << 0.0   << 1.0 << 0.0  << 1.0;
        QTest::newRow("own size is the group's")      << "lblInputDataFlow3" << "Orders"                << 0.0   << 1.0 << 6.75 << 1.0;
        QTest::newRow("group smaller and narrower")   << "lblInputDataFlow3" << "Orders"                << 0.0   << 1.0 << 6.0  << 0.9;
        QTest::newRow("held within, smaller")         << "lblInputDataFlow3" << "Orders and Payments"   << 6.5   << 1.0 << 6.5  << 1.0;
        QTest::newRow("held within, narrower")        << "lblInputDataFlow3" << "Customer Orders Feeds" << 6.25  << 1.0 << 6.0  << 0.9;
        QTest::newRow("held at the bound")            << "lblInputDataFlow3" << "Orders"                << 6.25  << 1.0 << 6.0  << 1.0;
        QTest::newRow("nothing within holds it")      << "lblInputDataFlow3" << "WWWWWWWWWWWWWWWWWWWW"  << 6.25  << 1.0 << 6.0  << 0.8;
        QTest::newRow("broken word within a bound")   << "lblOutput6"        << "WWWWWWWWWWWWWWWWWWWW"  << 10.0  << 1.0 << 8.0  << 1.0;
        QTest::newRow("entity under a smaller group") << "lblInput1"         << "Sensor"                << 14.25 << 1.0 << 12.0 << 1.0;
        QTest::newRow("two lines, bound below")       << "lblInput1"         << "Wetterstation Sued"    << 12.0  << 1.0 << 9.0  << 1.0;
        QTest::newRow("empty")                        << "lblInput1"         << ""                      << 12.0  << 1.0 << 12.0 << 1.0;
        // clang-format on
    }
    void heldCaptionIsSetAsAtItsGroupsSize() {
        QFETCH(QString, element);
        QFETCH(QString, name);
        QFETCH(qreal, withinPoints);
        QFETCH(qreal, withinScale);
        QFETCH(qreal, groupPoints);
        QFETCH(qreal, groupScale);
        const std::optional<CaptionSize> within =
            withinPoints > 0 ? std::optional(CaptionSize{withinPoints, withinScale}) : std::nullopt;
        const std::optional<CaptionSize> group =
            groupPoints > 0 ? std::optional(CaptionSize{groupPoints, groupScale}) : std::nullopt;
        const CaptionSetter setter(label(element));

        CaptionSetter::Held held = setter.hold(name, within);
        // The size it asks for is the one that holds it when that lies below the bound.
        const std::optional<CaptionSize> holding = setter.holdingSize(name);
        if (holding && (!within || *holding < *within)) {
            QVERIFY(held.size().has_value());
            QCOMPARE(held.size()->points, holding->points);
            QCOMPARE(held.size()->widthScale, holding->widthScale);
        } else if (held.size()) {
            QVERIFY(within.has_value());
            QVERIFY(!(*held.size() < *within) && !(*within < *held.size()));
        }

        const CaptionFit expected = setter.set(name, group).fit();
        const CaptionFit fit = setter.set(std::move(held), group).fit();
        QCOMPARE(fit.points, expected.points);
        QCOMPARE(fit.widthScale, expected.widthScale);
        QCOMPARE(fit.elided, expected.elided);
        QCOMPARE(fit.lines.size(), expected.lines.size());
        for (size_t i = 0; i < fit.lines.size(); ++i) {
            QCOMPARE(fit.lines[i].text, expected.lines[i].text);
            QCOMPARE(fit.lines[i].rect, expected.lines[i].rect);
            QCOMPARE(fit.lines[i].hyphen, expected.lines[i].hyphen);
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
