// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/UserInput.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QTest>

namespace UserInput {

void typeCharacters(QWidget* box, const QString& text) {
    for (char32_t c : text.toStdU32String()) {
        const QString character = QString::fromUcs4(&c, 1);
        // Qt's key codes for Latin letters are those of the capitals, so "a" is sent as Key_A
        // while the text stays "a". U+1F680 lies above 0xFFFF and goes as Key_unknown, carried by
        // its text alone.
        const Qt::Key key =
            c < 0x10000 ? Qt::Key(QChar(char16_t(c)).toUpper().unicode()) : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, box, key, character, Qt::NoModifier);
    }
}

void typeInto(QWidget* box, const QString& text) {
    QTest::mouseClick(box, Qt::LeftButton);
    QTest::keyClick(box, Qt::Key_End);
    typeCharacters(box, text);
}

void pasteInto(QWidget* box, const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    QTest::mouseClick(box, Qt::LeftButton);
    QTest::keyClick(box, Qt::Key_End);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
}

void pickItem(QComboBox* list, int index) {
    list->setFocus(Qt::MouseFocusReason);
    list->setCurrentIndex(index);
    // setCurrentIndex() does not emit activated(), so both signals are emitted by hand, even when
    // the index was already current.
    emit list->activated(index);
    emit list->textActivated(list->itemText(index));
}

} // namespace UserInput
