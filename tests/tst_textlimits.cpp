// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/TestSupport.h"

#include "record/TemplateRecord.h"
#include "shell/TextBox.h"

#include <QAbstractItemView>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QPushButton>
#include <QTest>

namespace {

// Fills text boxes up to and past their limits by typing and pasting, then checks the text left in
// the box and, in the typing tests, the value stored in the record. The table below describes each
// box, and most tests take a row's index into it. openBox() has to come first, as it shows the
// page and makes the box usable; store() then fills the remaining boxes and presses the forward
// button. Limits count characters, so a box that ends in an emoji may hold one UTF-16 unit more
// than its limit.
const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80"); // one character, two UTF-16 units

struct BoxUnderTest {
    WindowName window;
    QString box;
    int limit;
    // A pointer to member, so one test body can read the right field for any row, as in
    // TemplateRecord::current().*b.field.
    QString TemplateRecord::*field;
    QStringList others; // boxes that must be filled for the forward command to store
    QString forward;
};

// The order matters: the undo test uses entry 0, and the paste test uses 0, 3 and 6, which are one
// box from each of the three pages. A new entry belongs at the end, or those indices must be
// changed.
const BoxUnderTest boxes[] = {
    {WindowName::frmQA1,
     QStringLiteral("txtSystemName"),
     40,
     &TemplateRecord::SystemName,
     {QStringLiteral("txtInterfaceName"), QStringLiteral("txtMaintName")},
     QStringLiteral("cmdNext")},
    {WindowName::frmQA1,
     QStringLiteral("txtInterfaceName"),
     25,
     &TemplateRecord::InterfaceName,
     {QStringLiteral("txtSystemName"), QStringLiteral("txtMaintName")},
     QStringLiteral("cmdNext")},
    {WindowName::frmQA1,
     QStringLiteral("txtMaintName"),
     25,
     &TemplateRecord::MaintName,
     {QStringLiteral("txtSystemName"), QStringLiteral("txtInterfaceName")},
     QStringLiteral("cmdNext")},
    {WindowName::frmQA2,
     QStringLiteral("txtInputEntity1"),
     20,
     &TemplateRecord::InputEntity1,
     {QStringLiteral("txtInputDataFlow1")},
     QStringLiteral("cmdNext")},
    {WindowName::frmQA2,
     QStringLiteral("txtInputDataFlow1"),
     20,
     &TemplateRecord::InputDataFlow1,
     {QStringLiteral("txtInputEntity1")},
     QStringLiteral("cmdNext")},
    {WindowName::frmQA3,
     QStringLiteral("txtOutputEntity1"),
     20,
     &TemplateRecord::OutputEntity1,
     {QStringLiteral("txtOutputDataFlow1")},
     QStringLiteral("cmdSubmit")},
    {WindowName::frmQA3,
     QStringLiteral("txtOutputDataFlow1"),
     20,
     &TemplateRecord::OutputDataFlow1,
     {QStringLiteral("txtOutputEntity1")},
     QStringLiteral("cmdSubmit")},
};

void addBoxRows() {
    // The rows carry an index into the table. The column is an int, so the size_t counter has to
    // be cast when it is streamed.
    QTest::addColumn<int>("which");
    for (size_t i = 0; i < std::size(boxes); ++i)
        QTest::newRow(qPrintable(
            QStringLiteral("%1 %2").arg(windowObjectName(boxes[i].window), boxes[i].box)))
            << int(i);
}

// Shows the page of the box and, on an entity page, opens row 1 through the count list.
TextBox* openBox(ProgramUnderTest& program, const BoxUnderTest& b) {
    Form* page = program.forms().show(b.window);
    // The system page has no list, so this step is skipped there. On an entity page the first
    // entry is picked in the open popup with Return, as a user would, so that the page reacts to a
    // real choice.
    if (auto* list = page->findChild<QComboBox*>()) {
        list->showPopup();
        list->view()->setCurrentIndex(list->model()->index(0, 0));
        QTest::keyClick(list->view(), Qt::Key_Return);
    }
    return page->element<TextBox>(b.box);
}

// Works on the page that openBox() has shown. The other boxes need some text, because an empty one
// would make the forward command refuse and nothing would be stored.
void store(ProgramUnderTest& program, const BoxUnderTest& b) {
    Form* page = program.forms().window(b.window);
    for (const QString& other : b.others)
        QTest::keyClicks(page->element<TextBox>(other), QStringLiteral("x"));
    QTest::mouseClick(page->element<QPushButton>(b.forward), Qt::LeftButton);
}

// Sends one key event that carries the whole text, so both halves of an emoji arrive together.
// QTest::keyClicks() would send them as separate characters, and through Latin-1.
void typeText(QWidget* box, const QString& text) {
    QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, text, Qt::NoModifier);
}

// Overwrites the clipboard, which outlives the test; cleanup() empties it again.
void paste(QWidget* box, const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
}

// The alphabet repeats after 26 letters, so letters(41) ends in "no". A shorter result is always
// the start of a longer one, which lets a test compare a cut text with letters(limit) and notice
// if a wrong character was dropped.
QString letters(int count) {
    QString text;
    for (int i = 0; i < count; ++i)
        text.append(QChar(u'a' + i % 26));
    return text;
}

} // namespace

// Every text box keeps at most its number of characters, counted as characters, whether the
// user types or pastes, and never keeps half of one.
class tst_TextLimits : public QObject {
    Q_OBJECT
private slots:
    // The record and the clipboard are shared by all tests in the process, so both are reset after
    // each row. A failed window check returns before that.
    void cleanup() {
        QCOMPARE(liveTopLevelWindows(), 0);
        resetTemplateRecord();
        QGuiApplication::clipboard()->clear();
    }

    void theCharacterPastTheLimitIsRefused_data() { addBoxRows(); }
    void theCharacterPastTheLimitIsRefused() {
        QFETCH(int, which);
        const BoxUnderTest& b = boxes[which];
        ProgramUnderTest program;
        TextBox* box = openBox(program, b);
        QVERIFY(box->isEnabled());

        // For the limit of 40 this types 41 letters, and the last one, "o", must not appear.
        QTest::keyClicks(box, letters(b.limit + 1));

        QCOMPARE(box->text(), letters(b.limit));
        store(program, b);
        QVERIFY(program.messageBoxes().isEmpty());
        // The stored value is compared as well, so a second cut on the way to the record would be
        // found.
        QCOMPARE(TemplateRecord::current().*b.field, letters(b.limit));
    }

    void aRefusedCharacterKeepsTheUndoHistory() {
        ProgramUnderTest program;
        const BoxUnderTest& b = boxes[0];
        TextBox* box = openBox(program, b);
        QTest::keyClicks(box, letters(b.limit - 1));
        // Takes the last free place with "y"; "z" is then the refused character.
        QTest::keyClicks(box, QStringLiteral("yz"));
        QCOMPARE(box->text(), letters(b.limit - 1) + u'y');

        QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);

        // If the refusal had put the old text back with setText(), the undo history would be gone
        // and Ctrl+Z would leave the text unchanged.
        QVERIFY(box->text() != letters(b.limit - 1) + u'y');
        // How many typed characters one undo takes back is left open: any beginning of the typed
        // letters will do, down to an empty box.
        QVERIFY(letters(b.limit).startsWith(box->text()) || box->text().isEmpty());
    }

    void anEmojiAtTheLimitIsKeptWholeOrRefused_data() { addBoxRows(); }
    void anEmojiAtTheLimitIsKeptWholeOrRefused() {
        QFETCH(int, which);
        const BoxUnderTest& b = boxes[which];
        ProgramUnderTest program;
        TextBox* box = openBox(program, b);

        // One character of room takes the emoji whole, though it is two UTF-16 units.
        QTest::keyClicks(box, letters(b.limit - 1));
        // With a limit of 40 the box now holds 39 letters and the emoji: 40 characters in 41
        // units. Counting units would refuse the emoji or split it.
        typeText(box, emoji);
        QCOMPARE(box->text(), letters(b.limit - 1) + emoji);
        typeText(box, emoji);
        QTest::keyClicks(box, QStringLiteral("z"));
        QCOMPARE(box->text(), letters(b.limit - 1) + emoji);

        // Backspace takes the emoji off whole; a full box then refuses the next one.
        QTest::keyClick(box, Qt::Key_Backspace);
        QCOMPARE(box->text(), letters(b.limit - 1));
        // Fills the last place with a one-unit character, so the emoji typed next must be refused
        // as a whole, leaving no half behind.
        QTest::keyClicks(box, QStringLiteral("z"));
        typeText(box, emoji);
        QCOMPARE(box->text(), letters(b.limit - 1) + u'z');

        QTest::keyClick(box, Qt::Key_Backspace);
        typeText(box, emoji);
        store(program, b);
        QVERIFY(program.messageBoxes().isEmpty());
        QCOMPARE(TemplateRecord::current().*b.field, letters(b.limit - 1) + emoji);
        // A lone surrogate would make the stored string invalid UTF-16.
        QVERIFY((TemplateRecord::current().*b.field).isValidUtf16());
    }

    void aLongPasteIsCutToFitAtACharacterBoundary_data() {
        QTest::addColumn<int>("which");
        // The number of characters still free before the paste.
        QTest::addColumn<int>("room");
        QTest::addColumn<bool>("atStart");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("kept");
        for (int which : {0, 3, 6}) {
            const QString name = windowObjectName(boxes[which].window) + u' ' + boxes[which].box;
            // Starts a row with its first column filled in and returns it, so each call below
            // streams the rest in column order: room, atStart, pasted, kept.
            auto row = [&](const char* what) -> QTestData& {
                return QTest::newRow(qPrintable(name + QStringLiteral(": ") + what)) << which;
            };
            // Three characters fit, which are four units here; a cut after three units would halve
            // the emoji.
            row("room 3, emoji inside")
                << 3 << false << QStringLiteral("xy") + emoji + QStringLiteral("zz")
                << QStringLiteral("xy") + emoji;
            row("room 2, emoji on the last unit")
                << 2 << false << QStringLiteral("x") + emoji + emoji << QStringLiteral("x") + emoji;
            row("room 1, emoji first") << 1 << false << emoji + QStringLiteral("abc") << emoji;
            // The letter takes the only place, so the emoji after it is dropped whole.
            row("room 1, emoji second")
                << 1 << false << QStringLiteral("a") + emoji << QStringLiteral("a");
            row("no room") << 0 << false << QStringLiteral("z") << QString();
            // Pasting in front of existing text must not push that text out at the end; the pasted
            // part is cut instead.
            row("room 1, at the start") << 1 << true << emoji + QStringLiteral("q") << emoji;
        }
    }
    void aLongPasteIsCutToFitAtACharacterBoundary() {
        QFETCH(int, which);
        QFETCH(int, room);
        QFETCH(bool, atStart);
        QFETCH(QString, pasted);
        QFETCH(QString, kept);
        const BoxUnderTest& b = boxes[which];
        ProgramUnderTest program;
        TextBox* box = openBox(program, b);
        // Leaves exactly the wanted room: with a limit of 20 and room 3, 17 letters are typed
        // first.
        const QString before = letters(b.limit - room);
        QTest::keyClicks(box, before);
        if (atStart)
            QTest::keyClick(box, Qt::Key_Home);

        paste(box, pasted);

        // The kept part is expected at the cursor: in front after Home, otherwise behind the typed
        // letters.
        QCOMPARE(box->text(), atStart ? kept + before : before + kept);
        QVERIFY(box->text().isValidUtf16());
    }
};

QTEST_MAIN(tst_TextLimits)
#include "tst_textlimits.moc"
