// A whole wizard in one process, started exactly as main starts the program: the splash
// screen painted, a key, the three pages filled with six input and six output entities,
// submit, the diagram painted; then the program quits. The driver reads its peak resident
// memory. Exits with 77 when the windows of this build are not finished.
#include "support/BenchSupport.h"

#include "shell/Startup.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    int status = 0;
    const int ran = Startup::run(app, [&status](Forms& forms) {
        Bench::answerMessageBoxes(forms);
        try {
            Bench::walkFromSplash(forms, 6, 6);
            Bench::requireDiagramBuilt(forms);
        } catch (const Bench::WindowNotBuilt& missing) {
            std::printf("%s\n", qPrintable(Bench::skippedMessage(missing)));
            status = 77;
        } catch (const std::exception& failure) {
            std::fprintf(stderr, "wizard walk failed: %s\n", failure.what());
            status = 1;
        }
        QCoreApplication::quit();
    });
    return status != 0 ? status : ran;
}
