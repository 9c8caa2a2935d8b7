#pragma once

#include <QString>

// What the data-entry pages tell the user when a forward command cannot go on.
namespace PageMessages {

inline QString fillTheBoxes() {
    return QStringLiteral("You must fill the text box(s) !");
}

inline QString selectACount() {
    return QStringLiteral("You must select number of entity(s) !");
}

} // namespace PageMessages
