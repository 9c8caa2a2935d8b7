// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace Translations {

namespace {

// This object name marks the translators that install adds, so remove can find them among the
// application's children and leave others alone.
QString tag() {
    return QStringLiteral("tessaline-translation");
}

} // namespace

void remove(QCoreApplication& app) {
    // findChildren returns a list of its own, so deleting a child does not disturb the loop.
    for (QTranslator* old : app.findChildren<QTranslator*>(tag(), Qt::FindDirectChildrenOnly)) {
        QCoreApplication::removeTranslator(old);
        delete old;
    }
}

void install(QCoreApplication& app, const QLocale& locale) {
    remove(app);
    const auto add = [&](const QString& name, const QString& folder) {
        auto* translator = new QTranslator(&app);
        translator->setObjectName(tag());
        // The locale's languages in the user's order of preference, the first catalogue found.
        if (translator->load(locale, name, QStringLiteral("_"), folder))
            QCoreApplication::installTranslator(translator);
        else
            delete translator;
    };
    // Qt searches the translator installed last first, so the program's own catalogue goes in
    // second and wins over Qt's.
    add(QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    add(QStringLiteral("tessaline"), QStringLiteral(":/i18n"));
}

} // namespace Translations
