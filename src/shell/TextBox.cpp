// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/TextBox.h"

#include <QKeyEvent>
#include <QPalette>

CodePointLimit::CodePointLimit(int maximum, QObject* parent)
    : QValidator(parent)
    , m_maximum(maximum) {}

int CodePointLimit::codePoints(const QString& text) {
    int count = 0;
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        ++count;
    }
    return count;
}

QValidator::State CodePointLimit::validate(QString& text, int& cursor) const {
    int excess = codePoints(text) - m_maximum;
    if (excess <= 0)
        return Acceptable;

    // The characters just inserted stand before the cursor, so that is where the surplus is
    // taken off: a typed character past the limit is refused and a long paste is cut to fit.
    // Whole code points only, so a surrogate pair is kept or dropped together.
    int end = cursor;
    int start = end;
    while (excess > 0 && start > 0) {
        --start;
        if (text.at(start).isLowSurrogate() && start > 0 && text.at(start - 1).isHighSurrogate())
            --start;
        --excess;
    }
    text.remove(start, end - start);
    cursor = start;
    // Something other than an insert at the cursor overflowed (a text set from code with the
    // cursor at its start): keep the leading characters.
    while (codePoints(text) > m_maximum) {
        int last = text.size() - 1;
        if (text.at(last).isLowSurrogate() && last > 0 && text.at(last - 1).isHighSurrogate())
            --last;
        text.truncate(last);
    }
    cursor = qMin(cursor, int(text.size()));
    return Acceptable;
}

TextBox::TextBox(QWidget* parent)
    : QLineEdit(parent) {}

void TextBox::keyPressEvent(QKeyEvent* event) {
    // A character typed into a full box is refused before it reaches the text. Left to the
    // limit, the refusal would replace the text and take the undo history with it.
    const QList<uint> typed = event->text().toUcs4();
    const bool command =
        event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (m_limit && !command && !typed.isEmpty() && QChar::isPrint(typed.first()) &&
        !hasSelectedText() && CodePointLimit::codePoints(text()) >= m_limit->maximum()) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void TextBox::setMaxCharacters(int maximum) {
    if (!m_limit) {
        m_limit = new CodePointLimit(maximum, this);
        setValidator(m_limit);
    }
    m_limit->setMaximum(maximum);
}

int TextBox::maxCharacters() const {
    return m_limit ? m_limit->maximum() : 0;
}

void TextBox::setBackColor(SystemColor role) {
    setBackColor(systemColor(role));
    m_backRole = role;
}

void TextBox::setBackColor(const QColor& color) {
    m_backColor = color;
    m_backRole.reset();
    QPalette p = palette();
    // A closed row is disabled, and its grey must show all the same, so every colour group
    // gets the colour.
    p.setColor(QPalette::Active, QPalette::Base, color);
    p.setColor(QPalette::Inactive, QPalette::Base, color);
    p.setColor(QPalette::Disabled, QPalette::Base, color);
    setPalette(p);
}

void TextBox::setForeColor(const QColor& color) {
    QPalette p = palette();
    p.setColor(QPalette::Active, QPalette::Text, color);
    p.setColor(QPalette::Inactive, QPalette::Text, color);
    setPalette(p);
}
