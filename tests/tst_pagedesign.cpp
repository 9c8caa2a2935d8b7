// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/TestSupport.h"

#include "pages/EntityPage.h"
#include "pages/SystemPage.h"
#include "shell/FormBuilder.h"
#include "shell/TextBox.h"
#include "shell/Twips.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <algorithm>

namespace {

// Maps a page name from the data rows to its design table. Only the first two names are tested, so
// any other text selects frmQA3. A misspelt page name in a row would therefore load that page, and
// the object name comparison in builtWidgetsMatchTheDesignTable is what would reveal it.
const FormDesign& designOf(const QString& page) {
    if (page == QLatin1String("frmQA1"))
        return SystemPage::designTable();
    // The function returns a reference into the page table, so the table has to outlive the call.
    return entityPageTable(page == QLatin1String("frmQA2") ? WindowName::frmQA2
                                                           : WindowName::frmQA3)
        .design;
}

// Failure text for checks that would otherwise print only true or false, such as "cmdNext:
// enabled". Without the element name, a failure inside the loop over a whole page could not be
// placed.
QString where(const ElementDesign& e, const char* what) {
    return e.name + QStringLiteral(": ") + QLatin1String(what);
}

// The kinds a user can tab to. The focus policy check and the tab order check share this list, so
// a new kind that takes focus has to be added here to pass the first and be counted in the second.
bool isFocusable(ElementKind kind) {
    return kind == ElementKind::TextBox || kind == ElementKind::CommandButton ||
           kind == ElementKind::ComboBox;
}

} // namespace

// The three data-entry pages as built, against their design tables, plus the values of those
// tables that the pages' behaviour leans on.
class tst_PageDesign : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this after each data row, not just once per test function. A window that
    // outlives its row therefore fails that row, and the record starts fresh for the next one.
    void cleanup() {
        QCOMPARE(liveTopLevelWindows(), 0);
        resetTemplateRecord();
    }

    // The expected tab order is written out here instead of being read from the design table, so a
    // wrong tab index in the table is caught as well as a wrongly built page.
    void builtWidgetsMatchTheDesignTable_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QStringList>("tabOrder");
        QStringList entityOrder[2];
        // First index is the side, input then output; second is the column, entity name then data
        // flow.
        const char* stems[2][2] = {{"txtInputEntity", "txtInputDataFlow"},
                                   {"txtOutputEntity", "txtOutputDataFlow"}};
        for (int side = 0; side < 2; ++side) {
            entityOrder[side] << (side == 0 ? "Combo1" : "Combo2");
            // Tabbing runs across a row before going down: Combo1, txtInputEntity1,
            // txtInputDataFlow1, txtInputEntity2 and so on. That gives 1 + 6 * 2 = 13 names per
            // side, and the three buttons added below make 16.
            for (int row = 1; row <= 6; ++row)
                entityOrder[side] << QLatin1String(stems[side][0]) + QString::number(row)
                                  << QLatin1String(stems[side][1]) + QString::number(row);
        }
        QTest::newRow("frmQA1") << "frmQA1"
                                << QStringList{"txtSystemName", "txtInterfaceName", "txtMaintName",
                                               "cmdNext", "cmdHelp"};
        QTest::newRow("frmQA2") << "frmQA2"
                                << entityOrder[0] + QStringList{"cmdNext", "cmdBack", "cmdHelp"};
        QTest::newRow("frmQA3") << "frmQA3"
                                << entityOrder[1] + QStringList{"cmdSubmit", "cmdBack", "cmdHelp"};
    }
    // Shows the page, then walks its design table and looks up each element by name on the form.
    // The walk goes from table to form, so a widget that the table does not list is not noticed
    // here. The first failed check ends the row.
    void builtWidgetsMatchTheDesignTable() {
        QFETCH(QString, page);
        QFETCH(QStringList, tabOrder);
        const FormDesign& design = designOf(page);
        ProgramUnderTest program;
        Form* form = program.forms().show(design.window);
        QCOMPARE(form->objectName(), page);
        QCOMPARE(form->windowTitle(), design.caption);
        // The expected size goes through the same twips conversion as the element rectangles
        // below. This checks that the page uses the table's numbers; it does not check the
        // conversion itself.
        QCOMPARE(form->size(),
                 Twips::toPixels(0, 0, design.clientWidth, design.clientHeight).size());
        QCOMPARE(form->palette().color(QPalette::Window), systemColor(design.backColor));

        for (const ElementDesign& e : design.elements) {
            QWidget* w = form->element(e.name);
            // Stops the row on a null lookup, because everything below dereferences the widget.
            QVERIFY2(w, qPrintable(where(e, "built")));
            QCOMPARE(w->objectName(), e.name);
            QCOMPARE(w->parentWidget(), form);
            QVERIFY2(w->isEnabled() == e.enabled, qPrintable(where(e, "enabled")));
            // isVisibleTo asks whether the widget would show if the form did, so the result
            // depends on the element's own flag and not on the state of the window.
            QVERIFY2(w->isVisibleTo(form) == e.visible, qPrintable(where(e, "visible")));
            // A line is designed by its two end points, not by a rectangle, and is compared in
            // twips before any rounding to pixels. The continue then skips the geometry, font,
            // tooltip, accessible name and focus checks, which apply to the other kinds.
            if (e.kind == ElementKind::Line) {
                auto* line = qobject_cast<LineElement*>(w);
                QVERIFY2(line, qPrintable(where(e, "line")));
                QCOMPARE(line->twipsLine(), QLine(e.x1, e.y1, e.x2, e.y2));
                continue;
            }
            QVERIFY2(w->geometry() == Twips::toPixels(e.left, e.top, e.width, e.height),
                     qPrintable(where(e, "geometry")));

            // An element's own font replaces the form's font as a whole. Face, size and weight are
            // not merged one by one.
            const FontSpec designed = e.font.value_or(design.font);
            // QFontInfo describes the font that the system really picked, while w->font() holds
            // what was asked for. The checks below need both.
            const QFontInfo font(w->font());
            QVERIFY2(qFuzzyCompare(w->font().pointSizeF(), designed.points),
                     qPrintable(where(e, "point size")));
            // Bold has to be requested and also delivered: a face without a bold variant could
            // satisfy the first half only.
            QVERIFY2(w->font().bold() == designed.bold && font.bold() == designed.bold,
                     qPrintable(where(e, "bold")));
            // Arial is not installed everywhere, so two substitutes with the same character widths
            // are accepted. Another face could change text widths and make captions wrap or clip
            // differently.
            if (designed.face == QLatin1String("Arial"))
                QVERIFY2(QStringList({"Arial", "Liberation Sans", "Arimo"}).contains(font.family()),
                         qPrintable(where(e, "metric-compatible Arial")));
            else
                QVERIFY2(font.family() == QFontInfo(designFont(designed)).family(),
                         qPrintable(where(e, "plain sans")));
            // Installed faces only, named as installed, leave fontconfig nothing to search: the
            // design's own first, then at most the face for Chinese and Japanese glyphs.
            const QStringList families = w->font().families();
            // The order of the conditions matters: constFirst must not be called on an empty list,
            // and the isEmpty test in front prevents that.
            QVERIFY2(!families.isEmpty() && families.size() <= 2 &&
                         font.family() == families.constFirst(),
                     qPrintable(where(e, "installed face asked for")));
            for (const QString& family : families)
                QVERIFY2(QFontDatabase::families().contains(family),
                         qPrintable(where(e, "installed face asked for")));

            QCOMPARE(w->toolTip(), e.toolTip);
            // Elsewhere each widget keeps its own pointer (the text beam over a text box).
            if (e.cursor != Qt::ArrowCursor)
                QVERIFY2(w->cursor().shape() == e.cursor, qPrintable(where(e, "mouse pointer")));
            QVERIFY2(!w->accessibleName().isEmpty(), qPrintable(where(e, "accessible name")));
            // Compares both ways: a text box, button or list must accept focus, and every other
            // kind that reaches this point must refuse it.
            QVERIFY2((w->focusPolicy() != Qt::NoFocus) == isFocusable(e.kind),
                     qPrintable(where(e, "focus policy")));

            // Checks that need the concrete widget class. A kind without a case has passed the
            // common checks above and gets no more.
            switch (e.kind) {
            case ElementKind::Label: {
                auto* label = qobject_cast<QLabel*>(w);
                QVERIFY2(label, qPrintable(where(e, "label")));
                QCOMPARE(label->text(), e.caption);
                // Plain text keeps a caption with angle brackets from being rendered as markup.
                QCOMPARE(label->textFormat(), Qt::PlainText);
                // simplified turns each run of white space, line breaks included, into one blank
                // and trims the ends, so a caption broken over two lines is read out as one
                // sentence.
                QCOMPARE(label->accessibleName(), e.caption.simplified());
                QVERIFY2(label->autoFillBackground() == e.opaque, qPrintable(where(e, "opaque")));
                // Colours are optional in the design. A label without one is not checked, since it
                // has no designed value to compare with.
                if (e.backColor)
                    QCOMPARE(label->palette().color(QPalette::Window), systemColor(*e.backColor));
                if (e.foreColor)
                    QCOMPARE(label->palette().color(QPalette::WindowText),
                             systemColor(*e.foreColor));
                break;
            }
            case ElementKind::TextBox: {
                auto* box = qobject_cast<TextBox*>(w);
                QVERIFY2(box, qPrintable(where(e, "text box")));
                QCOMPARE(box->text(), e.caption);
                QCOMPARE(box->maxCharacters(), e.maxLength);
                // Unlike a label, a text box must have a designed background; the next line
                // dereferences it.
                QVERIFY(e.backColor.has_value());
                QCOMPARE(box->backColor(), systemColor(*e.backColor));
                break;
            }
            case ElementKind::CommandButton: {
                auto* button = qobject_cast<QPushButton*>(w);
                QVERIFY2(button, qPrintable(where(e, "button")));
                QCOMPARE(button->text(), e.caption);
                QCOMPARE(button->accessibleName(), e.caption);
                QVERIFY2(button->isDefault() == e.isDefault, qPrintable(where(e, "default")));
                break;
            }
            case ElementKind::ComboBox: {
                auto* list = qobject_cast<QComboBox*>(w);
                QVERIFY2(list, qPrintable(where(e, "list")));
                QVERIFY(!list->isEditable());
                // A combo box normally selects its first item as soon as one is added, so a list
                // that has items but no selection has to be put into that state on purpose.
                QCOMPARE(list->currentIndex(), -1);
                QStringList items;
                for (int i = 0; i < list->count(); ++i)
                    items << list->itemText(i);
                QCOMPARE(items, e.items);
                break;
            }
            default:
                break;
            }
        }

        // The focus chain visits the focusable elements in the order of their tab indexes.
        std::vector<const ElementDesign*> focusable;
        // A negative tab index takes an element out of the expected order even if its kind can
        // take focus.
        for (const ElementDesign& e : design.elements) {
            if (isFocusable(e.kind) && e.tabIndex >= 0)
                focusable.push_back(&e);
        }
        // The stable sort keeps elements with equal tab indexes in table order, so the result is
        // the same on each run.
        std::stable_sort(focusable.begin(), focusable.end(),
                         [](auto* a, auto* b) { return a->tabIndex < b->tabIndex; });
        QStringList byIndex;
        for (const ElementDesign* e : focusable)
            byIndex << e->name;
        // Two comparisons share one expected list: this one checks the table's indexes, and the
        // one after the loop checks the chain Qt really follows.
        QCOMPARE(byIndex, tabOrder);
        QStringList chain;
        QWidget* first = form->element(tabOrder.first());
        QWidget* w = first;
        // The focus chain is a ring, so the walk ends when it returns to its start; it is a do
        // loop because it also begins there. The size limit lets one surplus name in: with five
        // expected names the walk stops at six, and the comparison then fails instead of passing
        // on a cut list.
        do {
            // The ring also holds the form, labels and the inner widgets of composite controls.
            // Name and parent together leave only the page's own tab stops.
            if (tabOrder.contains(w->objectName()) && w->parentWidget() == form)
                chain << w->objectName();
            w = w->nextInFocusChain();
        } while (w != first && chain.size() <= tabOrder.size());
        QCOMPARE(chain, tabOrder);

        // A new page starts with the focus on the first element that can take it.
        QVERIFY(QTest::qWaitForWindowActive(form));
        // focusWidget reports nothing until the application has an active window, hence the wait
        // just before.
        QCOMPARE(QApplication::focusWidget(), form->element(tabOrder.first()));
    }

    // The two pages share one row layout, but the output page starts 120 twips higher.
    void entityRowsStandWhereDesigned_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("firstTop");
        QTest::addColumn<QString>("entityStem");
        QTest::addColumn<QString>("flowStem");
        QTest::newRow("frmQA2") << "frmQA2" << 3120 << "txtInputEntity"
                                << "txtInputDataFlow";
        QTest::newRow("frmQA3") << "frmQA3" << 3000 << "txtOutputEntity"
                                << "txtOutputDataFlow";
    }
    // Pins the row layout to fixed numbers. The test above only compares the page with its table,
    // so a slip in the table itself would pass there and fail here.
    void entityRowsStandWhereDesigned() {
        QFETCH(QString, page);
        QFETCH(int, firstTop);
        QFETCH(QString, entityStem);
        QFETCH(QString, flowStem);
        // Row 2 is labelled by Label4, outside the Label2 numbering, so the names are listed and
        // not computed from the row.
        const QStringList rowLabelNames = {"Label2(0)", "Label4",    "Label2(1)",
                                           "Label2(2)", "Label2(3)", "Label2(4)"};
        // Indexes of the Label3 captions under each row. With flowCaption they use 0 to 11 once
        // each, but not in row order: row 4 has Label3(11) under the name and Label3(10) under the
        // data flow.
        const int nameCaption[] = {0, 4, 1, 11, 6, 8};
        const int flowCaption[] = {3, 5, 2, 10, 7, 9};
        const FormDesign& design = designOf(page);
        ProgramUnderTest program;
        Form* form = program.forms().show(design.window);
        for (int row = 1; row <= 6; ++row) {
            // Rows are 840 twips apart, so on frmQA2 row 1 is at 3120 and row 6 at 3120 + 840 * 5
            // = 7320.
            const int top = firstTop + 840 * (row - 1);
            // An unknown name yields an empty rectangle, which makes the comparison fail instead
            // of crashing the test.
            auto rectOf = [&](const QString& name) {
                QWidget* w = form->element(name);
                return w ? w->geometry() : QRect();
            };
            const QString rowLabel = rowLabelNames[row - 1];
            QCOMPARE(rectOf(rowLabel), Twips::toPixels(840, top, 1575, 375));
            QCOMPARE(form->element<QLabel>(rowLabel)->text(),
                     QStringLiteral("Entitity Number %1:").arg(row));
            QCOMPARE(rectOf(entityStem + QString::number(row)),
                     Twips::toPixels(2760, top, 2775, 375));
            QCOMPARE(rectOf(flowStem + QString::number(row)),
                     Twips::toPixels(6120, top, 2775, 375));
            const QString under = QStringLiteral("Label3(%1)").arg(nameCaption[row - 1]);
            const QString underFlow = QStringLiteral("Label3(%1)").arg(flowCaption[row - 1]);
            // The boxes are 375 twips high and the captions start 480 below the row's top, which
            // leaves a gap of 105.
            QCOMPARE(rectOf(under), Twips::toPixels(2760, top + 480, 1815, 255));
            QCOMPARE(form->element<QLabel>(under)->text(), QStringLiteral("(Name)"));
            QCOMPARE(rectOf(underFlow), Twips::toPixels(6120, top + 480, 1815, 255));
            QCOMPARE(form->element<QLabel>(underFlow)->text(),
                     QStringLiteral("(Data Flow Information)"));
            // Names take the odd tab indexes and data flows the even ones: 1 and 2 in row 1, 11
            // and 12 in row 6.
            QCOMPARE(design.element(entityStem + QString::number(row))->tabIndex, 2 * row - 1);
            QCOMPARE(design.element(flowStem + QString::number(row))->tabIndex, 2 * row);
            QCOMPARE(design.element(entityStem + QString::number(row))->maxLength, 20);
        }
    }

    // The first test only requires that a box or list has some accessible name. These rows give
    // the exact text a screen reader should get.
    void everyBoxAndListIsNamedByTheLabelThatAsksForIt_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("element");
        QTest::addColumn<QString>("name");
        QTest::newRow("txtSystemName")
            << "frmQA1"
            << "txtSystemName"
            << "1. Please Enter the name of Process and Control Function:";
        QTest::newRow("txtInterfaceName")
            << "frmQA1"
            << "txtInterfaceName"
            << "2. Please Enter the name of User Interface Processing:";
        QTest::newRow("txtMaintName") << "frmQA1"
                                      << "txtMaintName"
                                      << "3. Please Enter the name of maintenance and Self-test:";
        // A label is named by its own caption, as is the button in the last row.
        QTest::newRow("Label1") << "frmQA1"
                                << "Label1"
                                << "Input for Tessaline";
        QTest::newRow("Combo1") << "frmQA2"
                                << "Combo1"
                                << "Please Select the Number of Input Entities:";
        // A box in a row is named by two labels joined with a blank: the row label on its left,
        // then the caption under it. The second part tells the two boxes of one row apart.
        QTest::newRow("txtInputEntity1") << "frmQA2"
                                         << "txtInputEntity1"
                                         << "Entitity Number 1: (Name)";
        QTest::newRow("txtInputDataFlow2") << "frmQA2"
                                           << "txtInputDataFlow2"
                                           << "Entitity Number 2: (Data Flow Information)";
        QTest::newRow("Combo2") << "frmQA3"
                                << "Combo2"
                                << "Please Select the Number of output Entities:";
        QTest::newRow("txtOutputEntity4") << "frmQA3"
                                          << "txtOutputEntity4"
                                          << "Entitity Number 4: (Name)";
        QTest::newRow("txtOutputDataFlow6") << "frmQA3"
                                            << "txtOutputDataFlow6"
                                            << "Entitity Number 6: (Data Flow Information)";
        QTest::newRow("cmdSubmit") << "frmQA3"
                                   << "cmdSubmit"
                                   << "Submit for Context Diagram";
    }
    void everyBoxAndListIsNamedByTheLabelThatAsksForIt() {
        QFETCH(QString, page);
        QFETCH(QString, element);
        QFETCH(QString, name);
        ProgramUnderTest program;
        Form* form = program.forms().show(designOf(page).window);
        QCOMPARE(form->element(element)->accessibleName(), name);
    }
};

// Supplies main with an application object, which widgets need. The moc output is included
// afterwards because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(tst_PageDesign)
#include "tst_pagedesign.moc"
