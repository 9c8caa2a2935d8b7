// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QPainter;
struct RecordField;
struct TemplateRecord;
class DiagramCanvasModel;

// Fills a drawing of the design state from a record: the three names, and for each side the
// slots that its count opens with their entities, data flows and arrows. The diagram window
// does this when it loads; export from the command line does it without any window.
void populateDiagram(DiagramCanvasModel& model, const TemplateRecord& record);

// Draws the diagram of `record` as every output has it (DiagramCanvas::paintOutput), from a
// drawing made for this call alone and no widget: it may run on any thread, each call
// painting on a device of its own.
void paintRecordDiagram(QPainter& painter, const TemplateRecord& record);

// The field whose name an element of the drawing shows when it is filled from the record: the
// three names (the system's box for its name too), and each open slot's entity and data flow.
// Nullptr for anything else, a slot that the count leaves closed among them.
const RecordField* fieldShownBy(const QString& element, const TemplateRecord& record);
