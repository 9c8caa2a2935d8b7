// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/PlatformNotices.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

namespace {

const WindowName everyWindow[] = {
    WindowName::frmSplash2, WindowName::frmQA1,   WindowName::frmQA2,   WindowName::frmQA3,
    WindowName::frmDiagram, WindowName::frmHelp1, WindowName::frmHelp2, WindowName::frmHelp3,
};

// The colour of the middle of an icon drawn at a size, to tell two icons apart.
QRgb middlePixel(const QIcon& icon, int size) {
    const QImage image = icon.pixmap(QSize(size, size)).toImage();
    return image.pixel(image.width() / 2, image.height() / 2);
}

} // namespace

// The desktop matches a running program's windows to its launcher and icon by the desktop file
// name, so the program must announce exactly the id the installed files are named by, and
// every window carries the program's icon.
class tst_ApplicationId : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        quietOffscreenNotices();
        auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
        QVERIFY(app != nullptr);
        Startup::configureApplication(*app);
    }

    void cleanup() {
        QCOMPARE(liveTopLevelWindows(), 0);
        resetTemplateRecord();
    }

    void desktopFileNameIsTheInstalledId() {
        QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral(TESSALINE_APP_ID));
    }

    // No icon is installed for a program run from its build folder: its own copy stands in,
    // in every size the icon theme installs.
    void builtInIconStandsInForTheInstalledOne() {
        const QIcon icon = QApplication::windowIcon();
        QVERIFY(!icon.isNull());
        for (const int size : {48, 128, 256}) {
            const QSize actual = icon.actualSize(QSize(size, size));
            QCOMPARE(actual, QSize(size, size));
            QVERIFY(!icon.pixmap(actual).isNull());
        }
    }

    // Where the icon theme has the icon, the program takes the theme's.
    void installedThemeIconIsPreferred() {
        QTemporaryDir themes;
        QVERIFY(themes.isValid());
        const QString theme = themes.filePath(QStringLiteral("hicolor"));
        const QString apps = theme + QStringLiteral("/48x48/apps");
        QVERIFY(QDir().mkpath(apps));
        QFile index(theme + QStringLiteral("/index.theme"));
        QVERIFY(index.open(QIODevice::WriteOnly));
        index.write("[Icon Theme]\nName=Hicolor\nDirectories=48x48/apps\n\n"
                    "[48x48/apps]\nSize=48\nContext=Applications\nType=Fixed\n");
        index.close();
        QImage red(48, 48, QImage::Format_RGB32);
        red.fill(Qt::red);
        QVERIFY(red.save(apps + QStringLiteral("/" TESSALINE_APP_ID ".png")));

        const QStringList searchPaths = QIcon::themeSearchPaths();
        const QString themeName = QIcon::themeName();
        QIcon::setThemeSearchPaths({themes.path()});
        QIcon::setThemeName(QStringLiteral("hicolor"));
        // A theme icon is looked up when it is drawn, so it is drawn before the theme goes.
        const QRgb fromTheme = middlePixel(Startup::applicationIcon(), 48);
        QIcon::setThemeSearchPaths(searchPaths);
        QIcon::setThemeName(themeName);

        QCOMPARE(fromTheme, QColor(Qt::red).rgb());
        QVERIFY(middlePixel(Startup::applicationIcon(), 48) != QColor(Qt::red).rgb());
    }

    void everyWindowCarriesTheIcon() {
        ProgramUnderTest program;
        const QRgb expected = middlePixel(QApplication::windowIcon(), 48);
        for (const WindowName window : everyWindow) {
            Form* form = program.forms().show(window);
            QVERIFY(form != nullptr);
            QVERIFY(!form->windowIcon().isNull());
            QCOMPARE(middlePixel(form->windowIcon(), 48), expected);
            QVERIFY(form->windowHandle() != nullptr);
            QVERIFY(!form->windowHandle()->icon().isNull());
        }
        for (const WindowName window : everyWindow)
            program.forms().unload(window);
        ProgramUnderTest::settle();
    }
};

QTEST_MAIN(tst_ApplicationId)
#include "tst_applicationid.moc"
