// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/TestSupport.h"

#include "diagram/DiagramCanvas.h"
#include "diagram/DiagramWindow.h"
#include "pages/EntityPage.h"
#include "pages/SplashWindow.h"
#include "record/TemplateRecord.h"
#include "shell/FormBuilder.h"
#include "shell/TextBox.h"
#include "shell/Twips.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QSet>
#include <QTest>

Q_DECLARE_METATYPE(WindowName)

// What assistive technology learns about each window through Qt's accessibility interfaces:
// every element a user sees has a name and the role of what it is, sits in its window's tree,
// and says when it is hidden or disabled.
namespace {

QAccessible::Role expectedRole(ElementKind kind) {
    switch (kind) {
    case ElementKind::Label:
        return QAccessible::StaticText;
    case ElementKind::TextBox:
        return QAccessible::EditableText;
    case ElementKind::CommandButton:
        return QAccessible::Button;
    case ElementKind::ComboBox:
        return QAccessible::ComboBox;
    case ElementKind::Line:
        return QAccessible::Separator;
    case ElementKind::Image:
        return QAccessible::Graphic;
    case ElementKind::Frame:
        return QAccessible::Grouping;
    }
    return QAccessible::NoRole;
}

// Only decoration and containers may go without a name: a line or a frame shows no text.
bool needsName(ElementKind kind) {
    return kind != ElementKind::Line && kind != ElementKind::Frame;
}

bool isInTree(QAccessibleInterface* root, QAccessibleInterface* wanted) {
    if (root == wanted)
        return true;
    for (int i = 0; i < root->childCount(); ++i) {
        if (QAccessibleInterface* child = root->child(i); child && isInTree(child, wanted))
            return true;
    }
    return false;
}

// Fills the record for a diagram of these counts: entity k is "In k" with data flow "Flow k",
// output entity k "Out k" with "Result k".
void fillRecord(const QString& inputCount, const QString& outputCount) {
    TemplateRecord& t = TemplateRecord::current();
    t.SystemName = QStringLiteral("Payroll");
    t.InterfaceName = QStringLiteral("Clerk desk");
    t.MaintName = QStringLiteral("Self test");
    t.InputCount = inputCount;
    t.OutputCount = outputCount;
    for (int k = 1; k <= 6; ++k) {
        t.*rowMember(WindowName::frmQA2, FieldKind::Entity, k) = QStringLiteral("In %1").arg(k);
        t.*rowMember(WindowName::frmQA2, FieldKind::DataFlow, k) = QStringLiteral("Flow %1").arg(k);
        t.*rowMember(WindowName::frmQA3, FieldKind::Entity, k) = QStringLiteral("Out %1").arg(k);
        t.*rowMember(WindowName::frmQA3, FieldKind::DataFlow, k) =
            QStringLiteral("Result %1").arg(k);
    }
}

QStringList childNames(QAccessibleInterface* face) {
    QStringList names;
    for (int i = 0; i < face->childCount(); ++i)
        names.append(face->child(i)->text(QAccessible::Name));
    return names;
}

// Where a canvas element is on the screen.
QRect screenRect(const DiagramCanvas& canvas, const QString& element) {
    const CanvasElementDesign* e = canvas.model().design(element);
    const QRect r = Twips::toPixels(e->left, e->top, e->width, e->height);
    return QRect(canvas.mapToGlobal(r.topLeft()), r.size());
}

} // namespace

class tst_Accessibility : public QObject {
    Q_OBJECT
private slots:
    void cleanup() {
        QCOMPARE(liveTopLevelWindows(), 0);
        resetTemplateRecord();
    }

    void everyElementHasANameAndARole_data() {
        QTest::addColumn<WindowName>("window");
        for (WindowName window : allWindows)
            QTest::newRow(qPrintable(windowObjectName(window))) << window;
    }

    void everyElementHasANameAndARole() {
        QFETCH(WindowName, window);
        ProgramUnderTest program;
        Form* form = program.forms().show(window);
        QAccessibleInterface* windowFace = QAccessible::queryAccessibleInterface(form);
        QVERIFY(windowFace);
        QCOMPARE(windowFace->role(), QAccessible::Window);
        QVERIFY(!windowFace->text(QAccessible::Name).isEmpty());

        QSet<QString> controlNames;
        for (const ElementDesign& e : form->design().elements) {
            QWidget* widget = form->element(e.name);
            if (!widget)
                continue; // drawn, not a widget: its window describes it
            const QByteArray what = e.name.toUtf8();
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
            QVERIFY2(face, what);
            QCOMPARE(face->role(), expectedRole(e.kind));
            QVERIFY2(isInTree(windowFace, face), what);
            QCOMPARE(bool(face->state().invisible), !e.visible);
            QCOMPARE(bool(face->state().disabled), !e.enabled);

            const QString name = face->text(QAccessible::Name);
            const bool showsSomething =
                needsName(e.kind) && !(e.kind == ElementKind::Label && e.caption.isEmpty());
            if (showsSomething)
                QVERIFY2(!name.trimmed().isEmpty(), what);
            // The splash's platform line fills in the platform the program runs on.
            const bool platformLine = window == WindowName::frmSplash2 && e.name == "Label1";
            if (platformLine)
                QCOMPARE(name, SplashWindow::platformLine());
            else if (e.kind == ElementKind::Label || e.kind == ElementKind::CommandButton)
                QCOMPARE(name, FormBuilder::accessibleCaption(form->design(), e));
            // A control's name tells it from every other control of its window.
            const bool control = e.kind == ElementKind::TextBox ||
                                 e.kind == ElementKind::ComboBox ||
                                 e.kind == ElementKind::CommandButton;
            if (control) {
                QVERIFY2(!controlNames.contains(name),
                         qPrintable(e.name + QStringLiteral(": ") + name));
                controlNames.insert(name);
                QVERIFY2(face->state().focusable, what);
            }
        }
    }

    // The row state of an entity page reaches assistive technology as the boxes' enabled
    // state: closed rows say they are unavailable.
    void entityRowsSayWhetherTheyAreOpen_data() {
        QTest::addColumn<WindowName>("window");
        QTest::addColumn<int>("count");
        QTest::newRow("frmQA2 2") << WindowName::frmQA2 << 2;
        QTest::newRow("frmQA3 5") << WindowName::frmQA3 << 5;
    }

    void entityRowsSayWhetherTheyAreOpen() {
        QFETCH(WindowName, window);
        QFETCH(int, count);
        ProgramUnderTest program;
        auto* page = qobject_cast<EntityPage*>(program.forms().show(window));
        QVERIFY(page);
        page->combo()->setCurrentIndex(count - 1);
        page->countPicked();
        for (int row = 1; row <= EntityPage::rowCount; ++row) {
            for (TextBox* box : {page->entityBox(row), page->flowBox(row)}) {
                const QAccessible::State state =
                    QAccessible::queryAccessibleInterface(box)->state();
                QCOMPARE(bool(state.disabled), row > count);
            }
        }
    }

    // The painted diagram as assistive technology reads it: the fixed things on it, then each
    // shown entity, in reading order, with what each says; hidden slots are not there.
    void diagramTellsWhatItShows_data() {
        QTest::addColumn<QString>("inputCount");
        QTest::addColumn<QString>("outputCount");
        // The slots each count shows, from the top; only those take part.
        QTest::addColumn<QList<int>>("inputSlots");
        QTest::addColumn<QList<int>>("outputSlots");
        QTest::newRow("2/3") << "2"
                             << "3" << QList<int>{3, 4} << QList<int>{2, 3, 4};
        QTest::newRow("1/6") << "1"
                             << "6" << QList<int>{3} << QList<int>{1, 2, 3, 4, 5, 6};
        QTest::newRow("5/4") << "5"
                             << "4" << QList<int>{1, 2, 3, 4, 5} << QList<int>{2, 3, 4, 5};
        QTest::newRow("other text shows all")
            << "seven"
            << "1" << QList<int>{1, 2, 3, 4, 5, 6} << QList<int>{3};
    }

    void diagramTellsWhatItShows() {
        QFETCH(QString, inputCount);
        QFETCH(QString, outputCount);
        QFETCH(QList<int>, inputSlots);
        QFETCH(QList<int>, outputSlots);
        fillRecord(inputCount, outputCount);
        ProgramUnderTest program;
        auto* diagram = qobject_cast<DiagramWindow*>(program.forms().show(WindowName::frmDiagram));
        QVERIFY(diagram);
        DiagramCanvas& canvas = diagram->canvas();
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&canvas);
        QVERIFY(face);
        QCOMPARE(face->role(), QAccessible::Canvas);
        QCOMPARE(face->text(QAccessible::Name), QStringLiteral("System context diagram"));
        QCOMPARE(face->text(QAccessible::Description),
                 QStringLiteral("%1 input entities, %2 output entities")
                     .arg(inputSlots.size())
                     .arg(outputSlots.size()));

        QStringList expected{QStringLiteral("Input Processing")};
        for (int j = 1; j <= inputSlots.size(); ++j)
            expected << QStringLiteral("Input entity: In %1, data flow in: Flow %1").arg(j);
        expected << QStringLiteral("User interface: Clerk desk")
                 << QStringLiteral("Fixed flow: Request, from user interface to system")
                 << QStringLiteral("Fixed flow: Queries, from system to user interface")
                 << QStringLiteral("System: Payroll")
                 << QStringLiteral("Fixed flow: Diagnostic Data, from system to maintenance")
                 << QStringLiteral("Maintenance: Self test") << QStringLiteral("Output Processing");
        for (int j = 1; j <= outputSlots.size(); ++j)
            expected << QStringLiteral("Output entity: Out %1, data flow out: Result %1").arg(j);
        QCOMPARE(childNames(face), expected);

        for (int i = 0; i < face->childCount(); ++i) {
            QAccessibleInterface* item = face->child(i);
            QCOMPARE(item->role(), QAccessible::StaticText);
            QCOMPARE(item->parent(), face);
            QCOMPARE(face->indexOfChild(item), i);
            QVERIFY(!item->state().invisible);
            QVERIFY(!item->rect().isEmpty());
        }
        // A reader's pointer finds what is drawn under it.
        auto itemAt = [&](const QString& element) {
            const QPoint centre = screenRect(canvas, element).center();
            return face->childAt(centre.x(), centre.y());
        };
        QCOMPARE(itemAt(QStringLiteral("lblSystemName")),
                 face->child(expected.indexOf("System: Payroll")));
        QCOMPARE(
            itemAt(QStringLiteral("Label4")),
            face->child(expected.indexOf("Fixed flow: Queries, from system to user interface")));
        // The j-th entity read is the one in the j-th shown slot from the top.
        for (int j = 0; j < inputSlots.size(); ++j) {
            const QRect box = screenRect(canvas, QStringLiteral("lblInput%1").arg(inputSlots[j]));
            QVERIFY(face->child(1 + j)->rect().contains(box));
            QCOMPARE(itemAt(QStringLiteral("lblInput%1").arg(inputSlots[j])), face->child(1 + j));
        }
        const int firstOutput = face->childCount() - int(outputSlots.size());
        for (int j = 0; j < outputSlots.size(); ++j) {
            const QRect box = screenRect(canvas, QStringLiteral("lblOutput%1").arg(outputSlots[j]));
            QVERIFY(face->child(firstOutput + j)->rect().contains(box));
            QCOMPARE(itemAt(QStringLiteral("lblOutput%1").arg(outputSlots[j])),
                     face->child(firstOutput + j));
        }
    }

    // The buttons are real widgets beside the canvas, in the window's tree, not drawn items.
    void diagramButtonsStayRealWidgets() {
        fillRecord(QStringLiteral("2"), QStringLiteral("3"));
        ProgramUnderTest program;
        Form* diagram = program.forms().show(WindowName::frmDiagram);
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(diagram);
        QStringList buttons;
        int canvases = 0;
        // The drawing and its buttons lie in the window's scroll area.
        QList<QAccessibleInterface*> pending{window};
        while (!pending.isEmpty()) {
            QAccessibleInterface* face = pending.takeFirst();
            for (int i = 0; i < face->childCount(); ++i) {
                QAccessibleInterface* child = face->child(i);
                if (child->role() == QAccessible::Button)
                    buttons << child->text(QAccessible::Name);
                canvases += child->role() == QAccessible::Canvas;
                if (child->role() != QAccessible::Canvas)
                    pending.append(child);
            }
        }
        buttons.sort();
        QCOMPARE(buttons, (QStringList{"Back", "Exit", "Print"}));
        QCOMPARE(canvases, 1);
    }

    // A name is read as the record holds it: markup stays characters, and a control character
    // is a blank, as the drawing shows it.
    void diagramNamesArePlainText() {
        fillRecord(QStringLiteral("1"), QStringLiteral("1"));
        TemplateRecord::current().SystemName = QStringLiteral("<b>Pay</b>\troll");
        ProgramUnderTest program;
        auto* diagram = qobject_cast<DiagramWindow*>(program.forms().show(WindowName::frmDiagram));
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&diagram->canvas());
        QVERIFY(childNames(face).contains(QStringLiteral("System: <b>Pay</b> roll")));
    }

    // What a user types is what assistive technology reads back, and a box can be filled
    // through the interface, as a screen reader user's tools do.
    void textBoxesReadAndTakeTheirText() {
        ProgramUnderTest program;
        Form* page = program.forms().show(WindowName::frmQA1);
        auto* box = page->element<TextBox>(QStringLiteral("txtSystemName"));
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(box);
        QVERIFY(face->textInterface() && face->editableTextInterface());
        QTest::keyClicks(box, QStringLiteral("Payroll"));
        QCOMPARE(face->text(QAccessible::Value), QStringLiteral("Payroll"));
        face->setText(QAccessible::Value, QStringLiteral("Billing"));
        QCOMPARE(box->text(), QStringLiteral("Billing"));
    }
};

QTEST_MAIN(tst_Accessibility)
#include "tst_accessibility.moc"
