// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessible>

// Describes the program's own widget kinds to assistive technology: a window of the program is
// a window, a frame groups what it holds, and a drawn line is a separator. Qt's own widgets
// (labels, text boxes, buttons, lists, images) keep the roles Qt gives them.
namespace Accessibility {

QAccessibleInterface* shellFactory(const QString& className, QObject* object);

// Installs a factory once; installing it again changes nothing.
void installFactory(QAccessible::InterfaceFactory factory);

} // namespace Accessibility
