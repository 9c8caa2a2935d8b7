// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Header only and QtCore only, so the start-up programs that count their shared objects link
// nothing more than they otherwise would.
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

namespace Bench {

// The shared objects this process has mapped, as one JSON line: how many, and which of the
// printing libraries are among them.
inline QByteArray sharedObjectsReport() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return QByteArrayLiteral("{\"sharedObjects\": -1, \"printing\": []}");
    QSet<QByteArray> objects;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const qsizetype slash = line.indexOf('/');
        if (slash < 0)
            continue;
        const QByteArray path = line.mid(slash).trimmed();
        const QByteArray file = path.mid(path.lastIndexOf('/') + 1);
        if (file.endsWith(".so") || file.contains(".so."))
            objects.insert(path);
    }
    QJsonArray printing;
    for (const QByteArray& path : std::as_const(objects)) {
        const QByteArray file = path.mid(path.lastIndexOf('/') + 1);
        if (file.startsWith("libcups") || file.startsWith("libQt6PrintSupport") ||
            file.startsWith("libtessaline_printing"))
            printing.append(QString::fromLocal8Bit(file));
    }
    const QJsonObject report{{QStringLiteral("sharedObjects"), int(objects.size())},
                             {QStringLiteral("printing"), printing}};
    return QJsonDocument(report).toJson(QJsonDocument::Compact);
}

} // namespace Bench
