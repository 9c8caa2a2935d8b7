// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

// The two columns of entities: inputs on the left, outputs on the right.
enum class DiagramSide { Input, Output };

// An entity slot of the drawing by the names of its elements: the entity's box, the data-flow
// label above its arrow and the arrow's segments. Each side has six slots, numbered from the
// top.
struct DiagramSlot {
    QString box;
    QString dataFlow;
    QStringList arrow;

    static constexpr int perSide = 6;

    // Slot `slot` (1 to 6) of `side`.
    static DiagramSlot of(DiagramSide side, int slot);
};
