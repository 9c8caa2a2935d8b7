// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLocale>

class QCoreApplication;

namespace Translations {

// Shows the program in the language of `locale`: Qt's own texts (message-box buttons, dialogs)
// from the Qt translations on the machine, the program's own from the catalogue built into it.
// A language without a catalogue keeps the texts as they were designed. Replaces what an
// earlier call installed.
void install(QCoreApplication& app, const QLocale& locale);

// Takes out what install put in: the texts are as designed again.
void remove(QCoreApplication& app);

} // namespace Translations
