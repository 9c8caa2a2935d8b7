// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/TestSupport.h"

#include "shell/TextBox.h"
#include "shell/Twips.h"
#include "shell/Version.h"

#include <QApplication>
#include <QColorSpace>
#include <QLabel>
#include <QPixmap>
#include <QTest>

namespace {

// The splash as the program starts it: the one window on screen, active.
Form* startProgram(ProgramUnderTest& program) {
    Form* splash = program.forms().show(WindowName::frmSplash2);
    ProgramUnderTest::settle();
    return splash;
}

// The key goes where the desktop sends it: the focus widget of the active window.
QWidget* keyReceiver(Form* window) {
    QWidget* focus = QApplication::focusWidget();
    return focus && focus->window() == window ? focus : window;
}

} // namespace

// The start-up window: a key that types a character leads to the first page; nothing else
// moves it, and closing it ends the program.
class tst_Splash : public QObject {
    Q_OBJECT
private slots:
    void cleanup() {
        QCOMPARE(liveTopLevelWindows(), 0);
        resetTemplateRecord();
    }

    void keys_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<bool>("typesCharacter");
        QTest::newRow("letter") << int(Qt::Key_A) << Qt::KeyboardModifiers() << true;
        QTest::newRow("capital letter")
            << int(Qt::Key_Q) << Qt::KeyboardModifiers(Qt::ShiftModifier) << true;
        QTest::newRow("digit") << int(Qt::Key_7) << Qt::KeyboardModifiers() << true;
        QTest::newRow("Space") << int(Qt::Key_Space) << Qt::KeyboardModifiers() << true;
        QTest::newRow("Enter") << int(Qt::Key_Return) << Qt::KeyboardModifiers() << true;
        QTest::newRow("Esc") << int(Qt::Key_Escape) << Qt::KeyboardModifiers() << true;
        QTest::newRow("arrow") << int(Qt::Key_Left) << Qt::KeyboardModifiers() << false;
        QTest::newRow("F1") << int(Qt::Key_F1) << Qt::KeyboardModifiers() << false;
        QTest::newRow("Shift alone")
            << int(Qt::Key_Shift) << Qt::KeyboardModifiers(Qt::ShiftModifier) << false;
        QTest::newRow("Ctrl alone")
            << int(Qt::Key_Control) << Qt::KeyboardModifiers(Qt::ControlModifier) << false;
    }

    void keys() {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(bool, typesCharacter);
        ProgramUnderTest program;
        WindowLayer& forms = program.forms();
        QPointer<Form> splash = startProgram(program);
        QCOMPARE(QApplication::activeWindow(), splash.data());

        QTest::keyClick(keyReceiver(splash), Qt::Key(key), modifiers);
        ProgramUnderTest::settle();

        QVERIFY(program.messageBoxes().isEmpty());
        QVERIFY(!program.ended());
        if (typesCharacter) {
            QVERIFY(!splash);
            QCOMPARE(forms.loadedWindows(), QList<WindowName>{WindowName::frmQA1});
            QVERIFY(forms.isVisible(WindowName::frmQA1));
            // The key that left the splash is not typed into the first page.
            auto* box = program.find<TextBox>(WindowName::frmQA1, "txtSystemName");
            QVERIFY(box);
            QCOMPARE(box->text(), QString());
        } else {
            QVERIFY(splash);
            QCOMPARE(forms.loadedWindows(), QList<WindowName>{WindowName::frmSplash2});
            QVERIFY(splash->isVisible());
        }
    }

    void clicks_data() {
        QTest::addColumn<QString>("element");
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<bool>("doubleClick");
        QTest::addColumn<bool>("leadsOn");
        // clang-format off
        QTest::newRow("window margin")              << QString()           << Qt::LeftButton   << false << true;
        QTest::newRow("frame")                      << "Frame1"            << Qt::LeftButton   << false << true;
        QTest::newRow("logo, double-click")         << "imgLogo"           << Qt::LeftButton   << true  << true;
        QTest::newRow("prompt")                     << "Label6"            << Qt::LeftButton   << false << true;
        QTest::newRow("organisation, right button") << "lblCompanyProduct" << Qt::RightButton  << false << false;
        QTest::newRow("frame, middle button")       << "Frame1"            << Qt::MiddleButton << false << false;
        // clang-format on
    }

    // A click of the primary button anywhere on the splash leads on to the first page, once
    // even for a double-click; the other buttons change nothing.
    void clicks() {
        QFETCH(QString, element);
        QFETCH(Qt::MouseButton, button);
        QFETCH(bool, doubleClick);
        QFETCH(bool, leadsOn);
        ProgramUnderTest program;
        Form* splash = startProgram(program);
        QWidget* target = element.isEmpty() ? splash : splash->element(element);
        QVERIFY(target);
        // The margin around the frame is the only place where the window itself is hit.
        const QPoint at = element.isEmpty() ? QPoint(2, 2) : target->rect().center();
        QTest::mouseClick(target, button, Qt::NoModifier, at);
        if (doubleClick && program.forms().isLoaded(WindowName::frmSplash2))
            QTest::mouseDClick(target, button, Qt::NoModifier, at);
        ProgramUnderTest::settle();

        const QList<WindowName> expected{leadsOn ? WindowName::frmQA1 : WindowName::frmSplash2};
        QCOMPARE(program.forms().loadedWindows(), expected);
        QVERIFY(program.forms().isVisible(expected.first()));
        QVERIFY(program.messageBoxes().isEmpty());
    }

    void platformLineNamesThePlatform() {
        ProgramUnderTest program;
        Form* splash = startProgram(program);
        const QString line = splash->element<QLabel>(QStringLiteral("Label1"))->text();
        QVERIFY2(!line.contains(QLatin1String("Windows")), qPrintable(line));
#ifdef Q_OS_LINUX
        QCOMPARE(line, QStringLiteral("Linux Application"));
#endif
    }

    void settingsAppear() {
        ProgramUnderTest program;
        Form* splash = startProgram(program);
        const QList<std::pair<QString, QString>> lines = {
            {"lblCompanyProduct", TESSALINE_ORGANISATION},
            {"lblCompany", TESSALINE_DEVELOPER1},
            {"Label4", TESSALINE_DEVELOPER2},
            {"Label5", TESSALINE_DEVELOPER3},
            {"Label2", TESSALINE_VERSION},
        };
        for (const auto& [name, text] : lines) {
            auto* label = splash->element<QLabel>(name);
            QVERIFY2(label, qPrintable(name));
            QVERIFY(!text.isEmpty());
            QCOMPARE(label->text(), text);
            QVERIFY(label->isVisible());
        }
        // The organisation line sizes itself to its text, so a long name is never cut.
        auto* organisation = splash->element<QLabel>("lblCompanyProduct");
        QVERIFY(organisation->width() >=
                organisation->fontMetrics().horizontalAdvance(TESSALINE_ORGANISATION));
    }

    void logoIsLoadedAndStretched() {
        ProgramUnderTest program;
        Form* splash = startProgram(program);
        auto* logo = splash->element<QLabel>("imgLogo");
        QVERIFY(logo);
        const QPixmap picture = logo->pixmap();
        QVERIFY(!picture.isNull());
        QCOMPARE(picture.size(), QSize(186, 174));
        QCOMPARE(logo->geometry(), Twips::toPixels(720, 960, 2055, 2385));
        QCOMPARE(logo->parentWidget(), splash->element("Frame1"));
        // Stretched: the element shows the whole picture scaled to its own size.
        QVERIFY(logo->hasScaledContents());
        const QImage shown = logo->grab().toImage().convertToFormat(QImage::Format_RGB888);
        QImage expected = picture.toImage()
                              .scaled(logo->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                              .convertToFormat(QImage::Format_RGB888);
        // The screen shows the pixels as they are; the file's colour-space tag does not travel.
        expected.setColorSpace(QColorSpace());
        QCOMPARE(shown, expected);
    }

    void logoIsThePictureOfTheFile() {
        ProgramUnderTest program;
        Form* splash = startProgram(program);
        auto* logo = splash->element<QLabel>("imgLogo");
        QVERIFY(logo);
        // The logo is shown from compiled-in pixels; they must be the file's, pixel for pixel.
        QImage file(QStringLiteral(TESSALINE_SOURCE_DIR "/resources/logo.png"));
        QVERIFY(!file.isNull());
        file.setColorSpace(QColorSpace());
        const QImage shown = logo->pixmap().toImage();
        QCOMPARE(shown.convertToFormat(QImage::Format_ARGB32),
                 QPixmap::fromImage(file).toImage().convertToFormat(QImage::Format_ARGB32));
    }

    void closingThroughTheWindowSystemEndsTheProgram() {
        ProgramUnderTest program;
        Form* splash = startProgram(program);
        closeThroughWindowSystem(splash);
        ProgramUnderTest::settle();
        QVERIFY(program.messageBoxes().isEmpty());
        QVERIFY(program.forms().loadedWindows().isEmpty());
        QVERIFY(program.ended());
    }
};

QTEST_MAIN(tst_Splash)
#include "tst_splash.moc"
