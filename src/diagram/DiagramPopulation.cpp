// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "diagram/DiagramPopulation.h"

#include "diagram/DiagramCanvas.h"
#include "diagram/DiagramSlots.h"
#include "record/TemplateRecord.h"

#include <utility>
#include <vector>

namespace {

// Which slots the rows a count opens take, from the top: one entity sits in slot 3 and each
// further one adds a slot alternately below and above.
std::pair<int, int> slotRun(const QString& count) {
    // Entry n - 1 spans exactly n slots, so a row's place in the run is also its row number: a
    // count of 4 gives {2, 5}, the slots 2, 3, 4 and 5.
    static const std::pair<int, int> runs[] = {{3, 3}, {3, 4}, {2, 4}, {2, 5}, {1, 5}, {1, 6}};
    // The index is not checked here, so this relies on openRows giving 1 to 6.
    return runs[openRows(count) - 1];
}

// Elements are only turned on here, never hidden, so the model must arrive with its slots still
// closed; filling it again with a smaller count would leave the earlier slots showing.
void showSlots(DiagramCanvasModel& model, const TemplateRecord& record, WindowName page,
               DiagramSide side, const QString& count) {
    const auto [first, last] = slotRun(count);
    std::vector<DiagramSlot> shown;
    for (int slot = first; slot <= last; ++slot)
        shown.push_back(DiagramSlot::of(side, slot));
    // The j-th open slot from the top shows entity j; fields beyond the count are not read.
    for (size_t j = 0; j < shown.size(); ++j) {
        model.setVisible(shown[j].box, true);
        // Rows are numbered from 1 while j starts at 0. With a count of 3, slot 2 takes row 1,
        // slot 3 row 2 and slot 4 row 3.
        model.setCaption(shown[j].box,
                         record.*rowMember(page, FieldKind::Entity, static_cast<int>(j) + 1));
    }
    for (size_t j = 0; j < shown.size(); ++j) {
        model.setVisible(shown[j].dataFlow, true);
        model.setCaption(shown[j].dataFlow,
                         record.*rowMember(page, FieldKind::DataFlow, static_cast<int>(j) + 1));
    }
    for (const DiagramSlot& slot : shown) {
        for (const QString& segment : slot.arrow)
            model.setVisible(segment, true);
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
    showSlots(model, record, WindowName::frmQA2, DiagramSide::Input, inputCount);
    showSlots(model, record, WindowName::frmQA3, DiagramSide::Output, outputCount);
}

void paintRecordDiagram(QPainter& painter, const TemplateRecord& record) {
    DiagramCanvasModel model;
    populateDiagram(model, record);
    DiagramDrawing(model).paintOutput(painter);
}

// The reverse of populateDiagram: the fixed names are tried first, then the open slots of both
// sides. It shares slotRun with showSlots, so an element leads back to the very field its caption
// came from; a change to the pairing in one must be made in the other.
const RecordField* fieldShownBy(const QString& element, const TemplateRecord& record) {
    // clang-format off
    static const std::pair<const char*, const char*> names[] = {
        {"lblSystemName", "SystemName"}, {"shpSystemName", "SystemName"},
        {"lblUserInterface", "InterfaceName"}, {"lblMaint", "MaintName"},
    };
    // clang-format on
    for (const auto& [shown, field] : names) {
        if (element == QLatin1String(shown))
            return recordField(QLatin1String(field));
    }
    const std::pair<DiagramSide, WindowName> sides[] = {{DiagramSide::Input, WindowName::frmQA2},
                                                        {DiagramSide::Output, WindowName::frmQA3}};
    for (const auto& [side, page] : sides) {
        // The count comes from the record passed in, not from a drawing, so the caller must pass
        // the record that the drawing was filled from.
        const auto [first, last] = slotRun(record.*recordField(page, FieldKind::Count)->member);
        for (int slot = first; slot <= last; ++slot) {
            const DiagramSlot named = DiagramSlot::of(side, slot);
            // With a count of 4 the run starts at slot 2, so slot 5 is row 5 - 2 + 1 = 4.
            const int row = slot - first + 1;
            if (element == named.box)
                return recordField(page, FieldKind::Entity, row);
            if (element == named.dataFlow)
                return recordField(page, FieldKind::DataFlow, row);
        }
    }
    // Arrow segments end here too, as they show no field.
    return nullptr;
}
