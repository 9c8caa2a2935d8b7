// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCoreApplication>
#include <QString>

// What the data-entry pages tell the user when a forward command cannot go on.
namespace PageMessages {

inline QString fillTheBoxes() {
    return QCoreApplication::translate("PageMessages", "You must fill the text box(s) !");
}

inline QString selectACount() {
    return QCoreApplication::translate("PageMessages", "You must select number of entity(s) !");
}

} // namespace PageMessages
