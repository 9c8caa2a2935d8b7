// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

struct TemplateRecord;
class DiagramCanvasModel;

// Fills a drawing of the design state from a record: the three names, and for each side the
// slots that its count opens with their entities, data flows and arrows. The diagram window
// does this when it loads; export from the command line does it without any window.
void populateDiagram(DiagramCanvasModel& model, const TemplateRecord& record);
