// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "shell/SystemColors.h"

#include <QColor>
#include <QLineEdit>
#include <QValidator>

#include <optional>

// Limits a text to a number of characters, counted as Unicode code points. Qt's own
// maxLength counts UTF-16 units and can split a surrogate pair at the limit; this limit never
// keeps part of a character.
class CodePointLimit : public QValidator {
    Q_OBJECT
public:
    explicit CodePointLimit(int maximum, QObject* parent = nullptr);

    int maximum() const { return m_maximum; }
    void setMaximum(int maximum) { m_maximum = maximum; }
    State validate(QString& text, int& cursor) const override;

    static int codePoints(const QString& text);

private:
    int m_maximum;
};

// A single-line text box. Its background colour is part of the page's state (the entity pages
// read it back to tell open rows from closed ones), so it is kept exactly as last set.
class TextBox : public QLineEdit {
    Q_OBJECT
public:
    explicit TextBox(QWidget* parent = nullptr);

    void setMaxCharacters(int maximum);
    int maxCharacters() const;

    // A system colour is kept by its role too, so a new desktop theme gives the box that
    // role's new colour.
    void setBackColor(SystemColor role);
    void setBackColor(const QColor& color);
    std::optional<SystemColor> backRole() const { return m_backRole; }
    QColor backColor() const { return m_backColor; }

    void setForeColor(const QColor& color);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QColor m_backColor;
    std::optional<SystemColor> m_backRole;
    CodePointLimit* m_limit = nullptr;
};
