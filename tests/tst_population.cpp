// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/DiagramRecord.h"
#include "support/TestSupport.h"

#include "diagram/DiagramCanvas.h"
#include "diagram/DiagramWindow.h"

#include <QTest>

using Slots = QList<int>;

namespace {

// The word as it occurs inside the label names, for example lblInput3 or lblOutputDataFlow3.
QString side(bool input) {
    return input ? QStringLiteral("Input") : QStringLiteral("Output");
}

// Names the line segments that belong to one slot. Slot 3 has three, L3a to L3c; the other slots
// have five, such as LineOut1a to LineOut1e on the output side. The totals in
// sidesAreIndependent_data rest on this difference.
QStringList segmentsOf(bool input, int slot) {
    const QString stem = input ? QStringLiteral("L") : QStringLiteral("LineOut");
    QStringList names;
    for (QChar letter : QStringView(slot == 3 ? u"abc" : u"abcde"))
        names << stem + QString::number(slot) + letter;
    return names;
}

// Checks one side of a populated canvas: the listed slots are shown from the top with entity
// 1, 2, ... and every other slot element is hidden and empty.
void verifySide(const DiagramCanvasModel& model, bool input, const Slots& shown) {
    for (int slot = 1; slot <= 6; ++slot) {
        const QString box = QStringLiteral("lbl%1%2").arg(side(input)).arg(slot);
        const QString flow = QStringLiteral("lbl%1DataFlow%2").arg(side(input)).arg(slot);
        // Turns the slot into the number of the entity it holds. indexOf gives -1 for an unlisted
        // slot, so j becomes 0 and means hidden. With slots 2, 3, 4 shown, slot 2 holds entity 1,
        // slot 4 holds entity 3 and slot 5 gives 0.
        const int j = shown.indexOf(slot) + 1;
        // A failed comparison leaves only this helper. The caller carries on with its next check,
        // but the test is already marked as failed.
        QCOMPARE(model.isVisible(box), j > 0);
        QCOMPARE(model.isVisible(flow), j > 0);
        // The record field is looked up only for a shown slot, so the number passed is never 0.
        // The expected text is read at this moment, so the record must still hold what the diagram
        // was filled from.
        QCOMPARE(model.caption(box), j > 0 ? *entityField(input, j) : QString());
        QCOMPARE(model.caption(flow), j > 0 ? *dataFlowField(input, j) : QString());
        for (const QString& segment : segmentsOf(input, slot))
            QVERIFY2(model.isVisible(segment) == (j > 0), qPrintable(segment));
    }
}

// Counts over the whole model by name pattern, and so also finds a visible slot element that
// segmentsOf does not list.
int visibleSlotElements(const DiagramCanvasModel& model) {
    int count = 0;
    for (int i = 0; i < model.count(); ++i) {
        const QString& name = model.design(i).name;
        // The two lbl prefixes cover the boxes and their data flow labels alike. Input lines have
        // only the short stem L, so the length of three, as in L1a, keeps longer names that start
        // with L from being counted.
        const bool slotElement = name.startsWith(QLatin1String("lblInput")) ||
                                 name.startsWith(QLatin1String("lblOutput")) ||
                                 name.startsWith(QLatin1String("LineOut")) ||
                                 (name.startsWith(QLatin1Char('L')) && name.size() == 3);
        if (slotElement && model.isVisible(i))
            ++count;
    }
    return count;
}

} // namespace

// initialize turns the record into the diagram: the three names, and on each side the slots that
// the count text picks, filled from the top with the entities in order.
class tst_Population : public QObject {
    Q_OBJECT
private slots:
    // The tests write to the one current record, so it is reset after each row to keep a row's
    // texts out of the next.
    void cleanup() {
        QCOMPARE(liveTopLevelWindows(), 0);
        resetTemplateRecord();
    }

    // Slots fill from the middle outwards: 3 first, then 4, 2, 5, 1 and 6. Within the chosen set
    // the entities still run from top to bottom, so adding a third entity moves the first from
    // slot 3 to slot 2.
    void countTextPicksTheSlots_data() {
        QTest::addColumn<bool>("input");
        QTest::addColumn<QString>("count");
        QTest::addColumn<Slots>("shown");
        // Both sides follow the same rule, so each count is run once per side, with the side in
        // the row's name.
        for (bool input : {true, false}) {
            const QByteArray s = input ? "input" : "output";
            QTest::newRow(s + " \"1\"") << input << "1" << Slots{3};
            QTest::newRow(s + " \"2\"") << input << "2" << Slots{3, 4};
            QTest::newRow(s + " \"3\"") << input << "3" << Slots{2, 3, 4};
            QTest::newRow(s + " \"4\"") << input << "4" << Slots{2, 3, 4, 5};
            QTest::newRow(s + " \"5\"") << input << "5" << Slots{1, 2, 3, 4, 5};
            QTest::newRow(s + " \"6\"") << input << "6" << Slots{1, 2, 3, 4, 5, 6};
            // The comparison is exact: a blank before the digit is another text.
            QTest::newRow(s + " \" 1\"") << input << " 1" << Slots{1, 2, 3, 4, 5, 6};
            // A text that equals none of the counts shows all six slots, not none.
            QTest::newRow(s + " empty") << input << "" << Slots{1, 2, 3, 4, 5, 6};
        }
    }
    void countTextPicksTheSlots() {
        QFETCH(bool, input);
        QFETCH(QString, count);
        QFETCH(Slots, shown);
        // The other side holds "1", so a side that reads the wrong count shows itself.
        fillTemplate(input ? count : QStringLiteral("1"), input ? QStringLiteral("1") : count);
        ProgramUnderTest program;
        // Asking for the window before it is shown must give null: the lookup does not create it.
        // The record is filled first because the diagram takes its texts from it when shown.
        auto* diagram = program.forms().window<DiagramWindow>(WindowName::frmDiagram);
        QVERIFY(!diagram);
        diagram = qobject_cast<DiagramWindow*>(program.forms().show(WindowName::frmDiagram));
        QVERIFY(diagram);
        const DiagramCanvasModel& model = diagram->canvas().model();
        verifySide(model, input, shown);
        // The side not under test has the count "1", which shows slot 3 alone.
        verifySide(model, !input, Slots{3});
        QCOMPARE(model.caption(QStringLiteral("lblUserInterface")),
                 QStringLiteral("Operator Desk"));
        QCOMPARE(model.caption(QStringLiteral("lblSystemName")), QStringLiteral("Plant Control"));
        QCOMPARE(model.caption(QStringLiteral("lblMaint")), QStringLiteral("Self Test"));
        program.forms().unloadAll();
    }

    // The expected totals follow from the slot sizes. Slot 3 has two labels and three lines, 5 in
    // all; each other slot has two labels and five lines, 7 in all. Slots 3 and 4 give 12, slots 1
    // to 5 give 5 + 4 * 7 = 33, and all six give 40.
    void sidesAreIndependent_data() {
        QTest::addColumn<QString>("inputCount");
        QTest::addColumn<QString>("outputCount");
        QTest::addColumn<Slots>("inputShown");
        QTest::addColumn<Slots>("outputShown");
        QTest::addColumn<int>("visibleSlotElements");
        QTest::newRow("1 and 6") << "1"
                                 << "6" << Slots{3} << Slots{1, 2, 3, 4, 5, 6} << 5 + 40;
        QTest::newRow("6 and 1") << "6"
                                 << "1" << Slots{1, 2, 3, 4, 5, 6} << Slots{3} << 40 + 5;
        QTest::newRow("2 and 5") << "2"
                                 << "5" << Slots{3, 4} << Slots{1, 2, 3, 4, 5} << 12 + 33;
        QTest::newRow("4 and 3") << "4"
                                 << "3" << Slots{2, 3, 4, 5} << Slots{2, 3, 4} << 26 + 19;
        QTest::newRow("6 and 6") << "6"
                                 << "6" << Slots{1, 2, 3, 4, 5, 6} << Slots{1, 2, 3, 4, 5, 6} << 80;
    }
    // Uses different counts on the two sides in most rows, so mixing them up changes both the
    // slots and the total.
    void sidesAreIndependent() {
        QFETCH(QString, inputCount);
        QFETCH(QString, outputCount);
        QFETCH(Slots, inputShown);
        QFETCH(Slots, outputShown);
        QFETCH(int, visibleSlotElements);
        fillTemplate(inputCount, outputCount);
        ProgramUnderTest program;
        auto* diagram = qobject_cast<DiagramWindow*>(program.forms().show(WindowName::frmDiagram));
        const DiagramCanvasModel& model = diagram->canvas().model();
        verifySide(model, true, inputShown);
        verifySide(model, false, outputShown);
        // The leading :: is needed because the fetched variable has the same name as the function
        // and hides it.
        QCOMPARE(::visibleSlotElements(model), visibleSlotElements);
        program.forms().unloadAll();
    }

    void recordTextsAreCopiedAsTheyAre() {
        // Blanks, an empty name and markup arrive in the captions untouched.
        fillTemplate(QStringLiteral("2"), QStringLiteral("1"));
        // Set after fillTemplate so that its sample texts do not replace them.
        TemplateRecord::current().SystemName = QStringLiteral("  padded  ");
        TemplateRecord::current().InputEntity1 = QString();
        TemplateRecord::current().InputDataFlow2 = QStringLiteral("<b>x</b> & y");
        // Has to be a copy: a reference would compare the record with itself at the end and could
        // not fail.
        const TemplateRecord before = TemplateRecord::current();
        ProgramUnderTest program;
        auto* diagram = qobject_cast<DiagramWindow*>(program.forms().show(WindowName::frmDiagram));
        const DiagramCanvasModel& model = diagram->canvas().model();
        QCOMPARE(model.caption(QStringLiteral("lblSystemName")), QStringLiteral("  padded  "));
        // With the count "2", entity 1 goes to slot 3 and entity 2 to slot 4. The empty first name
        // is therefore expected in lblInput3, which stays visible because the count decides that,
        // not the text. The markup is expected in lblInputDataFlow4.
        QVERIFY(model.isVisible(QStringLiteral("lblInput3")));
        QCOMPARE(model.caption(QStringLiteral("lblInput3")), QString());
        QCOMPARE(model.caption(QStringLiteral("lblInputDataFlow4")),
                 QStringLiteral("<b>x</b> & y"));
        // Reading the record changes nothing in it.
        QCOMPARE(TemplateRecord::current(), before);
        program.forms().unloadAll();
    }
};

QTEST_MAIN(tst_Population)
#include "tst_population.moc"
