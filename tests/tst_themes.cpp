// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/Palettes.h"
#include "support/TestSupport.h"

#include "diagram/DiagramCanvas.h"
#include "diagram/DiagramWindow.h"
#include "pages/EntityPage.h"
#include "record/TemplateRecord.h"
#include "shell/SystemColors.h"
#include "shell/TextBox.h"
#include "shell/Twips.h"

#include <QApplication>
#include <QComboBox>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <algorithm>

Q_DECLARE_METATYPE(WindowName)

// Every text stays legible under the desktop's light theme and under a dark one: the colours
// each label, box, list and button is drawn in, taken from the widget as it paints, meet the
// contrast that legible text needs; and an entity page's open and closed rows stay apart.
namespace {

QPalette themePalette(const QString& theme) {
    return theme == QLatin1String("dark") ? darkPalette() : lightPalette();
}

struct TextColors {
    QColor text;
    QColor background;
    bool solidBackground = false; // the background is one flat colour (no gradient)
};

// The widget whose background shows behind a widget that paints none of its own.
const QWidget* backgroundOwner(const QWidget* widget) {
    while (widget->parentWidget() && !widget->autoFillBackground())
        widget = widget->parentWidget();
    return widget;
}

TextColors colorsUsedBy(const QWidget* widget) {
    const QPalette::ColorGroup group = widget->isEnabled() ? QPalette::Active : QPalette::Disabled;
    if (qobject_cast<const QLineEdit*>(widget))
        return {widget->palette().color(group, QPalette::Text),
                widget->palette().color(group, QPalette::Base), true};
    if (qobject_cast<const QPushButton*>(widget) || qobject_cast<const QComboBox*>(widget))
        return {widget->palette().color(group, QPalette::ButtonText),
                widget->palette().color(group, QPalette::Button), false};
    const QWidget* owner = backgroundOwner(widget);
    return {widget->palette().color(group, widget->foregroundRole()),
            owner->palette().color(group, owner->backgroundRole()), true};
}

QRgb commonestColor(const QImage& image) {
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    QRgb best = 0;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            best = it.key();
            most = it.value();
        }
    }
    return best;
}

// How near the image comes to a colour, as the contrast between the colour and its nearest
// pixel: 1 when the colour itself is drawn. Small smoothed text rarely covers a whole pixel, so
// its ink comes near its colour without always reaching it.
double nearestContrast(const QImage& image, const QColor& color) {
    double best = 21;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            best = std::min(best, contrastRatio(QColor(image.pixel(x, y)), color));
    return best;
}

// Ink this near its colour was drawn in that colour: another colour of legible contrast to
// the background would stand further off.
constexpr double inkTolerance = 1.5;

// On an entity page every row is opened, so each box shows text as a user sees it.
void openEveryRow(Form* form) {
    if (auto* page = qobject_cast<EntityPage*>(form)) {
        page->combo()->setCurrentIndex(EntityPage::rowCount - 1);
        page->countPicked();
    }
}

bool showsText(const QWidget* widget) {
    if (auto* label = qobject_cast<const QLabel*>(widget))
        return label->pixmap().isNull() && !label->text().trimmed().isEmpty();
    return qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QPushButton*>(widget) ||
           qobject_cast<const QComboBox*>(widget);
}

// Closed rows are told from open ones by their background alone, so the two must differ at a
// glance; this is well above what the eye tells apart side by side.
constexpr double distinctRowContrast = 1.5;

} // namespace

class tst_Themes : public QObject {
    Q_OBJECT
private:
    QPalette m_desktopPalette;

private slots:
    void initTestCase() { m_desktopPalette = QApplication::palette(); }

    void cleanup() {
        QCOMPARE(liveTopLevelWindows(), 0);
        resetTemplateRecord();
        QApplication::setPalette(m_desktopPalette);
    }

    void contrastRatioFollowsTheGuidelines_data() {
        QTest::addColumn<QColor>("a");
        QTest::addColumn<QColor>("b");
        QTest::addColumn<double>("ratio");
        QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
        QTest::newRow("same colour") << QColor(0x35, 0x35, 0x35) << QColor(0x35, 0x35, 0x35) << 1.0;
        // The guidelines' own threshold grey: #767676 on white is just above 4.5.
        QTest::newRow("threshold grey") << QColor(0x76, 0x76, 0x76) << QColor(Qt::white) << 4.54;
        QTest::newRow("order does not matter")
            << QColor(Qt::white) << QColor(0x76, 0x76, 0x76) << 4.54;
    }

    void contrastRatioFollowsTheGuidelines() {
        QFETCH(QColor, a);
        QFETCH(QColor, b);
        QFETCH(double, ratio);
        QVERIFY(qAbs(contrastRatio(a, b) - ratio) < 0.01);
    }

    void everyTextIsLegible_data() {
        QTest::addColumn<QString>("theme");
        QTest::addColumn<WindowName>("window");
        QTest::addColumn<QString>("element");
        for (const QString& theme : {QStringLiteral("light"), QStringLiteral("dark")}) {
            ProgramUnderTest program;
            for (WindowName window : allWindows) {
                Form* form = program.forms().show(window);
                openEveryRow(form);
                for (const ElementDesign& e : form->design().elements) {
                    const QWidget* widget = form->element(e.name);
                    if (widget && e.visible && showsText(widget))
                        QTest::addRow("%s %s.%s", qPrintable(theme),
                                      qPrintable(windowObjectName(window)), qPrintable(e.name))
                            << theme << window << e.name;
                }
                program.forms().unload(window);
            }
        }
    }

    void everyTextIsLegible() {
        QFETCH(QString, theme);
        QFETCH(WindowName, window);
        QFETCH(QString, element);
        QApplication::setPalette(themePalette(theme));
        ProgramUnderTest program;
        Form* form = program.forms().show(window);
        openEveryRow(form);
        QWidget* widget = form->element(element);
        if (auto* box = qobject_cast<TextBox*>(widget))
            box->setText(QStringLiteral("Wages"));

        const TextColors used = colorsUsedBy(widget);
        QVERIFY2(contrastRatio(used.text, used.background) >= legibleTextContrast,
                 qPrintable(QStringLiteral("%1 on %2: %3")
                                .arg(used.text.name(), used.background.name())
                                .arg(contrastRatio(used.text, used.background))));
        // These are the colours on screen: the text is drawn in its colour, and a flat
        // background is what most of the widget shows.
        const QImage shot = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QVERIFY2(nearestContrast(shot, used.text) <= inkTolerance, qPrintable(used.text.name()));
        if (used.solidBackground)
            QCOMPARE(QColor(commonestColor(shot)).name(), used.background.name());
    }

    // The diagram paints its labels itself, in the colours of its own table.
    void diagramTextIsLegible_data() {
        QTest::addColumn<QString>("theme");
        QTest::addColumn<QString>("label");
        for (const QString& theme : {QStringLiteral("light"), QStringLiteral("dark")}) {
            for (const CanvasElementDesign& e : DiagramCanvasData::elements()) {
                if (e.kind == CanvasKind::Label)
                    QTest::addRow("%s %s", qPrintable(theme), qPrintable(e.name))
                        << theme << e.name;
            }
        }
    }

    void diagramTextIsLegible() {
        QFETCH(QString, theme);
        QFETCH(QString, label);
        QApplication::setPalette(themePalette(theme));
        // Every slot shown, every box and label with a name in it.
        TemplateRecord& t = TemplateRecord::current();
        t.SystemName = t.InterfaceName = t.MaintName = QStringLiteral("Wages");
        t.InputCount = t.OutputCount = QStringLiteral("6");
        for (const RecordField& field : recordFields()) {
            if (field.kind == FieldKind::Entity)
                t.*field.member = QStringLiteral("Bank");
            else if (field.kind == FieldKind::DataFlow)
                t.*field.member = QStringLiteral("Wages");
        }
        ProgramUnderTest program;
        auto* diagram = qobject_cast<DiagramWindow*>(program.forms().show(WindowName::frmDiagram));
        const CanvasElementDesign* e = diagram->canvas().model().design(label);
        QVERIFY(diagram->canvas().model().isVisible(label));
        const QColor text = systemColor(e->foreColor);
        const QColor background = systemColor(e->backColor);
        QVERIFY2(contrastRatio(text, background) >= legibleTextContrast,
                 qPrintable(QStringLiteral("%1 on %2: %3")
                                .arg(text.name(), background.name())
                                .arg(contrastRatio(text, background))));
        // Inside the border, where only the label's own fill and text are drawn.
        const QRect rect =
            Twips::toPixels(e->left, e->top, e->width, e->height).adjusted(1, 1, -1, -1);
        const QImage shot =
            diagram->canvas().grab(rect).toImage().convertToFormat(QImage::Format_RGB32);
        QVERIFY2(nearestContrast(shot, text) <= inkTolerance, qPrintable(text.name()));
        QCOMPARE(QColor(commonestColor(shot)).name(), background.name());
    }

    // A desktop that switches theme while the program runs: the windows take the new colours,
    // and an entity page still tells open rows from closed ones, so its checks still hold.
    void windowsFollowAThemeSwitch_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::newRow("light to dark") << "light"
                                       << "dark";
        QTest::newRow("dark to light") << "dark"
                                       << "light";
    }

    void windowsFollowAThemeSwitch() {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QApplication::setPalette(themePalette(from));
        ProgramUnderTest program;
        Form* help = program.forms().show(WindowName::frmHelp1);
        auto* qa3 = qobject_cast<EntityPage*>(program.forms().show(WindowName::frmQA3));
        auto* qa2 = qobject_cast<EntityPage*>(program.forms().show(WindowName::frmQA2));
        qa2->combo()->setCurrentIndex(1);
        qa2->countPicked();

        QApplication::setPalette(themePalette(to));
        ProgramUnderTest::settle();
        auto* text = help->element<QLabel>(QStringLiteral("Label1"));
        const TextColors used = colorsUsedBy(text);
        QCOMPARE(used.text, systemColor(SystemColor::ButtonText));
        QCOMPARE(used.background, systemColor(SystemColor::TitleBarText));
        QVERIFY(contrastRatio(used.text, used.background) >= legibleTextContrast);
        QCOMPARE(help->palette().color(QPalette::Window), systemColor(SystemColor::ButtonFace));
        for (int row = 1; row <= EntityPage::rowCount; ++row) {
            QCOMPARE(qa2->entityBox(row)->backColor(),
                     systemColor(row <= 2 ? SystemColor::WindowBackground : SystemColor::GrayText));
            QCOMPARE(qa3->flowBox(row)->backColor(), systemColor(SystemColor::GrayText));
        }

        // No count picked on the output page yet: its forward command still says so.
        program.clearMessageBoxes();
        qa3->forward();
        QCOMPARE(program.messageBoxes().size(), 1);
        QCOMPARE(program.messageBoxes().first().prompt,
                 QStringLiteral("You must select number of entity(s) !"));
        QVERIFY(!program.forms().isLoaded(WindowName::frmDiagram));
    }

    void openAndClosedRowsStayDistinct_data() {
        QTest::addColumn<QString>("theme");
        QTest::addColumn<WindowName>("window");
        for (const QString& theme : {QStringLiteral("light"), QStringLiteral("dark")}) {
            for (WindowName window : {WindowName::frmQA2, WindowName::frmQA3})
                QTest::addRow("%s %s", qPrintable(theme), qPrintable(windowObjectName(window)))
                    << theme << window;
        }
    }

    void openAndClosedRowsStayDistinct() {
        QFETCH(QString, theme);
        QFETCH(WindowName, window);
        QApplication::setPalette(themePalette(theme));
        ProgramUnderTest program;
        auto* page = qobject_cast<EntityPage*>(program.forms().show(window));
        page->combo()->setCurrentIndex(2);
        page->countPicked();
        const QImage open = page->entityBox(3)->grab().toImage();
        const QImage closed = page->entityBox(4)->grab().toImage();
        const QColor openColor(commonestColor(open));
        const QColor closedColor(commonestColor(closed));
        QCOMPARE(openColor, systemColor(SystemColor::WindowBackground));
        QCOMPARE(closedColor, systemColor(SystemColor::GrayText));
        QVERIFY2(
            contrastRatio(openColor, closedColor) >= distinctRowContrast,
            qPrintable(QStringLiteral("%1 against %2").arg(openColor.name(), closedColor.name())));
    }
};

QTEST_MAIN(tst_Themes)
#include "tst_themes.moc"
