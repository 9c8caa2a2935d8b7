// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/Startup.h"

#include "app/AnswersSession.h"
#include "app/EndSignals.h"
#include "app/Recovery.h"
#include "diagram/DiagramWindow.h"
#include "help/HelpWindow.h"
#include "pages/EntityPage.h"
#include "pages/SplashWindow.h"
#include "pages/SystemPage.h"
#include "shell/Form.h"
#include "shell/Translations.h"
#include "shell/Version.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>

#include <memory>
#include <optional>

namespace {

// The program's own icon, read from its resources when a picture of it is first asked for.
// Reading it up front would load every image plug-in and decode three PNG files before the
// first frame, on platforms that never show the icon too.
class BuiltInIconEngine final : public QIconEngine {
public:
    QIconEngine* clone() const override { return new BuiltInIconEngine(*this); }
    QString key() const override { return QStringLiteral("tessaline-built-in"); }
    bool isNull() override { return false; }

    // The sizes the resources hold, known without reading them.
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        if (mode != QIcon::Normal || state != QIcon::Off)
            return {};
        QList<QSize> sizes;
        for (const int size : iconSizes)
            sizes.append(QSize(size, size));
        return sizes;
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return loaded().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        // The caller has applied the device pixel ratio already.
        return loaded().pixmap(size, 1.0, mode, state);
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        loaded().paint(painter, rect, Qt::AlignCenter, mode, state);
    }

private:
    static constexpr int iconSizes[] = {48, 128, 256};

    QIcon& loaded() {
        if (!m_icon) {
            m_icon.emplace();
            for (const int size : iconSizes)
                m_icon->addFile(QStringLiteral(":/icons/%1x%1/" TESSALINE_APP_ID ".png").arg(size),
                                QSize(size, size));
        }
        return *m_icon;
    }

    std::optional<QIcon> m_icon;
};

// Watches the splash screen for its first paint and then hands the running program to a
// hook. The hook is queued, so it runs after the paint has been delivered and flushed.
class FirstPaintWatcher : public QObject {
public:
    FirstPaintWatcher(WindowLayer& forms, Startup::FirstPaintHook hook)
        : m_forms(forms)
        , m_hook(std::move(hook)) {
        // The filter goes on before the window is first shown, whatever the platform's
        // order of show and expose.
        connect(&forms, &WindowLayer::windowLoaded, this, [this](WindowName window) {
            if (window == WindowName::frmSplash2 && !m_watched && !m_fired) {
                m_watched = m_forms.window(WindowName::frmSplash2);
                m_watched->installEventFilter(this);
            }
        });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched == m_watched && !m_fired) {
            m_fired = true;
            watched->removeEventFilter(this);
            QMetaObject::invokeMethod(
                this, [this] { m_hook(m_forms); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    WindowLayer& m_forms;
    Startup::FirstPaintHook m_hook;
    QPointer<QObject> m_watched;
    bool m_fired = false;
};

} // namespace

namespace Startup {

int run(QApplication& app, const FirstPaintHook& afterFirstPaint, const QString& answersFile) {
    configureApplication(app);
    WindowLayer forms(windowFactory());
    std::unique_ptr<FirstPaintWatcher> watcher;
    if (afterFirstPaint)
        watcher = std::make_unique<FirstPaintWatcher>(forms, afterFirstPaint);
    start(forms);
    auto* session = forms.findChild<AnswersSession*>();
    auto* recovery = forms.findChild<Recovery*>();
    if (!answersFile.isEmpty()) {
        // Queued, so that a message about a bad file comes over the splash screen. Answers of
        // an earlier run come first: the file waits for their question, and then asks before
        // it replaces any that were restored.
        QMetaObject::invokeMethod(
            session,
            [session, recovery, answersFile] {
                recovery->afterOffer([session, answersFile] { session->openAsking(answersFile); });
            },
            Qt::QueuedConnection);
    }
    // Ended by the desktop or a terminal, the program keeps unsaved answers as an exit does.
    EndSignals::watch(&forms, [recovery](int signal) {
        recovery->finish();
        QCoreApplication::exit(128 + signal);
    });
    return app.exec();
}

void configureApplication(QApplication& app) {
    app.setApplicationName(QStringLiteral("Tessaline"));
    app.setApplicationVersion(QStringLiteral(TESSALINE_VERSION));
    // The desktop matches our windows to the installed launcher and icon by this id.
    app.setDesktopFileName(QStringLiteral(TESSALINE_APP_ID));
    // Every window, message boxes included, shows the program's icon.
    app.setWindowIcon(applicationIcon());
    // Hidden pages count as windows Qt knows nothing about; the window layer ends the program.
    app.setQuitOnLastWindowClosed(false);
    // The user's language, as the desktop session gives it.
    Translations::install(app, QLocale::system());
}

QIcon applicationIcon() {
    // The icon owns its engine.
    const QIcon builtIn(new BuiltInIconEngine);
    // The installed icon follows the desktop's icon theme; a program run from its build
    // folder, where no icon is installed, uses its own copy.
    return QIcon::fromTheme(QStringLiteral(TESSALINE_APP_ID), builtIn);
}

WindowLayer::Factory windowFactory() {
    return [](WindowName window, WindowLayer& forms) -> std::unique_ptr<Form> {
        switch (window) {
        case WindowName::frmSplash2:
            return std::make_unique<SplashWindow>(forms);
        case WindowName::frmQA1:
            return std::make_unique<SystemPage>(forms);
        case WindowName::frmQA2:
        case WindowName::frmQA3:
            return std::make_unique<EntityPage>(forms, entityPageTable(window));
        case WindowName::frmDiagram:
            return std::make_unique<DiagramWindow>(forms);
        case WindowName::frmHelp1:
        case WindowName::frmHelp2:
        case WindowName::frmHelp3:
            return std::make_unique<HelpWindow>(window, forms);
        }
        return nullptr;
    };
}

void start(WindowLayer& forms) {
    QObject::connect(&forms, &WindowLayer::programEnded, qApp, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    auto* session = new AnswersSession(forms, &forms);
    new Recovery(forms, *session, Recovery::defaultFolder(), session);
    forms.show(WindowName::frmSplash2);
}

} // namespace Startup
