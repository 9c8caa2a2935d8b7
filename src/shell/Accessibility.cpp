// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/Accessibility.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace Accessibility {

QAccessibleInterface* shellFactory(const QString& className, QObject* object) {
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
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
