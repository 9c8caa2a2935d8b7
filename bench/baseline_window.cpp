// The floor for any Qt Widgets program: one window the size of the splash screen, shown,
// painted once, then the program quits. It links nothing of Tessaline.
#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>

#include <cstdio>
#include <cstring>

namespace {

// Quits once the window's first paint has been delivered, as the program's own start-up
// watcher does.
class QuitAfterFirstPaint : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
        }
        return false;
    }
};

} // namespace

int main(int argc, char* argv[]) {
    // The window's size in pixels comes from the driver, which reads it off the real splash
    // screen, so the two programs paint the same area.
    int width = 0;
    int height = 0;
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--size=", 7) == 0)
            std::sscanf(argv[i] + 7, "%dx%d", &width, &height);
    if (width <= 0 || height <= 0) {
        std::fprintf(stderr, "usage: %s --size=WIDTHxHEIGHT\n", argv[0]);
        return 2;
    }

    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(width, height);
    window.setAutoFillBackground(true);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window.move(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window.size(),
                                        screen->availableGeometry())
                        .topLeft());
    QuitAfterFirstPaint quitter;
    window.installEventFilter(&quitter);
    window.show();
    return app.exec();
}
