// The program's own start-up, exactly as main runs it, ended right after the splash screen's
// first paint. With --print-splash-size it also prints the splash screen's size in pixels,
// which the driver hands to the bare program.
#include "shell/Startup.h"
#include "shell/Form.h"

#include <QApplication>

#include <cstdio>
#include <cstring>

int main(int argc, char* argv[]) {
    bool printSize = false;
    for (int i = 1; i < argc; ++i)
        printSize = printSize || std::strcmp(argv[i], "--print-splash-size") == 0;

    QApplication app(argc, argv);
    return Startup::run(app, [printSize](Forms& forms) {
        if (printSize) {
            const QSize size = forms.window(WindowName::frmSplash2)->size();
            std::printf("%dx%d\n", size.width(), size.height());
        }
        QCoreApplication::quit();
    });
}
