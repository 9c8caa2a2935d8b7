// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "diagram/DiagramSlots.h"

#include <vector>

namespace {

DiagramSlot named(DiagramSide side, int slot) {
    const bool input = side == DiagramSide::Input;
    const QString number = QString::number(slot);
    const QLatin1String name = input ? QLatin1String("Input") : QLatin1String("Output");
    const QLatin1String segment = input ? QLatin1String("L") : QLatin1String("LineOut");
    DiagramSlot named{QLatin1String("lbl") + name + number,
                      QLatin1String("lbl") + name + QLatin1String("DataFlow") + number,
                      {}};
    // Slot 3's arrow is one straight run with its head; every other has five segments.
    const QLatin1String letters = slot == 3 ? QLatin1String("abc") : QLatin1String("abcde");
    for (QChar letter : letters)
        named.arrow.append(segment + number + letter);
    return named;
}

} // namespace

DiagramSlot DiagramSlot::of(DiagramSide side, int slot) {
    // Named once: every diagram filled and every setting of its captions asks for them.
    static const std::vector<DiagramSlot> table = [] {
        std::vector<DiagramSlot> all;
        for (DiagramSide each : {DiagramSide::Input, DiagramSide::Output})
            for (int k = 1; k <= perSide; ++k)
                all.push_back(named(each, k));
        return all;
    }();
    if (slot < 1 || slot > perSide)
        return named(side, slot);
    return table[(side == DiagramSide::Input ? 0 : perSide) + slot - 1];
}
