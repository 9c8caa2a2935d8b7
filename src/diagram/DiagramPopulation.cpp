// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "diagram/DiagramPopulation.h"

#include "diagram/DiagramCanvas.h"
#include "record/TemplateRecord.h"

#include <utility>

namespace {

// Which slots a count text opens, from the top: one entity sits in slot 3 and each further one
// adds a slot alternately below and above. The text is compared exactly; anything but "1" to
// "5" opens all six.
std::pair<int, int> slotRun(const QString& count) {
    static const char* const texts[] = {"1", "2", "3", "4", "5"};
    static const std::pair<int, int> runs[] = {{3, 3}, {3, 4}, {2, 4}, {2, 5}, {1, 5}};
    for (int i = 0; i < 5; ++i) {
        if (count == QLatin1String(texts[i]))
            return runs[i];
    }
    return {1, 6};
}

void showSlots(DiagramCanvasModel& model, const TemplateRecord& record, WindowName page,
               const QString& side, const QString& count) {
    const auto [first, last] = slotRun(count);
    const QString box = QStringLiteral("lbl%1").arg(side);
    const QString flow = QStringLiteral("lbl%1DataFlow").arg(side);
    const QString segment =
        side == QLatin1String("Input") ? QStringLiteral("L") : QStringLiteral("LineOut");
    // The j-th open slot from the top shows entity j; fields beyond the count are not read.
    for (int slot = first; slot <= last; ++slot) {
        const QString name = box + QString::number(slot);
        model.setVisible(name, true);
        model.setCaption(name, record.*rowMember(page, FieldKind::Entity, slot - first + 1));
    }
    for (int slot = first; slot <= last; ++slot) {
        const QString name = flow + QString::number(slot);
        model.setVisible(name, true);
        model.setCaption(name, record.*rowMember(page, FieldKind::DataFlow, slot - first + 1));
    }
    for (int slot = first; slot <= last; ++slot) {
        // Slot 3's arrow is one straight run with its head; every other has five segments.
        const QLatin1String letters = slot == 3 ? QLatin1String("abc") : QLatin1String("abcde");
        for (QChar letter : letters)
            model.setVisible(segment + QString::number(slot) + letter, true);
    }
}

} // namespace

void populateDiagram(DiagramCanvasModel& model, const TemplateRecord& record) {
    model.setCaption(QStringLiteral("lblUserInterface"), record.InterfaceName);
    model.setCaption(QStringLiteral("lblSystemName"), record.SystemName);
    model.setCaption(QStringLiteral("lblMaint"), record.MaintName);

    // Both counts are read before any slot is touched.
    const QString inputCount = record.InputCount;
    const QString outputCount = record.OutputCount;
    showSlots(model, record, WindowName::frmQA2, QStringLiteral("Input"), inputCount);
    showSlots(model, record, WindowName::frmQA3, QStringLiteral("Output"), outputCount);
}
