// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/WholeFile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSaveFile>

namespace {

// The problems are told to the user in the windows, in the user's language.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(WholeFile)
};

} // namespace

namespace WholeFile {

QString write(const QString& path, const QByteArray& bytes) {
    if (QFileInfo(path).isDir())
        return Tr::tr("it is a folder");
    QSaveFile file(path);
    const auto cannot = [&file] {
        return Tr::tr("it cannot be written (%1)").arg(file.errorString());
    };
    if (!file.open(QIODevice::WriteOnly))
        return cannot();
    if (file.write(bytes) != bytes.size()) {
        const QString problem = cannot();
        file.cancelWriting();
        return problem;
    }
    if (!file.commit())
        return cannot();
    return QString();
}

} // namespace WholeFile
