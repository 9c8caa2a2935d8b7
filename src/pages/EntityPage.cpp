// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pages/EntityPage.h"

#include "pages/PageMessages.h"

#include "shell/TextBox.h"
#include "shell/WindowLayer.h"

#include <QComboBox>

namespace {

// The leading decimal number of a text, 0 when there is none: blanks before it are skipped
// and whatever follows the digits is ignored.
long long textToNumber(const QString& text) {
    qsizetype i = 0;
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    bool negative = false;
    if (i < text.size() && (text.at(i) == u'-' || text.at(i) == u'+')) {
        negative = text.at(i) == u'-';
        ++i;
    }
    long long value = 0;
    for (; i < text.size() && text.at(i) >= u'0' && text.at(i) <= u'9'; ++i) {
        // Any number this large is out of range already; stopping keeps it from overflowing.
        if (value > 1'000'000'000LL)
            break;
        value = value * 10 + (text.at(i).unicode() - u'0');
    }
    return negative ? -value : value;
}

} // namespace

EntityPage::EntityPage(WindowLayer& forms, const EntityPageTable& table)
    : Form(forms, table.design)
    , m_table(table) {
    // The builder names a row's box after its row label; the caption under the box is added
    // here, so each of the twelve boxes has a name of its own.
    const auto caption = [this](const QString& label) {
        const ElementDesign* e = m_table.design.element(label);
        return e ? m_table.design.text(e->caption).simplified() : QString();
    };
    for (int row = 1; row <= rowCount; ++row) {
        const QString rowName = caption(m_table.rowLabels[row - 1]);
        entityBox(row)->setAccessibleName(rowName + u' ' +
                                          caption(m_table.entityCaptions[row - 1]));
        flowBox(row)->setAccessibleName(rowName + u' ' + caption(m_table.flowCaptions[row - 1]));
    }
}

QComboBox* EntityPage::combo() const {
    return element<QComboBox>(m_table.combo);
}

TextBox* EntityPage::entityBox(int row) const {
    return element<TextBox>(m_table.entityStem + QString::number(row));
}

TextBox* EntityPage::flowBox(int row) const {
    return element<TextBox>(m_table.flowStem + QString::number(row));
}

void EntityPage::countPicked() {
    const long long n = textToNumber(combo()->currentText());
    if (n < 1 || n > rowCount)
        return;
    // The steps run one after the other over all rows, the entity box of a row before its
    // data-flow box, so every state in between is one the rows can be in.
    const int open = static_cast<int>(n);
    for (int row = 1; row <= open; ++row) {
        entityBox(row)->setEnabled(true);
        flowBox(row)->setEnabled(true);
    }
    for (int row = 1; row <= open; ++row) {
        entityBox(row)->setBackColor(SystemColor::WindowBackground);
        flowBox(row)->setBackColor(SystemColor::WindowBackground);
    }
    entityBox(1)->setFocus(Qt::OtherFocusReason);
    for (int row = open + 1; row <= rowCount; ++row) {
        entityBox(row)->setEnabled(false);
        flowBox(row)->setEnabled(false);
    }
    for (int row = open + 1; row <= rowCount; ++row) {
        entityBox(row)->setBackColor(SystemColor::GrayText);
        flowBox(row)->setBackColor(SystemColor::GrayText);
    }
    // A row that closes keeps what was typed into it aside and shows nothing; a row that opens
    // again shows it once more. Only the open rows reach the record.
    for (int row = open + 1; row <= rowCount; ++row) {
        if (row <= m_openRows)
            m_kept[row - 1] = {entityBox(row)->text(), flowBox(row)->text()};
        entityBox(row)->clear();
        flowBox(row)->clear();
    }
    for (int row = m_openRows + 1; row <= open; ++row) {
        KeptRow& kept = m_kept[row - 1];
        if (!kept.entity.isEmpty())
            entityBox(row)->setText(kept.entity);
        if (!kept.flow.isEmpty())
            flowBox(row)->setText(kept.flow);
        kept = {};
    }
    m_openRows = open;
}

void EntityPage::forward() {
    // Row 1 stays grey until the first count is picked, so its colour says whether one was.
    if (entityBox(1)->backColor() == systemColor(SystemColor::GrayText)) {
        forms().tellUser(PageMessages::selectACount());
        combo()->setFocus(Qt::OtherFocusReason);
        return;
    }
    const QColor open = systemColor(SystemColor::WindowBackground);
    for (int row = 1; row <= rowCount; ++row) {
        for (TextBox* box : {entityBox(row), flowBox(row)}) {
            if (isBlank(box->text()) && box->backColor() == open) {
                forms().tellUser(PageMessages::fillTheBoxes());
                box->setFocus(Qt::OtherFocusReason);
                return;
            }
        }
    }
    saveAnswers(TemplateRecord::current());
    forms().hide(windowName());
    if (m_table.rebuildNextWindow && forms().isLoaded(m_table.nextWindow))
        forms().unload(m_table.nextWindow);
    forms().show(m_table.nextWindow);
}

void EntityPage::saveAnswers(TemplateRecord& record) const {
    for (const RecordWrite& write : m_table.writes) {
        QWidget* source = element(write.element);
        if (auto* box = qobject_cast<TextBox*>(source))
            record.*write.field = box->text();
        else if (auto* list = qobject_cast<QComboBox*>(source))
            record.*write.field = list->currentText();
    }
}

void EntityPage::showAnswers(const TemplateRecord& record) {
    // What the page held before, the rows kept aside included, gives way to the record.
    m_kept = {};
    m_openRows = 0;
    for (int row = 1; row <= rowCount; ++row) {
        for (TextBox* box : {entityBox(row), flowBox(row)})
            box->clear();
    }
    const RecordField* countField = recordField(windowName(), FieldKind::Count);
    const int index = combo()->findText(record.*countField->member, Qt::MatchExactly);
    if (index < 0) {
        combo()->setCurrentIndex(-1);
        for (int row = 1; row <= rowCount; ++row) {
            for (TextBox* box : {entityBox(row), flowBox(row)}) {
                box->setEnabled(false);
                box->setBackColor(SystemColor::GrayText);
            }
        }
        return;
    }
    combo()->setCurrentIndex(index);
    countPicked();
    for (int row = 1; row <= rowCount; ++row) {
        if (!entityBox(row)->isEnabled())
            continue;
        entityBox(row)->setText(record.*rowMember(windowName(), FieldKind::Entity, row));
        flowBox(row)->setText(record.*rowMember(windowName(), FieldKind::DataFlow, row));
    }
}

void EntityPage::back() {
    forms().hide(windowName());
    forms().show(m_table.backWindow);
}

void EntityPage::showHelp() {
    forms().show(m_table.helpWindow);
}
