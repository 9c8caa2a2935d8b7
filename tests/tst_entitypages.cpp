// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/TestSupport.h"

#include "pages/EntityPage.h"
#include "record/TemplateRecord.h"
#include "shell/TextBox.h"
#include "support/DiagramRecord.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <array>

namespace {

// What the tests expect of each entity page, written out here rather than taken from the
// page's own table, so a wrong table shows. The fields come from the record's field table,
// which tst_answersfile checks against the record's members one by one.
struct PageUnderTest {
    WindowName window;
    QString combo;
    // The stems are completed with a row number from 1 to 6, so "txtInputEntity" and row 2 give
    // "txtInputEntity2".
    QString entityStem;
    QString flowStem;
    // Object name of the button that checks the rows, stores them and moves on to `next`.
    QString forward;
    // Pointers to members of the record, indexed from 0 while rows count from 1: row 3 is
    // entities[2].
    std::array<QString TemplateRecord::*, 6> entities;
    QString TemplateRecord::*count;
    std::array<QString TemplateRecord::*, 6> flows;
    WindowName back;
    WindowName next;
};

const PageUnderTest inputPage{
    WindowName::frmQA2,
    QStringLiteral("Combo1"),
    QStringLiteral("txtInputEntity"),
    QStringLiteral("txtInputDataFlow"),
    QStringLiteral("cmdNext"),
    rowMembers(WindowName::frmQA2, FieldKind::Entity),
    &TemplateRecord::InputCount,
    rowMembers(WindowName::frmQA2, FieldKind::DataFlow),
    WindowName::frmQA1,
    WindowName::frmQA3,
};

const PageUnderTest outputPage{
    WindowName::frmQA3,
    QStringLiteral("Combo2"),
    QStringLiteral("txtOutputEntity"),
    QStringLiteral("txtOutputDataFlow"),
    QStringLiteral("cmdSubmit"),
    rowMembers(WindowName::frmQA3, FieldKind::Entity),
    &TemplateRecord::OutputCount,
    rowMembers(WindowName::frmQA3, FieldKind::DataFlow),
    WindowName::frmQA2,
    WindowName::frmDiagram,
};

// Any name other than "frmQA3" gives the input page, so the data rows must use just the two page
// names.
const PageUnderTest& pageNamed(const QString& name) {
    return name == QLatin1String("frmQA3") ? outputPage : inputPage;
}

// Every field holds a value of its own, so any write, missing or extra, shows.
void fillRecordWithSentinels() {
    TemplateRecord& r = TemplateRecord::current();
    // The three single names share one value, while the row fields below are numbered, so a value
    // stored in the wrong row shows as well.
    for (QString* field : {&r.SystemName, &r.MaintName, &r.InterfaceName})
        *field = QStringLiteral("stored");
    for (const PageUnderTest* page : {&inputPage, &outputPage}) {
        r.*page->count = QStringLiteral("5");
        // k is an index and the text carries the row: entities[0] holds "stored entity 1".
        for (int k = 0; k < 6; ++k) {
            r.*page->entities[k] = QStringLiteral("stored entity %1").arg(k + 1);
            r.*page->flows[k] = QStringLiteral("stored flow %1").arg(k + 1);
        }
    }
}

// A light handle for driving one page. It owns nothing: `known` refers to one of the two constants
// above, and `form` is usable only as long as the program keeps that window. Elements are looked
// up by name on each call.
struct Page {
    const PageUnderTest& known;
    Form* form;

    QComboBox* combo() const { return form->element<QComboBox>(known.combo); }
    TextBox* entity(int row) const {
        return form->element<TextBox>(known.entityStem + QString::number(row));
    }
    TextBox* flow(int row) const {
        return form->element<TextBox>(known.flowStem + QString::number(row));
    }
    // "e2" is the entity box of row 2, "f2" its data-flow box, "combo" the count list.
    QWidget* named(const QString& token) const {
        // Tested before the token is split, because "combo" has no row number. Otherwise "f2"
        // gives row 2 and, not starting with "e", the data-flow box.
        if (token == QLatin1String("combo"))
            return combo();
        const int row = token.mid(1).toInt();
        return token.startsWith(u'e') ? static_cast<QWidget*>(entity(row)) : flow(row);
    }
    QPushButton* button(const QString& name) const { return form->element<QPushButton>(name); }

    // A pick in the open list by keyboard, which runs the count list's click every time, the
    // item already shown included.
    void pick(int count) const {
        // `count` is from 1 to 6, one more than the item's index. A failed check in here marks the
        // test as failed but returns only from this function, not from the test that called it.
        QComboBox* list = combo();
        list->showPopup();
        QAbstractItemView* view = list->view();
        QVERIFY(view->isVisible());
        view->setCurrentIndex(list->model()->index(count - 1, 0));
        QTest::keyClick(view, Qt::Key_Return);
        QVERIFY(!view->isVisible());
    }

    // The blanks around the entity and the double blank in the flow are deliberate: they show
    // later that text is stored as typed, neither trimmed nor simplified. The rows must be open,
    // and their boxes empty for the texts to match.
    void typeRows(int rows) const {
        for (int row = 1; row <= rows; ++row) {
            QTest::keyClicks(entity(row), QStringLiteral(" Entity %1 ").arg(row));
            QTest::keyClicks(flow(row), QStringLiteral("Flow  %1").arg(row));
        }
    }
};

Page openPage(ProgramUnderTest& program, const QString& name) {
    const PageUnderTest& known = pageNamed(name);
    Form* form = program.forms().show(known.window);
    // Only warns, as QVERIFY returns without a value and so cannot be used in a function that
    // returns one.
    if (!QTest::qWaitForWindowActive(form))
        qWarning("the page did not become active");
    return Page{known, form};
}

// What a user can see of one box; the defaulted comparison covers all three members, so a change
// of text, state or colour counts as a difference.
struct BoxState {
    QString text;
    bool enabled;
    QColor back;
    bool operator==(const BoxState&) const = default;
};

struct PageState {
    int countIndex;
    std::vector<BoxState> boxes;
    bool operator==(const PageState&) const = default;
};

// Snapshot of the count list and all twelve boxes, closed rows included, in the fixed order
// entity, flow, row by row. Two snapshots compare equal only if nothing on the page has changed
// between them.
PageState stateOf(const Page& page) {
    PageState state{page.combo()->currentIndex(), {}};
    for (int row = 1; row <= 6; ++row) {
        for (TextBox* box : {page.entity(row), page.flow(row)})
            state.boxes.push_back({box->text(), box->isEnabled(), box->backColor()});
    }
    return state;
}

// Rows up to `open` are active and keep `kept` rows of what typeRows typed; the rest are
// closed: disabled, grey and empty.
void verifyRows(const Page& page, int open, int kept) {
    // With `open` 5 and `kept` 3, rows 1 to 3 hold their text, rows 4 and 5 are enabled but empty,
    // and row 6 is closed. `kept` may exceed `open`: with 2 and 6, only rows 1 and 2 show text.
    for (int row = 1; row <= 6; ++row) {
        for (TextBox* box : {page.entity(row), page.flow(row)}) {
            // Names the box in a failure message. It is a variable so that the characters outlive
            // the checks that use them.
            const QByteArray where = box->objectName().toUtf8();
            QVERIFY2(box->isEnabled() == (row <= open), where);
            QVERIFY2(box->backColor() == systemColor(row <= open ? SystemColor::WindowBackground
                                                                 : SystemColor::GrayText),
                     where);
            if (row > open || row > kept)
                QVERIFY2(box->text().isEmpty(), where);
        }
        if (row <= open && row <= kept) {
            QCOMPARE(page.entity(row)->text(), QStringLiteral(" Entity %1 ").arg(row));
            QCOMPARE(page.flow(row)->text(), QStringLiteral("Flow  %1").arg(row));
        }
    }
}

// Adds the same case once for each page, tagged for example "frmQA2: 3 open, half typed". The
// "page" column must exist before this is called.
void addPageRows(const char* what) {
    for (const char* page : {"frmQA2", "frmQA3"})
        QTest::newRow(qPrintable(QStringLiteral("%1: %2").arg(page, what))) << page;
}

} // namespace

// Both entity pages, from the same cases: the count list opens and closes rows, the forward
// command checks the open rows by their colour, stores every field and moves on.
class tst_EntityPages : public QObject {
    Q_OBJECT
private slots:
    void cleanup() {
        QCOMPARE(liveTopLevelWindows(), 0);
        resetTemplateRecord();
    }

    // Two pages times six counts make twelve rows.
    void everyCountOpensThatManyRows_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("count");
        for (const char* page : {"frmQA2", "frmQA3"}) {
            for (int count = 1; count <= 6; ++count)
                QTest::newRow(qPrintable(QStringLiteral("%1: %2").arg(page).arg(count)))
                    << page << count;
        }
    }
    void everyCountOpensThatManyRows() {
        QFETCH(QString, page);
        QFETCH(int, count);
        ProgramUnderTest program;
        const Page p = openPage(program, page);
        // A newly shown page has all six rows closed and the focus on the count list.
        verifyRows(p, 0, 0);
        QCOMPARE(QApplication::focusWidget(), p.combo());

        // Opens and fills all rows first, so that the empty boxes checked after the second pick
        // were emptied by closing and not simply never typed in.
        p.pick(6);
        p.typeRows(6);
        // Moves the focus away, so finding it on the first entity box afterwards shows that the
        // pick put it there.
        p.button(QStringLiteral("cmdHelp"))->setFocus();
        p.pick(count);

        verifyRows(p, count, 6);
        QCOMPARE(QApplication::focusWidget(), p.entity(1));
        QVERIFY(program.messageBoxes().isEmpty());
    }

    // Every count k, then every other count j, then k again: the rows beyond j show nothing
    // while closed and come back as typed, and the forward command stores only the open rows.
    void aCountThatGoesDownAndUpBringsTheRowsBack_data() {
        // All pairs of counts on both pages, 2 × 6 × 6 = 72 rows, with tags such as "frmQA2: 4, 2,
        // 4".
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("between");
        for (const char* page : {"frmQA2", "frmQA3"}) {
            for (int k = 1; k <= 6; ++k) {
                for (int j = 1; j <= 6; ++j)
                    QTest::newRow(
                        qPrintable(QStringLiteral("%1: %2, %3, %2").arg(page).arg(k).arg(j)))
                        << QString::fromLatin1(page) << k << j;
            }
        }
    }
    // For 4, 2, 4: four rows are typed, the pick of 2 leaves rows 1 and 2 and empties the others,
    // and the pick of 4 brings rows 3 and 4 back with their text. The last pick of 2 then shows
    // what is stored while typed rows are closed.
    void aCountThatGoesDownAndUpBringsTheRowsBack() {
        QFETCH(QString, page);
        QFETCH(int, first);
        QFETCH(int, between);
        ProgramUnderTest program;
        const Page p = openPage(program, page);
        p.pick(first);
        p.typeRows(first);
        p.pick(between);
        verifyRows(p, between, first);
        p.pick(first);
        verifyRows(p, first, first);
        // When the count in between is larger, it opens rows that were never typed, and the
        // forward command would refuse them; storing is checked only where every open row is
        // filled.
        if (between > first)
            return;
        p.pick(between);
        QTest::mouseClick(p.button(p.known.forward), Qt::LeftButton);
        QVERIFY(program.messageBoxes().isEmpty());
        const TemplateRecord& stored = TemplateRecord::current();
        QCOMPARE(stored.*p.known.count, QString::number(between));
        // Rows beyond the count must be stored empty although the page still remembers their text.
        for (int row = 1; row <= 6; ++row) {
            QCOMPARE(stored.*p.known.entities[row - 1],
                     row <= between ? QStringLiteral(" Entity %1 ").arg(row) : QString());
            QCOMPARE(stored.*p.known.flows[row - 1],
                     row <= between ? QStringLiteral("Flow  %1").arg(row) : QString());
        }
        program.forms().unloadAll();
    }

    void theSameCountAgainOnlyMovesTheFocus_data() {
        QTest::addColumn<QString>("page");
        addPageRows("3 typed, then 3 picked");
    }
    // Picks a count that is already shown and expects the rows, their texts and their colours to
    // stay, with only the focus going to the first entity box.
    void theSameCountAgainOnlyMovesTheFocus() {
        QFETCH(QString, page);
        ProgramUnderTest program;
        const Page p = openPage(program, page);
        // The first pick types the digit on the closed list.
        QTest::keyClick(p.combo(), '3');
        verifyRows(p, 3, 0);
        p.typeRows(3);
        // Puts the focus away from the first entity box, where the pick has to bring it.
        p.flow(2)->setFocus();
        const PageState before = stateOf(p);

        p.pick(3);

        QVERIFY(stateOf(p) == before);
        QCOMPARE(QApplication::focusWidget(), p.entity(1));
        // Enter in the open list picks; it does not reach the default button.
        QVERIFY(program.messageBoxes().isEmpty());
        QVERIFY(p.form->isVisible());
    }

    void forwardRefusesAndChangesNothing_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("count");
        // Tokens as read by Page::named(). A plain token leaves its box untouched, and one with a
        // leading "~" gets white space typed into it.
        QTest::addColumn<QStringList>("empty");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        const QString noCount = QStringLiteral("You must select number of entity(s) !");
        const QString fill = QStringLiteral("You must fill the text box(s) !");
        struct Case {
            const char* name;
            int count;
            QStringList empty;
            QString message;
            const char* focus;
        };
        // `focus` is the first box found empty, going row by row with the entity before the flow.
        // That is why "e3" and "f2" together expect "f2".
        const Case cases[] = {
            {"no count picked", 0, {}, noCount, "combo"},
            {"1 open, both empty", 1, {"e1", "f1"}, fill, "e1"},
            {"3 open, row 2 empty", 3, {"e2", "f2"}, fill, "e2"},
            {"3 open, only f1 empty", 3, {"f1"}, fill, "f1"},
            {"3 open, f2 before e3", 3, {"e3", "f2"}, fill, "f2"},
            {"6 open, only f6 empty", 6, {"f6"}, fill, "f6"},
            // A box of white space alone is as empty as one left alone.
            {"2 open, e2 blanks", 2, {"~e2"}, fill, "e2"},
            {"4 open, f3 a no-break space", 4, {"~f3"}, fill, "f3"},
        };
        for (const char* page : {"frmQA2", "frmQA3"}) {
            for (const Case& c : cases)
                QTest::newRow(qPrintable(QStringLiteral("%1: %2").arg(page, c.name)))
                    << page << c.count << c.empty << c.message << c.focus;
        }
    }
    // Opens the rows, fills all but the listed boxes and clicks forward. The refusal must show one
    // message, move the focus to the offending element and leave the page and the record as they
    // were.
    void forwardRefusesAndChangesNothing() {
        QFETCH(QString, page);
        QFETCH(int, count);
        QFETCH(QStringList, empty);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        // The record starts out full of known values, so a refused command that stores or clears
        // anything is noticed; against an empty record a clearing would go unseen.
        fillRecordWithSentinels();
        const TemplateRecord record = TemplateRecord::current();

        ProgramUnderTest program;
        const Page p = openPage(program, page);
        if (count > 0)
            p.pick(count);
        // For a count of 0 this loop does nothing, which leaves the page as it opened.
        for (int row = 1; row <= count; ++row) {
            for (const QString& token :
                 {QStringLiteral("e%1").arg(row), QStringLiteral("f%1").arg(row)}) {
                // Must come first: for "~e2" the list does not contain "e2" itself, so the branch
                // below would type an "x" and fill the box.
                if (empty.contains(u'~' + token))
                    QTest::keyClicks(p.named(token), QStringLiteral(" \u00a0 "));
                else if (!empty.contains(token))
                    QTest::keyClicks(p.named(token), QStringLiteral("x"));
            }
        }
        // Set before the snapshot and away from every expected target, so the later focus check
        // proves a real move.
        p.button(QStringLiteral("cmdHelp"))->setFocus();
        const PageState before = stateOf(p);

        QTest::mouseClick(p.button(p.known.forward), Qt::LeftButton);

        QCOMPARE(program.messageBoxes().size(), 1);
        QCOMPARE(program.messageBoxes().first().prompt, message);
        QCOMPARE(program.messageBoxes().first().title, QStringLiteral("Tessaline"));
        QCOMPARE(program.messageBoxes().first().buttons, MessageButtons::Ok);
        QCOMPARE(program.messageBoxes().first().icon, MessageIcon::Information);
        QCOMPARE(QApplication::focusWidget(), p.named(focus));
        QVERIFY(TemplateRecord::current() == record);
        QVERIFY(stateOf(p) == before);
        QVERIFY(p.form->isVisible());
        // A refusal must not even load the following window, let alone show it.
        QVERIFY(!program.forms().isLoaded(p.known.next));
    }

    void forwardStoresEveryFieldAndMovesOn_data() {
        QTest::addColumn<QString>("page");
        // A count other than 0 means a first pass that types and stores that many rows before the
        // page is opened again with `count`.
        QTest::addColumn<int>("earlier");
        QTest::addColumn<int>("count");
        for (const char* page : {"frmQA2", "frmQA3"}) {
            QTest::newRow(qPrintable(QStringLiteral("%1: 2").arg(page))) << page << 0 << 2;
            QTest::newRow(qPrintable(QStringLiteral("%1: 6").arg(page))) << page << 0 << 6;
            QTest::newRow(qPrintable(QStringLiteral("%1: 5, then 2").arg(page))) << page << 5 << 2;
        }
    }
    // Stores over a full record, either directly or after an earlier and larger count, and
    // compares the whole record instead of single fields.
    void forwardStoresEveryFieldAndMovesOn() {
        QFETCH(QString, page);
        QFETCH(int, earlier);
        QFETCH(int, count);
        // With old values in all six rows, storing 2 rows has to empty rows 3 to 6 as well;
        // anything left over from the sentinels fails the comparison.
        fillRecordWithSentinels();
        ProgramUnderTest program;
        const Page p = openPage(program, page);
        if (earlier > 0) {
            p.pick(earlier);
            p.typeRows(earlier);
            QTest::mouseClick(p.button(p.known.forward), Qt::LeftButton);
            QCOMPARE(TemplateRecord::current().*p.known.count, QString::number(earlier));
            program.forms().show(p.known.window);
            // Nothing is typed this time: after 5 rows and then a pick of 2, the first two rows
            // still hold their text, and the stored rows 3 to 5 must become empty.
            p.pick(count);
        } else {
            p.pick(count);
            p.typeRows(count);
        }
        const PageState before = stateOf(p);
        // Starts from the record as it is and changes only this page's fields, so the names and
        // the other page's rows are expected to stay untouched.
        TemplateRecord expected = TemplateRecord::current();
        expected.*p.known.count = QString::number(count);
        for (int row = 1; row <= 6; ++row) {
            expected.*p.known.entities[row - 1] =
                row <= count ? QStringLiteral(" Entity %1 ").arg(row) : QString();
            expected.*p.known.flows[row - 1] =
                row <= count ? QStringLiteral("Flow  %1").arg(row) : QString();
        }

        QTest::mouseClick(p.button(p.known.forward), Qt::LeftButton);

        QVERIFY(program.messageBoxes().isEmpty());
        QVERIFY(TemplateRecord::current() == expected);
        QVERIFY(!p.form->isVisible());
        // The page is hidden but stays loaded, which is what lets the same form come back with its
        // state below.
        QVERIFY(program.forms().isLoaded(p.known.window));
        QVERIFY(program.forms().isVisible(p.known.next));

        // Hidden and shown again, the page is exactly as it was left.
        QCOMPARE(program.forms().show(p.known.window), p.form);
        QVERIFY(stateOf(p) == before);
    }

    void backKeepsEverything_data() {
        QTest::addColumn<QString>("page");
        addPageRows("3 open, half typed");
    }
    // Leaves the page by Back with row 3 only half filled. Unlike forward, Back does not complain
    // about the empty box and stores nothing, yet the page keeps what was typed.
    void backKeepsEverything() {
        QFETCH(QString, page);
        ProgramUnderTest program;
        const Page p = openPage(program, page);
        p.pick(3);
        p.typeRows(2);
        QTest::keyClicks(p.entity(3), QStringLiteral("only the name"));
        const PageState before = stateOf(p);

        QTest::mouseClick(p.button(QStringLiteral("cmdBack")), Qt::LeftButton);

        QVERIFY(!p.form->isVisible());
        QVERIFY(program.forms().isVisible(p.known.back));
        QVERIFY(program.messageBoxes().isEmpty());
        // Equal to a default record: the three open rows and even the count have stayed on the
        // page.
        QVERIFY(TemplateRecord::current() == TemplateRecord{});
        QCOMPARE(program.forms().show(p.known.window), p.form);
        QVERIFY(stateOf(p) == before);
        QCOMPARE(p.combo()->currentText(), QStringLiteral("3"));
    }

    void handlersBelongToTheirOwnElements_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("own");
        // An element that exists on neither or only on the other page; looking it up here has to
        // give null.
        QTest::addColumn<QString>("foreign");
        QTest::newRow("frmQA2") << "frmQA2"
                                << "cmdNext"
                                << "cmdSubmit";
        QTest::newRow("frmQA3") << "frmQA3"
                                << "cmdSubmit"
                                << "Combo1";
    }
    void handlersBelongToTheirOwnElements() {
        QFETCH(QString, page);
        QFETCH(QString, own);
        QFETCH(QString, foreign);
        ProgramUnderTest program;
        // The Page handle is a temporary and ends with this statement, but the form it points to
        // stays with the program.
        auto* form = qobject_cast<EntityPage*>(openPage(program, page).form);
        QVERIFY(form);
        QVERIFY(!form->element(foreign));
        QVERIFY(program.messageBoxes().isEmpty());
        auto* button = form->element<QPushButton>(own);
        QVERIFY(button);
        button->click();
        // No count has been picked, so a working handler answers the click with exactly one
        // message; none would mean that the button is not connected.
        QCOMPARE(program.messageBoxes().size(), 1);
    }

    // Loads the diagram before its answers exist, then submits the output page, and expects a new
    // diagram window in place of the old one.
    void submitRebuildsADiagramThatIsStillLoaded() {
        ProgramUnderTest program;
        // A QPointer turns null when its form is destroyed, which makes the end of the old diagram
        // visible further down.
        QPointer<Form> shown = program.forms().show(WindowName::frmDiagram);
        const Page p = openPage(program, QStringLiteral("frmQA3"));
        p.pick(1);

        // A refused submit leaves the diagram alone.
        QTest::mouseClick(p.button(QStringLiteral("cmdSubmit")), Qt::LeftButton);
        QCOMPARE(program.forms().window(WindowName::frmDiagram), shown.data());

        p.typeRows(1);
        QTest::mouseClick(p.button(QStringLiteral("cmdSubmit")), Qt::LeftButton);
        Form* rebuilt = program.forms().window(WindowName::frmDiagram);
        QVERIFY(rebuilt);
        // Right after the click both windows exist: the new one is registered and shown, while the
        // old one is destroyed only once pending events have been handled.
        QVERIFY(shown);
        QVERIFY(rebuilt != shown.data());
        QVERIFY(rebuilt->isVisible());
        // Lets the pending deletion happen, after which the old diagram must be gone.
        ProgramUnderTest::settle();
        QVERIFY(!shown);
        // Replacing a window must not count as closing the last one and end the program.
        QVERIFY(!program.ended());
    }
};

// Runs the cases of both pages in one program; the shared record is reset between them by
// cleanup().
QTEST_MAIN(tst_EntityPages)
#include "tst_entitypages.moc"
