#include "support/TestSupport.h"

#include "pages/EntityPage.h"
#include "shell/FormBuilder.h"
#include "shell/TextBox.h"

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
        Form* form = program.forms().Show(window);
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
            if (e.kind == ElementKind::Label || e.kind == ElementKind::CommandButton)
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
        auto* page = qobject_cast<EntityPage*>(program.forms().Show(window));
        QVERIFY(page);
        page->combo()->setCurrentIndex(count - 1);
        page->Combo_Click();
        for (int row = 1; row <= EntityPage::rowCount; ++row) {
            for (TextBox* box : {page->entityBox(row), page->flowBox(row)}) {
                const QAccessible::State state =
                    QAccessible::queryAccessibleInterface(box)->state();
                QCOMPARE(bool(state.disabled), row > count);
            }
        }
    }

    // What a user types is what assistive technology reads back, and a box can be filled
    // through the interface, as a screen reader user's tools do.
    void textBoxesReadAndTakeTheirText() {
        ProgramUnderTest program;
        Form* page = program.forms().Show(WindowName::frmQA1);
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
