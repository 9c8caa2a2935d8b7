// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "record/TemplateRecord.h"
#include "shell/Form.h"

#include <array>
#include <vector>

class QComboBox;
class TextBox;

// One element of the page copied into one field of the record.
struct RecordWrite {
    QString element;
    QString TemplateRecord::*field;
};

// Everything in which the input and the output entities pages differ.
struct EntityPageTable {
    FormDesign design;
    QString combo;      // the count list
    QString entityStem; // entity box of row k: stem followed by k
    QString flowStem;   // data-flow box of row k
    // The labels that name each row's boxes: the row label, then the caption under each box.
    std::array<QString, 6> rowLabels;
    std::array<QString, 6> entityCaptions;
    std::array<QString, 6> flowCaptions;
    std::vector<RecordWrite> writes; // in the order they are stored
    WindowName backWindow;
    WindowName helpWindow;
    WindowName nextWindow;
    // The next window builds itself from the record only when it loads, so one that is still
    // loaded is discarded first and built afresh from what was just stored.
    bool rebuildNextWindow;
};

const EntityPageTable& entityPageTable(WindowName window);

// An entity page: a count list that opens that many rows of two boxes, an entity name and a
// data-flow name. The boxes' background colour is the page's only record of which rows are
// open; the forward command reads it back. A row that a smaller count closes shows nothing but
// keeps its text while the page is loaded, and shows it again when a count opens it.
class EntityPage : public Form {
    Q_OBJECT
public:
    static constexpr int rowCount = 6;

    EntityPage(WindowLayer& forms, const EntityPageTable& table);
    // The page keeps a reference to its table, so a temporary one would dangle.
    EntityPage(WindowLayer& forms, EntityPageTable&& table) = delete;

    const EntityPageTable& table() const { return m_table; }

    void countPicked();
    void forward();
    void back();
    void showHelp();

    // What the page shows into the record's fields of this page: the count as the list shows
    // it, every box as it is.
    void saveAnswers(TemplateRecord& record) const;
    // The page as if the user had picked the record's count and typed its rows; with no
    // count, every row closed as at the start.
    void showAnswers(const TemplateRecord& record);

    QComboBox* combo() const;
    TextBox* entityBox(int row) const; // rows 1 to 6
    TextBox* flowBox(int row) const;

private:
    struct KeptRow {
        QString entity, flow;
    };

    const EntityPageTable& m_table;
    // How many rows the last pick opened, and what the rows beyond it held when they closed.
    int m_openRows = 0;
    std::array<KeptRow, rowCount> m_kept{};
};
