// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/Accessibility.h"

#include "shell/frmSplash2.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace Accessibility {

namespace {

// The splash screen waits for a key. Assistive technology that cannot type (a screen reader's
// own commands, a desktop without a keyboard of its own) presses it instead, which leads on
// as a typed character does.
class SplashAccessible : public QAccessibleWidget {
public:
    explicit SplashAccessible(frmSplash2* splash)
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
        QMetaObject::invokeMethod(static_cast<frmSplash2*>(widget()), &frmSplash2::Form_KeyPress,
                                  Qt::QueuedConnection);
    }
};

} // namespace

QAccessibleInterface* shellFactory(const QString& className, QObject* object) {
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (className == QLatin1String("frmSplash2"))
        return new SplashAccessible(static_cast<frmSplash2*>(widget));
    if (className == QLatin1String("Form"))
        return new QAccessibleWidget(widget, QAccessible::Window);
    if (className == QLatin1String("FrameElement"))
        return new QAccessibleWidget(widget, QAccessible::Grouping);
    if (className == QLatin1String("LineElement"))
        return new QAccessibleWidget(widget, QAccessible::Separator);
    return nullptr;
}

void installFactory(QAccessible::InterfaceFactory factory) {
    // Qt keeps a plain list and would ask a factory installed twice twice.
    QAccessible::removeFactory(factory);
    QAccessible::installFactory(factory);
}

} // namespace Accessibility
