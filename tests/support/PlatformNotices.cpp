// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/PlatformNotices.h"

#include <QString>
#include <QtGlobal>

namespace {

QtMessageHandler forward = nullptr;

void dropPlatformNotices(QtMsgType type, const QMessageLogContext& context,
                         const QString& message) {
    if (message.startsWith(QLatin1String("This plugin does not support")))
        return;
    if (forward)
        forward(type, context, message);
}

} // namespace

void quietOffscreenNotices() {
    // The guard keeps a second call from installing the handler again, which would store
    // dropPlatformNotices as its own forward and make every message that passes the filter recurse
    // without end.
    if (!forward)
        forward = qInstallMessageHandler(dropPlatformNotices);
}
