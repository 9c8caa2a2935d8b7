// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

namespace WholeFile {

// Replaces `path` with `bytes` whole, or leaves it untouched. Returns the problem, or an empty
// text when the file was written.
QString write(const QString& path, const QByteArray& bytes);

} // namespace WholeFile
