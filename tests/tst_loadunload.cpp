// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/TestSupport.h"

#include "record/TemplateRecord.h"

#include <QTest>

// Every window loaded, shown and unloaded a few hundred times. Under the sanitizer build
// LeakSanitizer checks at exit that nothing of them stayed behind; here the window layer must
// end each cycle with nothing loaded and no top-level widget alive.
class tst_LoadUnload : public QObject {
    Q_OBJECT
private slots:
    void cleanup() {
        QCOMPARE(liveTopLevelWindows(), 0);
        resetTemplateRecord();
    }

    void everyWindowLoadsAndUnloadsWithoutResidue() {
        TemplateRecord::current().InputCount = QStringLiteral("6");
        TemplateRecord::current().OutputCount = QStringLiteral("6");
        ProgramUnderTest program;
        WindowLayer& forms = program.forms();
        const int cycles = qEnvironmentVariableIntValue("TESSALINE_LOAD_CYCLES") > 0
                               ? qEnvironmentVariableIntValue("TESSALINE_LOAD_CYCLES")
                               : 300;
        for (int cycle = 0; cycle < cycles; ++cycle) {
            for (WindowName window : allWindows)
                forms.show(window);
            for (WindowName window : allWindows)
                forms.unload(window);
            ProgramUnderTest::settle();
            QVERIFY(forms.loadedWindows().isEmpty());
        }
        QCOMPARE(liveTopLevelWindows(), 0);
    }
};

QTEST_MAIN(tst_LoadUnload)
#include "tst_loadunload.moc"
