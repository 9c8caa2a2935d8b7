// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pages/SplashWindow.h"

#include "shell/Accessibility.h"
#include "shell/Version.h"
#include "shell/WindowLayer.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QSysInfo>

namespace {

// The splash screen waits for a key. Assistive technology that cannot type (a screen reader's
// own commands, a desktop without a keyboard of its own) presses it instead, which leads on
// as a typed character does.
class SplashAccessible : public QAccessibleWidget {
public:
    explicit SplashAccessible(SplashWindow* splash)
        : QAccessibleWidget(splash, QAccessible::Window) {}

    QStringList actionNames() const override {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (action != pressAction()) {
            QAccessibleWidget::doAction(action);
            return;
        }
        // Queued: the handler unloads the window that this call is still reading.
        QMetaObject::invokeMethod(static_cast<SplashWindow*>(widget()),
                                  &SplashWindow::continueToFirstPage, Qt::QueuedConnection);
    }
};

QAccessibleInterface* splashAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String("SplashWindow") && object && object->isWidgetType())
        return new SplashAccessible(static_cast<SplashWindow*>(object));
    return nullptr;
}

ElementDesign splashLabel(QString name, QString caption, int left, int top, int width, int height,
                          FontSpec font) {
    ElementDesign e =
        labelElement(std::move(name), std::move(caption), left, top, width, height, font);
    e.container = QStringLiteral("Frame1");
    return e;
}

FormDesign makeDesign() {
    FormDesign d{
        .window = WindowName::frmSplash2,
        .textContext = "SplashWindow",
        .caption = QString(),
        .clientWidth = 9690,
        .clientHeight = 6060,
        .backColor = SystemColor::InactiveCaptionText,
        .placement = Placement::CenterScreen,
    };
    d.elements.push_back(ElementDesign{
        .name = QStringLiteral("Frame1"),
        .kind = ElementKind::Frame,
        .left = 120,
        .top = 120,
        .width = 9465,
        .height = 5835,
        .backColor = SystemColor::ButtonFace,
    });
    auto autoSized = [](ElementDesign e, TextAlign align = TextAlign::Left) {
        e.autoSize = true;
        e.align = align;
        return e;
    };
    d.elements.push_back(autoSized(splashLabel(QStringLiteral("lblCompanyProduct"),
                                               QStringLiteral(TESSALINE_ORGANISATION), 4035, 840,
                                               3870, 435, arial(18, true))));
    d.elements.push_back(
        autoSized(splashLabel(QStringLiteral("lblProductName"), QStringLiteral("Tessaline"), 3840,
                              1275, 4410, 330, arial(14.25, true))));
    d.elements.push_back(autoSized(splashLabel(QStringLiteral("lblPlatform"),
                                               QT_TRANSLATE_NOOP("SplashWindow", "Platform:"), 4455,
                                               1815, 1380, 360, arial(15.75, true)),
                                   TextAlign::Right));
    d.elements.push_back(splashLabel(QStringLiteral("Label1"),
                                     QT_TRANSLATE_NOOP("SplashWindow", "%1 Application"), 6000,
                                     1900, 2415, 255, arial(12)));
    d.elements.push_back(autoSized(splashLabel(QStringLiteral("lblVersion"),
                                               QT_TRANSLATE_NOOP("SplashWindow", "Version:"), 4830,
                                               2295, 975, 285, arial(12, true)),
                                   TextAlign::Right));
    d.elements.push_back(splashLabel(QStringLiteral("Label2"), QStringLiteral(TESSALINE_VERSION),
                                     6000, 2325, 1455, 255, arial(12)));
    d.elements.push_back(ElementDesign{
        .name = QStringLiteral("imgLogo"),
        .kind = ElementKind::Image,
        .caption = QT_TRANSLATE_NOOP("SplashWindow", "Tessaline logo"),
        .left = 720,
        .top = 960,
        .width = 2055,
        .height = 2385,
        .container = QStringLiteral("Frame1"),
        .picture = QStringLiteral("logo"),
    });
    d.elements.push_back(splashLabel(QStringLiteral("Label3"),
                                     QT_TRANSLATE_NOOP("SplashWindow", "Developed By:"), 6240, 4320,
                                     2415, 255, arial(9.75, true)));
    d.elements.push_back(splashLabel(QStringLiteral("lblCompany"),
                                     QStringLiteral(TESSALINE_DEVELOPER1), 6240, 4680, 2535, 255,
                                     arial(9.75)));
    d.elements.push_back(splashLabel(QStringLiteral("Label4"), QStringLiteral(TESSALINE_DEVELOPER2),
                                     6240, 4935, 2655, 255, arial(9.75)));
    d.elements.push_back(splashLabel(QStringLiteral("Label5"), QStringLiteral(TESSALINE_DEVELOPER3),
                                     6240, 5175, 2055, 255, arial(9.75)));
    d.elements.push_back(splashLabel(QStringLiteral("Label6"),
                                     QT_TRANSLATE_NOOP("SplashWindow", "Press any key to continue"),
                                     480, 5280, 3135, 255, arial(9.75, true)));
    return d;
}

// The platform the program was built for, which is the one it runs on.
QString platformName() {
#if defined(Q_OS_LINUX)
    return QStringLiteral("Linux");
#elif defined(Q_OS_FREEBSD)
    return QStringLiteral("FreeBSD");
#elif defined(Q_OS_MACOS)
    return QStringLiteral("macOS");
#elif defined(Q_OS_WIN)
    return QStringLiteral("Windows");
#else
    return QSysInfo::kernelType();
#endif
}

} // namespace

const FormDesign& SplashWindow::designTable() {
    static const FormDesign design = makeDesign();
    return design;
}

SplashWindow::SplashWindow(WindowLayer& forms)
    : Form(forms, designTable()) {
    Accessibility::installFactory(&splashAccessible);
    // No element takes the focus, so the window itself receives every key.
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(QStringLiteral("Tessaline"));
    auto* platform = element<QLabel>(QStringLiteral("Label1"));
    platform->setText(platform->text().arg(platformName()));
    platform->setAccessibleName(platform->text());
}

QString SplashWindow::platformLine() {
    return designTable()
        .text(designTable().element(QStringLiteral("Label1"))->caption)
        .arg(platformName());
}

void SplashWindow::mouseReleaseEvent(QMouseEvent* event) {
    // A click of the primary button leads on as a key does; a click elsewhere in the window
    // reaches it through the labels, which take no clicks of their own.
    if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint())) {
        event->ignore();
        return;
    }
    event->accept();
    continueToFirstPage();
}

void SplashWindow::keyPressEvent(QKeyEvent* event) {
    // Only keys that type a character count: arrows, function keys and lone modifiers
    // type nothing.
    if (event->text().isEmpty()) {
        event->ignore();
        return;
    }
    event->accept();
    continueToFirstPage();
}

void SplashWindow::continueToFirstPage() {
    forms().unload(WindowName::frmSplash2);
    forms().show(WindowName::frmQA1);
}

void SplashWindow::windowSystemClose() {
    // Nothing else is loaded yet, so closing the splash ends the program.
    forms().unloadAll();
}
