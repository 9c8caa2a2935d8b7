#include "shell/Startup.h"

#include "shell/Form.h"
#include "shell/Windows.h"

#include <QApplication>

namespace Startup {

void configureApplication(QApplication& app) {
    app.setApplicationName(QStringLiteral("Tessaline"));
    app.setApplicationVersion(QStringLiteral(TESSALINE_VERSION));
    // The desktop matches our windows to the installed launcher and icon by this id.
    app.setDesktopFileName(QStringLiteral("io.github.tessaline.Tessaline"));
    // Hidden pages count as windows Qt knows nothing about; the window layer ends the program.
    app.setQuitOnLastWindowClosed(false);
}

Forms::Factory windowFactory() {
    return [](WindowName window, Forms& forms) -> std::unique_ptr<Form> {
        switch (window) {
        case WindowName::frmSplash2:
            return createSplashWindow(forms);
        case WindowName::frmQA1:
            return createSystemPage(forms);
        case WindowName::frmQA2:
        case WindowName::frmQA3:
            return createEntityPage(window, forms);
        case WindowName::frmDiagram:
            return createDiagramWindow(forms);
        case WindowName::frmHelp1:
        case WindowName::frmHelp2:
        case WindowName::frmHelp3:
            return createHelpWindow(window, forms);
        }
        return nullptr;
    };
}

void start(Forms& forms) {
    QObject::connect(&forms, &Forms::programEnded, qApp, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    forms.Show(WindowName::frmSplash2);
}

} // namespace Startup
