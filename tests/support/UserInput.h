// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QComboBox;
class QWidget;

// Input as a user gives it, through real key and mouse events on the widgets.
namespace UserInput {

// Types like a keyboard: one key event per character, carrying the whole character (an emoji
// is one event with its surrogate pair, as an input method sends it).
void typeCharacters(QWidget* box, const QString& text);

// Clicks into the box, moves to its end and types.
void typeInto(QWidget* box, const QString& text);

// Puts the text on the clipboard, clicks into the box, moves to its end and presses Ctrl+V.
void pasteInto(QWidget* box, const QString& text);

// A mouse pick of item `index` in a count list: the click gives the list the focus, the item
// becomes current and the list reports the pick, the same item again included. (The real
// popup refuses a release that follows its opening too closely, which a test cannot time.)
void pickItem(QComboBox* list, int index);

} // namespace UserInput
