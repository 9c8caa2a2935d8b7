// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "diagram/DiagramCanvasData.h"

namespace {

// Holds the whole drawing as fixed data: small helpers each fill one record with the defaults of
// its sort of element, and a single table strings the records together. The table is built once,
// on the first request, and is then shared read-only by its readers. Those readers reach an
// element by its place in the table, often after turning a name into that place, so both the order
// and the spelling of the names are relied on elsewhere. Coordinates are twips as designed;
// DiagramGeometry later shifts some line ends when it works out what is drawn.
CanvasElementDesign line(const char* name, int x1, int y1, int x2, int y2) {
    return CanvasElementDesign{
        .name = QString::fromLatin1(name),
        .kind = CanvasKind::Line,
        .x1 = x1,
        .y1 = y1,
        .x2 = x2,
        .y2 = y2,
    };
}

// A segment of an entity slot's arrow: hidden until the slot is shown.
CanvasElementDesign slotLine(const char* name, int x1, int y1, int x2, int y2) {
    // A bent arrow is made of straight runs and two head strokes. L1a goes right along y 2160 to x
    // 3360, L1b goes down that column to y 3120, L1c goes on to x 3720, and L1d and L1e meet
    // there. Slot 3 lies level with the system's shape and needs one run only. The upright runs
    // stand in columns 3240, 3360 and 3480, so that the arrows of neighbouring slots don't run
    // into each other; moving one column means checking the slots beside it.
    CanvasElementDesign e = line(name, x1, y1, x2, y2);
    e.visible = false;
    return e;
}

// A region caption or the name of a fixed flow: text on the window's own colour.
CanvasElementDesign caption(const char* name, const char* text, int left, int top, int width,
                            int height, FontSpec font, TextAlign align = TextAlign::Left) {
    // The text is stored just as passed in. QT_TRANSLATE_NOOP in the table only marks a literal
    // for the translation tools and yields it unchanged, so this record carries the source text,
    // not a translated one.
    return CanvasElementDesign{
        .name = QString::fromLatin1(name),
        .kind = CanvasKind::Label,
        .caption = QString::fromLatin1(text),
        .left = left,
        .top = top,
        .width = width,
        .height = height,
        .font = font,
        .backColor = SystemColor::ButtonFace,
        .foreColor = SystemColor::ButtonText,
        .align = align,
    };
}

// A white box with a border that holds a name: the user interface, maintenance and entities.
CanvasElementDesign systemBox(const char* name, QString text, int left, int top, int width,
                              int height, FontSpec font) {
    // The text is taken by value and moved into the record. The border flag matters beyond the
    // look: captionRoom takes one pixel off each side of a bordered label before it tests for
    // crossing lines, so an arrow that ends on the border doesn't narrow the caption's room.
    return CanvasElementDesign{
        .name = QString::fromLatin1(name),
        .kind = CanvasKind::Label,
        .caption = std::move(text),
        .left = left,
        .top = top,
        .width = width,
        .height = height,
        .font = font,
        .backColor = SystemColor::WindowBackground,
        .foreColor = SystemColor::WindowText,
        .border = true,
        .align = TextAlign::Center,
    };
}

// An entity box of a slot: hidden and empty until population shows it.
CanvasElementDesign entityBox(const char* name, int left, int top, int width, int height) {
    // Slots on both sides are stacked 840 twips apart, so slot n has its top at 960 + 840 * n:
    // slot 3 lies at 3480 and slot 6 at 6000. With a height of 732 this leaves 108 twips between
    // two input boxes.
    CanvasElementDesign e = systemBox(name, QString(), left, top, width, height, arial(14.25));
    e.visible = false;
    return e;
}

// The one-line label above an arrow that names the data flow: hidden and empty at first.
CanvasElementDesign dataFlowLabel(const char* name, int left, int top, int width) {
    // The height of 165 goes with the tops chosen in the table: lblInputDataFlow1 ends at 1920 +
    // 165 = 2085, which is 75 twips above its arrow at 2160. A taller label could reach the line,
    // and captionRoom would then take the line's strip out of the caption's room.
    CanvasElementDesign e = caption(name, "", left, top, width, 165, arial(6.75));
    e.visible = false;
    return e;
}

// An element's position here is also its index, so an inserted row shifts the indices after it.
// Names must be unique, because a name lookup keeps one place per name. lblSystemName has to come
// after shpSystemName, whose fill would otherwise cover it. Line ends that meet must be equal to
// the twip, since joinBoxes finds an arrow's tip and tail by comparing points: Line8, Line9 and
// Line10 share (4800, 2880), and all three move down 120 twips to the shape's top at 3000. Line4
// and Line11 must keep their right end second, as drawnLines replaces that one.
std::vector<CanvasElementDesign> makeTable() {
    // Bottom of the stacking order first; the last element lies on top.
    return {
        line("Line1", 0, 1440, 11400, 1440),
        line("Line4", 2400, 6840, 8640, 6840),
        line("Line5", 6120, 2880, 6120, 1200),
        line("Line6", 6120, 1200, 6000, 1320),
        line("Line7", 6240, 1320, 6120, 1200),
        line("Line8", 4800, 1200, 4800, 2880),
        line("Line9", 4800, 2880, 4920, 2760),
        line("Line10", 4680, 2760, 4800, 2880),
        line("Line11", 0, 8520, 11160, 8520),
        systemBox("lblUserInterface", QString(), 4080, 240, 2775, 855, arial(18)),
        entityBox("lblInput1", 360, 1800, 1692, 732),
        entityBox("lblInput3", 360, 3480, 1692, 732),
        entityBox("lblInput2", 360, 2640, 1692, 732),
        systemBox("lblMaint", QStringLiteral("  "), 4440, 7200, 2172, 972, arial(14.25)),
        line("Line12", 5520, 5400, 5520, 7080),
        line("Line13", 5640, 6960, 5520, 7080),
        line("Line14", 5400, 6960, 5520, 7080),
        CanvasElementDesign{
            .name = QStringLiteral("shpSystemName"),
            .kind = CanvasKind::Shape,
            .left = 3840,
            .top = 3000,
            .width = 3135,
            .height = 2295,
            .backColor = SystemColor::ActiveBorder,
            .foreColor = SystemColor::WindowFrame,
            .border = true,
        },
        entityBox("lblOutput4", 9360, 4320, 1695, 735),
        entityBox("lblInput5", 360, 5160, 1692, 732),
        entityBox("lblInput4", 360, 4320, 1692, 732),
        entityBox("lblOutput3", 9360, 3480, 1695, 735),
        entityBox("lblOutput2", 9360, 2640, 1695, 735),
        entityBox("lblOutput1", 9360, 1800, 1725, 735),
        entityBox("lblInput6", 360, 6000, 1692, 732),
        entityBox("lblOutput6", 9360, 6000, 1695, 735),
        entityBox("lblOutput5", 9360, 5160, 1695, 735),
        slotLine("L3a", 2040, 3840, 3720, 3840),
        slotLine("L3b", 3720, 3840, 3600, 3720),
        slotLine("L3c", 3600, 3960, 3720, 3840),
        slotLine("L2c", 3720, 3480, 3240, 3480),
        slotLine("L1c", 3720, 3120, 3360, 3120),
        slotLine("L1a", 2040, 2160, 3360, 2160),
        slotLine("L2d", 3720, 3480, 3600, 3360),
        slotLine("L2e", 3600, 3600, 3720, 3480),
        slotLine("L2b", 3240, 3000, 3240, 3480),
        slotLine("L2a", 2040, 3000, 3240, 3000),
        slotLine("L1d", 3720, 3120, 3600, 3000),
        slotLine("L1e", 3600, 3240, 3720, 3120),
        slotLine("L4c", 3720, 4320, 3240, 4320),
        slotLine("L5c", 3720, 4680, 3360, 4680),
        slotLine("L6c", 3720, 5040, 3480, 5040),
        slotLine("L4a", 2040, 4680, 3240, 4680),
        slotLine("L4d", 3720, 4320, 3600, 4200),
        slotLine("L4e", 3720, 4320, 3600, 4440),
        slotLine("L5a", 2040, 5520, 3360, 5520),
        slotLine("L5d", 3720, 4680, 3600, 4560),
        slotLine("L5e", 3600, 4800, 3720, 4680),
        slotLine("L6a", 2040, 6360, 3480, 6360),
        slotLine("L6d", 3720, 5040, 3600, 4920),
        slotLine("L6e", 3600, 5160, 3720, 5040),
        slotLine("LineOut1a", 7080, 3120, 7320, 3120),
        slotLine("LineOut2a", 7080, 3480, 7440, 3480),
        slotLine("LineOut3a", 7080, 3840, 9120, 3840),
        slotLine("LineOut4a", 7080, 4320, 7440, 4320),
        slotLine("LineOut5a", 7080, 4680, 7320, 4680),
        slotLine("LineOut6a", 7200, 5040, 7080, 5040),
        slotLine("LineOut1c", 9120, 2160, 7320, 2160),
        slotLine("LineOut1b", 7320, 2160, 7320, 3120),
        slotLine("LineOut1d", 9120, 2160, 9000, 2040),
        slotLine("LineOut1e", 9000, 2280, 9120, 2160),
        slotLine("LineOut2c", 9120, 3000, 7440, 3000),
        slotLine("LineOut2b", 7440, 3000, 7440, 3480),
        slotLine("LineOut4c", 9120, 4680, 7440, 4680),
        slotLine("LineOut4b", 7440, 4320, 7440, 4680),
        slotLine("LineOut5c", 9120, 5520, 7320, 5520),
        slotLine("LineOut5b", 7320, 4680, 7320, 5520),
        slotLine("LineOut6c", 9120, 6360, 7200, 6360),
        slotLine("LineOut6b", 7200, 5040, 7200, 6360),
        slotLine("LineOut2e", 9000, 3120, 9120, 3000),
        slotLine("LineOut3c", 9000, 3960, 9120, 3840),
        slotLine("LineOut4d", 9120, 4680, 9000, 4560),
        slotLine("LineOut4e", 9000, 4800, 9120, 4680),
        slotLine("LineOut5d", 9120, 5520, 9000, 5400),
        slotLine("LineOut5e", 9000, 5640, 9120, 5520),
        slotLine("LineOut6e", 9000, 6480, 9120, 6360),
        CanvasElementDesign{
            .name = QStringLiteral("lblSystemName"),
            .kind = CanvasKind::Label,
            .left = 3960,
            .top = 3480,
            .width = 2880,
            .height = 1200,
            .font = arial(14.25, true),
            .backColor = SystemColor::ActiveBorder,
            .foreColor = SystemColor::MenuText,
            .align = TextAlign::Center,
        },
        caption("Label1", QT_TRANSLATE_NOOP("DiagramWindow", "Input Processing"), 0, 960, 2415, 375,
                arial(12), TextAlign::Center),
        caption("Label2", QT_TRANSLATE_NOOP("DiagramWindow", "Output Processing"), 8640, 960, 2415,
                375, arial(12), TextAlign::Center),
        caption("Label3", QT_TRANSLATE_NOOP("DiagramWindow", "Request"), 3960, 1680, 735, 255,
                arial(8.25, true)),
        caption("Label4", QT_TRANSLATE_NOOP("DiagramWindow", "Queries"), 6240, 1680, 975, 255,
                arial(8.25, true)),
        caption("Label5", QT_TRANSLATE_NOOP("DiagramWindow", "Diagnostic Data"), 5640, 6480, 1335,
                255, arial(8.25, true)),
        line("Line2", 2400, 1440, 2400, 8520),
        dataFlowLabel("lblInputDataFlow2", 2280, 2760, 1365),
        dataFlowLabel("lblInputDataFlow1", 2280, 1920, 1605),
        dataFlowLabel("lblInputDataFlow3", 2280, 3600, 1245),
        dataFlowLabel("lblInputDataFlow4", 2280, 4440, 1365),
        dataFlowLabel("lblInputDataFlow5", 2280, 5280, 1485),
        dataFlowLabel("lblInputDataFlow6", 2280, 6120, 1605),
        dataFlowLabel("lblOutputDataFlow1", 7440, 1920, 1485),
        dataFlowLabel("lblOutputDataFlow2", 7440, 2760, 1605),
        dataFlowLabel("lblOutputDataFlow3", 7440, 3600, 1605),
        dataFlowLabel("lblOutputDataFlow5", 7440, 5280, 1485),
        dataFlowLabel("lblOutputDataFlow6", 7440, 6120, 1605),
        dataFlowLabel("lblOutputDataFlow4", 7560, 4440, 1365),
        line("Line3", 8760, 1440, 8760, 8520),
        slotLine("LineOut3b", 9120, 3840, 9000, 3720),
        slotLine("LineOut6d", 9120, 6360, 9000, 6240),
        slotLine("LineOut2d", 9120, 3000, 9000, 2880),
        slotLine("L1b", 3360, 3120, 3360, 2160),
        slotLine("L4b", 3240, 4320, 3240, 4680),
        slotLine("L5b", 3360, 4680, 3360, 5520),
        slotLine("L6b", 3480, 5040, 3480, 6360),
    };
}

} // namespace

namespace DiagramCanvasData {

const std::vector<CanvasElementDesign>& elements() {
    // A local static is built on the first call, and C++ makes that initialisation happen once
    // even if several threads arrive together, which matters because a drawing may be painted on a
    // thread of its own. The vector is const and lives until the program ends, so pointers to its
    // records, such as those DiagramCanvasModel keeps, stay valid.
    static const std::vector<CanvasElementDesign> table = makeTable();
    return table;
}

} // namespace DiagramCanvasData
