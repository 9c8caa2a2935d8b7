// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's own start-up, exactly as main runs it, ended right after the splash screen's
// first paint.
//
//     --describe FILE     also writes the painted splash screen's description (see Replica.h)
//                         for the baseline program
//     --shared-objects    also prints, at the first paint, how many shared objects are mapped
#include "app/Startup.h"
#include "shell/Form.h"
#include "support/Replica.h"
#include "support/SharedObjects.h"

#include <QApplication>

#include <cstdio>
#include <cstring>

int main(int argc, char* argv[]) {
    QString describeTo;
    bool sharedObjects = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--describe") == 0 && i + 1 < argc)
            describeTo = QString::fromLocal8Bit(argv[++i]);
        else if (std::strcmp(argv[i], "--shared-objects") == 0)
            sharedObjects = true;
    }

    QApplication app(argc, argv);
    int status = 0;
    const int ran = Startup::run(app, [&](WindowLayer& forms) {
        if (sharedObjects)
            std::printf("%s\n", Bench::sharedObjectsReport().constData());
        if (!describeTo.isEmpty() &&
            !Replica::writeFile(describeTo,
                                {Replica::describe(*forms.window(WindowName::frmSplash2))}))
            status = 1;
        QCoreApplication::quit();
    });
    return status != 0 ? status : ran;
}
