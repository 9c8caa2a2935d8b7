#include "shell/Startup.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    Startup::configureApplication(app);
    Forms forms(Startup::windowFactory());
    Startup::start(forms);
    return app.exec();
}
