// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/FileFolders.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace {

const QString key = QStringLiteral("files/lastFolder");

QSettings settings() {
    // Named here, so that the file is the same whatever the application object was told.
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Tessaline"),
                     QStringLiteral("Tessaline"));
}

} // namespace

namespace FileFolders {

QString lastUsed() {
    const QString folder = settings().value(key).toString();
    if (!folder.isEmpty() && QFileInfo(folder).isDir())
        return folder;
    return QDir::homePath();
}

void remember(const QString& path) {
    if (path.isEmpty())
        return;
    settings().setValue(key, QFileInfo(path).absolutePath());
}

QString suggestedPath(const QString& answersFile, const QString& fallbackStem,
                      const QString& extension) {
    const QString stem =
        answersFile.isEmpty() ? fallbackStem : QFileInfo(answersFile).completeBaseName();
    return QDir(lastUsed()).filePath(stem + u'.' + extension);
}

} // namespace FileFolders
