// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/TestSupport.h"

#include "help/HelpWindow.h"
#include "shell/FormBuilder.h"
#include "shell/Twips.h"

#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTextLayout>

// Checks the help windows against texts and sizes written out here and against the design table
// they are built from, then their behaviour next to the page each belongs to. Most tests come as a
// _data method that fills rows and a method of the same name that runs once per row with a fresh
// ProgramUnderTest. Windows are opened through its WindowLayer, and settle() runs before
// activation or unloading is checked. After each test cleanup() expects no top-level window to be
// left and resets the shared template record.
Q_DECLARE_METATYPE(WindowName)

namespace {

// The body text sits in Label3 on frmHelp3 and in Label1 on the other two; the "element" column of
// textsAreExactlyAsListed_data() names the same labels and has to agree.
QString textLabelOf(WindowName window) {
    return window == WindowName::frmHelp3 ? QStringLiteral("Label3") : QStringLiteral("Label1");
}

// How many lines each paragraph of a label's text takes, laid out as the label draws it:
// its font, its width, word wrap at word boundaries.
QList<int> shownLinesPerParagraph(const QLabel& label, qreal* height) {
    // Rebuilds the label's layout with QTextLayout, because QLabel does not tell where it wraps.
    // The summed height of the lines goes out through `height`, so the caller can check what the
    // text covers.
    QList<int> counts;
    *height = 0;
    QTextOption option(label.alignment());
    option.setWrapMode(QTextOption::WordWrap);
    // Each newline starts a layout of its own, so the result has one entry per listed line. An
    // empty paragraph still makes one line, which is why blank lines stand as 1 in the expected
    // lists.
    const QStringList paragraphs = label.text().split(QLatin1Char('\n'));
    for (const QString& paragraph : paragraphs) {
        QTextLayout layout(paragraph, label.font());
        layout.setTextOption(option);
        layout.beginLayout();
        int lines = 0;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            // The width decides how much text the line takes, so it has to be set before the
            // height is read and before the next line is created.
            line.setLineWidth(label.contentsRect().width());
            *height += line.height();
            ++lines;
        }
        layout.endLayout();
        counts.append(lines);
    }
    return counts;
}

// What has become of the page by the time the help window is to be closed.
enum class PageBefore { NotLoaded, Hidden, Visible };

} // namespace

// Lets the enum travel through a test data column and QFETCH. The macro specialises a Qt template,
// so it stands outside the unnamed namespace.
Q_DECLARE_METATYPE(PageBefore)

// The three help windows: their fixed texts, laid out with the real fonts; one of each at a
// time; Close (by button or by the window system) goes back to the page.
class tst_HelpWindows : public QObject {
    Q_OBJECT
private slots:
    void cleanup() {
        QCOMPARE(liveTopLevelWindows(), 0);
        resetTemplateRecord();
    }

    void textsAreExactlyAsListed_data() {
        QTest::addColumn<WindowName>("window");
        QTest::addColumn<QString>("element");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("lines");

        // The texts are compared character by character: leading and double spaces and the unusual
        // spellings are part of what is expected, so tidying them here makes the test fail.
        QTest::newRow("frmHelp1")
            << WindowName::frmHelp1 << "Label1"
            << "  System Information"
            << QStringList{
                   " This form is used to collect the information about Process and",
                   "Control Function,  User interface processing, and Maintenence",
                   "and self-test.",
                   "",
                   "For each text box there are different character limitations. You",
                   "must fill all the text boxes before you proceed further.",
                   "",
                   "Next",
                   "Use this button to go to next input form.",
               };
        // Neighbouring literals without a comma between them join into one line. The first entry
        // here is therefore one long paragraph, and the list has 10 entries, matching the 10
        // counts in linesBreakAsListed_data().
        QTest::newRow("frmHelp2")
            << WindowName::frmHelp2 << "Label1"
            << "   Input Entities Information"
            << QStringList{
                   " This form is used to collect the information about Input entity(s) and  "
                   "related data and control information.You must select at least one",
                   "input entity.",
                   "",
                   "For each text box there are different character limitations. You must  fill "
                   "all the selected text boxes before you proceed further.",
                   "",
                   "Next",
                   "Use this button to go to next input form.",
                   "",
                   "Back",
                   "Use this button to go back to previuous form.",
               };
        QTest::newRow("frmHelp3")
            << WindowName::frmHelp3 << "Label3"
            << "  Output Entities Information"
            << QStringList{
                   " This form is used to collect the information about output entity(s)",
                   "and related data and control information.You must select at least",
                   "one output entity.",
                   "",
                   "For each text box there are different character limitations. You must  fill "
                   "all the selected text boxes before you proceed further.",
                   "",
                   "Next",
                   "Use this button to go to next input form.",
                   "",
                   "Back",
                   "Use this button to go back to previuous form.",
               };
    }

    void textsAreExactlyAsListed() {
        QFETCH(WindowName, window);
        QFETCH(QString, element);
        QFETCH(QString, title);
        QFETCH(QStringList, lines);
        ProgramUnderTest program;
        Form* help = program.forms().show(window);
        QCOMPARE(help->windowTitle(), QStringLiteral("Tessaline Online Help"));
        QCOMPARE(help->element<QLabel>(QStringLiteral("Label2"))->text(), title);
        QLabel* text = help->element<QLabel>(element);
        QVERIFY(text);
        // Splitting at newlines keeps empty parts, so a missing or extra blank line shows up as a
        // difference.
        QCOMPARE(text->text().split(QLatin1Char('\n')), lines);
        // Read as rich text, the line breaks and runs of spaces would collapse.
        QCOMPARE(text->textFormat(), Qt::PlainText);
    }

    // Every listed line ends where listed; only the long lines are left to the word wrap.
    // The first line of the input text holds more than two label widths, so it takes three.
    void linesBreakAsListed_data() {
        QTest::addColumn<WindowName>("window");
        QTest::addColumn<QList<int>>("shownLines");
        QTest::newRow("frmHelp1") << WindowName::frmHelp1 << QList<int>{1, 1, 1, 1, 1, 1, 1, 1, 1};
        QTest::newRow("frmHelp2") << WindowName::frmHelp2
                                  << QList<int>{3, 1, 1, 2, 1, 1, 1, 1, 1, 1};
        // One count per listed line, 11 in all: only the fifth, the long paragraph about character
        // limitations, wraps, so the text stands 12 lines high.
        QTest::newRow("frmHelp3") << WindowName::frmHelp3
                                  << QList<int>{1, 1, 1, 1, 2, 1, 1, 1, 1, 1, 1};
    }

    void linesBreakAsListed() {
        QFETCH(WindowName, window);
        QFETCH(QList<int>, shownLines);
        ProgramUnderTest program;
        Form* help = program.forms().show(window);
        QLabel* text = help->element<QLabel>(textLabelOf(window));
        // The breaks hold only for Arial's widths, so the face must be Arial or a
        // metric-compatible stand-in.
        const QString family = QFontInfo(text->font()).family();
        // Checked before the counts, so that a missing font is reported by name instead of as a
        // puzzling difference in line numbers.
        QVERIFY2(QStringList({"Arial", "Liberation Sans", "Arimo"}).contains(family),
                 qPrintable(QStringLiteral("help text drawn in %1").arg(family)));
        // shownLinesPerParagraph() always wraps at words, so its counts describe the label only if
        // the label wraps too.
        QVERIFY(text->wordWrap());
        QCOMPARE(text->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
        qreal height = 0;
        // This call also fills `height`, which the check against the Close button needs.
        QCOMPARE(shownLinesPerParagraph(*text, &height), shownLines);
        // The Close button stands in the label's lower part; it must cover no line of text.
        const QPushButton* close = help->element<QPushButton>(QStringLiteral("cmdClose"));
        // Both positions are measured in the help window, the parent of both elements, so they can
        // be compared directly.
        QVERIFY(text->y() + height <= close->y());
    }

    void designTableMatchesTheBuiltWindow_data() {
        // The client sizes are in twips and written out here, so they check the window
        // independently of its design table.
        QTest::addColumn<WindowName>("window");
        QTest::addColumn<QSize>("clientTwips");
        QTest::newRow("frmHelp1") << WindowName::frmHelp1 << QSize(6735, 5400);
        QTest::newRow("frmHelp2") << WindowName::frmHelp2 << QSize(6825, 5280);
        QTest::newRow("frmHelp3") << WindowName::frmHelp3 << QSize(6825, 5265);
    }

    void designTableMatchesTheBuiltWindow() {
        QFETCH(WindowName, window);
        QFETCH(QSize, clientTwips);
        ProgramUnderTest program;
        Form* help = program.forms().show(window);
        const FormDesign& design = HelpWindow::designTable(window);
        QCOMPARE(design.window, window);
        QCOMPARE(help->objectName(), windowObjectName(window));
        QCOMPARE(help->windowTitle(), design.caption);
        const QSize client =
            Twips::toPixels(0, 0, clientTwips.width(), clientTwips.height()).size();
        // Equal size, minimum and maximum mean that the user cannot resize the window.
        QCOMPARE(help->size(), client);
        QCOMPARE(help->minimumSize(), client);
        QCOMPARE(help->maximumSize(), client);
        QCOMPARE(help->palette().color(QPalette::Window), systemColor(SystemColor::ButtonFace));
        QVERIFY(!(help->windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(help->windowFlags() & Qt::WindowMaximizeButtonHint));

        // The title band, the body text and the Close button; an element added to the design has
        // to be added to this expectation.
        QCOMPARE(design.elements.size(), size_t(3));
        for (const ElementDesign& e : design.elements) {
            QWidget* w = help->element(e.name);
            QVERIFY2(w, qPrintable(e.name));
            QCOMPARE(w->objectName(), e.name);
            QCOMPARE(w->parentWidget(), help);
            QCOMPARE(w->geometry(), Twips::toPixels(e.left, e.top, e.width, e.height));
            // Has to stand before the font is dereferenced below; a failing check leaves the test.
            QVERIFY(e.font.has_value());
            QCOMPARE(w->font(), designFont(*e.font));
            // The accessible name is the caption with its white space tidied: "  System
            // Information" becomes "System Information", and line breaks in the body text become
            // single spaces.
            QCOMPARE(w->accessibleName(), e.caption.simplified());
            if (auto* label = qobject_cast<QLabel*>(w)) {
                QCOMPARE(label->text(), e.caption);
                QCOMPARE(label->focusPolicy(), Qt::NoFocus);
                QVERIFY(label->autoFillBackground());
                QCOMPARE(label->palette().color(QPalette::Window), systemColor(*e.backColor));
                QCOMPARE(label->palette().color(QPalette::WindowText), systemColor(*e.foreColor));
            } else {
                // Whatever is not a label has to be a push button, so an element of another kind
                // fails here.
                auto* button = qobject_cast<QPushButton*>(w);
                QVERIFY(button);
                QCOMPARE(button->text(), e.caption);
                // A lone button could easily be made the default one; the design wants it plain,
                // without a tool tip, but reachable by Tab.
                QVERIFY(!button->isDefault());
                QVERIFY(button->toolTip().isEmpty());
                QVERIFY(button->focusPolicy() & Qt::TabFocus);
            }
        }
        // The title band is wider than the window: cut off at its right edge.
        QVERIFY(help->element(QStringLiteral("Label2"))->geometry().right() >= help->width());
        // The Close button is the only element that takes the focus, so it has it from the start
        // and Tab keeps it there.
        auto* close = help->element<QPushButton>(QStringLiteral("cmdClose"));
        QCOMPARE(help->focusWidget(), close);
        QTest::keyClick(close, Qt::Key_Tab);
        QCOMPARE(help->focusWidget(), close);
    }

    void helpIsSingleAndComesToTheFront_data() {
        QTest::addColumn<WindowName>("window");
        QTest::newRow("frmHelp1") << WindowName::frmHelp1;
        QTest::newRow("frmHelp2") << WindowName::frmHelp2;
        QTest::newRow("frmHelp3") << WindowName::frmHelp3;
    }

    void helpIsSingleAndComesToTheFront() {
        QFETCH(WindowName, window);
        ProgramUnderTest program;
        WindowLayer& forms = program.forms();
        const WindowName page = HelpWindow::pageOf(window);
        forms.show(page);
        Form* first = forms.show(window);
        // Brings the page back in front, so that the second show() of the help window has
        // something to do; the next check confirms this starting point.
        forms.show(page);
        ProgramUnderTest::settle();
        QCOMPARE(QApplication::activeWindow(), forms.window(page));
        // The same pointer means that the loaded window was raised, not replaced by a second one.
        QCOMPARE(forms.show(window), first);
        ProgramUnderTest::settle();
        QCOMPARE(QApplication::activeWindow(), first);
        int helpWindows = 0;
        // Goes through all top-level widgets, hidden ones included, so a leftover copy counts even
        // when it cannot be seen. Each match adds 1.
        for (QWidget* w : QApplication::topLevelWidgets())
            helpWindows += w->objectName() == windowObjectName(window);
        QCOMPARE(helpWindows, 1);
    }

    // Close by its button and close by the window system do the same, whether the user has
    // stayed on the page, moved on from it, or left the pages behind altogether.
    void closeUnloadsAndShowsThePage_data() {
        QTest::addColumn<WindowName>("window");
        QTest::addColumn<PageBefore>("pageBefore");
        QTest::addColumn<bool>("byWindowSystem");
        // The six rows are a selection, not every combination: each window is closed once each
        // way, and each state of the page comes up twice.
        QTest::newRow("frmHelp1 Close, page visible")
            << WindowName::frmHelp1 << PageBefore::Visible << false;
        QTest::newRow("frmHelp2 Close, page hidden")
            << WindowName::frmHelp2 << PageBefore::Hidden << false;
        QTest::newRow("frmHelp3 Close, page not loaded")
            << WindowName::frmHelp3 << PageBefore::NotLoaded << false;
        QTest::newRow("frmHelp1 window system, page not loaded")
            << WindowName::frmHelp1 << PageBefore::NotLoaded << true;
        QTest::newRow("frmHelp2 window system, page visible")
            << WindowName::frmHelp2 << PageBefore::Visible << true;
        QTest::newRow("frmHelp3 window system, page hidden")
            << WindowName::frmHelp3 << PageBefore::Hidden << true;
    }

    void closeUnloadsAndShowsThePage() {
        QFETCH(WindowName, window);
        QFETCH(PageBefore, pageBefore);
        QFETCH(bool, byWindowSystem);
        ProgramUnderTest program;
        WindowLayer& forms = program.forms();
        const WindowName page = HelpWindow::pageOf(window);
        forms.show(page);
        // A QPointer turns null when its window is deleted, which is how the checks below see that
        // the help is really gone and not just hidden.
        QPointer<Form> help = forms.show(window);
        if (pageBefore == PageBefore::Hidden)
            forms.hide(page);
        if (pageBefore == PageBefore::NotLoaded)
            forms.unload(page);
        ProgramUnderTest::settle();
        // A help window goes with its page, so no stale help is left to close.
        if (pageBefore != PageBefore::Visible) {
            // In the hidden and not-loaded rows the help has to vanish along with its page, so
            // these rows end here and their way of closing is not used.
            QVERIFY(!forms.isLoaded(window));
            QVERIFY(!help);
            // A hidden page is still loaded, and cleanup() expects no window to be left.
            forms.unloadAll();
            return;
        }
        // Kept to show that closing the help goes back to this very page and does not build a new
        // one.
        QPointer<Form> pageBeforeClose = forms.window(page);

        if (byWindowSystem) {
            // The call has to return false even though the help window is unloaded afterwards.
            QVERIFY(!closeThroughWindowSystem(help));
        } else {
            QTest::mouseClick(help->element<QPushButton>(QStringLiteral("cmdClose")),
                              Qt::LeftButton);
        }
        ProgramUnderTest::settle();

        // Closing help asks nothing and warns of nothing.
        QVERIFY(program.messageBoxes().isEmpty());
        QVERIFY(!forms.isLoaded(window));
        QVERIFY(!help);
        QVERIFY(forms.isVisible(page));
        QCOMPARE(QApplication::activeWindow(), forms.window(page));
        if (pageBefore != PageBefore::NotLoaded)
            QCOMPARE(forms.window(page), pageBeforeClose.data());
        // Only the page may remain, and closing the help must not have ended the program.
        QCOMPARE(forms.loadedWindows(), QList<WindowName>{page});
        QVERIFY(!program.ended());
    }

    void systemHelpClosePutsTheFocusInSystemName() {
        ProgramUnderTest program;
        WindowLayer& forms = program.forms();
        Form* page = forms.show(WindowName::frmQA1);
        auto* systemName = page->element<QWidget>(QStringLiteral("txtSystemName"));
        QVERIFY(systemName);
        // The focus starts elsewhere on the page, so the move to the first box shows.
        QWidget* other = systemName->nextInFocusChain();
        // Walks the focus chain to the next enabled widget that Tab can reach. The chain is a
        // ring, so without such a widget the walk comes back to the system name box, and the check
        // after it fails.
        while (other != systemName && !(other->focusPolicy() & Qt::TabFocus && other->isEnabled()))
            other = other->nextInFocusChain();
        QVERIFY(other != systemName);
        other->setFocus(Qt::OtherFocusReason);
        // The page's own focus widget is asked, which holds whether or not the page is the active
        // window.
        QCOMPARE(page->focusWidget(), other);
        Form* help = forms.show(WindowName::frmHelp1);
        ProgramUnderTest::settle();
        // Confirms that the help has taken over, so the page being active later is the work of
        // Close.
        QCOMPARE(QApplication::activeWindow(), help);

        QTest::mouseClick(help->element<QPushButton>(QStringLiteral("cmdClose")), Qt::LeftButton);
        ProgramUnderTest::settle();

        QCOMPARE(QApplication::activeWindow(), page);
        // Unlike the check before the help was opened, this asks for the application's focus, so
        // the box has to be ready for typing in the active window.
        QCOMPARE(QApplication::focusWidget(), systemName);
    }
};

// Runs the tests under a full QApplication, which widgets, fonts and window activation need.
QTEST_MAIN(tst_HelpWindows)
#include "tst_helpwindows.moc"
