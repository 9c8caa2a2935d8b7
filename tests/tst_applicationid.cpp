#include "support/TestSupport.h"

#include <QApplication>
#include <QTest>

// The desktop matches a running program's windows to its launcher and icon by the desktop file
// name, so the program must announce exactly the id the installed files are named by.
class tst_ApplicationId : public QObject {
    Q_OBJECT
private slots:
    void cleanup() {
        QCOMPARE(liveTopLevelWindows(), 0);
        resetTemplateRecord();
    }

    void desktopFileNameIsTheInstalledId() {
        auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
        QVERIFY(app != nullptr);
        Startup::configureApplication(*app);
        QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral(TESSALINE_APP_ID));
    }
};

QTEST_MAIN(tst_ApplicationId)
#include "tst_applicationid.moc"
