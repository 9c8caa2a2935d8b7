// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "help/HelpTexts.h"

#include <QtGlobal>

namespace {

// The odd spellings and the double blanks are part of the texts as the users know them.
const char* const systemPageText = QT_TRANSLATE_NOOP(
    "HelpWindow", " This form is used to collect the information about Process and\n"
                  "Control Function,  User interface processing, and Maintenence\n"
                  "and self-test.\n"
                  "\n"
                  "For each text box there are different character limitations. You\n"
                  "must fill all the text boxes before you proceed further.\n"
                  "\n"
                  "Next\n"
                  "Use this button to go to next input form.");

// Adjacent literals join into one string, so a line ends only at "\n" and not where a literal
// ends. The first two literals here form a single line up to "at least one".
const char* const inputPageText = QT_TRANSLATE_NOOP(
    "HelpWindow",
    " This form is used to collect the information about Input entity(s) and  related data "
    "and control information.You must select at least one\n"
    "input entity.\n"
    "\n"
    "For each text box there are different character limitations. You must  fill all the "
    "selected text boxes before you proceed further.\n"
    "\n"
    "Next\n"
    "Use this button to go to next input form.\n"
    "\n"
    "Back\n"
    "Use this button to go back to previuous form.");

// Unlike in the input text, the opening paragraph has its own breaks; only the sentence on
// character limitations is left to word wrap.
const char* const outputPageText = QT_TRANSLATE_NOOP(
    "HelpWindow",
    " This form is used to collect the information about output entity(s)\n"
    "and related data and control information.You must select at least\n"
    "one output entity.\n"
    "\n"
    "For each text box there are different character limitations. You must  fill all the "
    "selected text boxes before you proceed further.\n"
    "\n"
    "Next\n"
    "Use this button to go to next input form.\n"
    "\n"
    "Back\n"
    "Use this button to go back to previuous form.");

} // namespace

// Returns the source text untranslated. Translations are looked up by the exact source text under
// "HelpWindow", so changing even a blank in a text above loses its translation. The conversion
// reads one byte as one character, so the literals have to stay within Latin-1.
QString helpText(WindowName window) {
    switch (window) {
    case WindowName::frmHelp1:
        return QString::fromLatin1(systemPageText);
    case WindowName::frmHelp2:
        return QString::fromLatin1(inputPageText);
    case WindowName::frmHelp3:
        return QString::fromLatin1(outputPageText);
    // Any window other than the three help windows gets a null string, not an error.
    default:
        return {};
    }
}
