// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

// The baseline of the whole-process figures: a plain Qt Widgets program that links nothing
// of Tessaline and shows windows of the same size and content as the program's, built from
// descriptions the program wrote of its own windows (see support/Replica.h).
//
//     --windows FILE      the windows, in the order the program showed them
//     --walk              shows every window in turn, as a walk through the wizard does:
//                         the first is closed once painted, the last stays, the others are
//                         hidden; without it, the first window alone is shown
//     --shared-objects    prints, at the first paint, how many shared objects are mapped
//
// It quits right after the last window's first paint.
#include "support/Replica.h"
#include "support/SharedObjects.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QPointer>
#include <QWidget>

#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// Ends a local event loop once the window or anything inside it has been painted; the end
// is queued, so the paint is flushed first.
class FirstPaint : public QObject {
public:
    FirstPaint(QWidget* window, QEventLoop& loop)
        : m_window(window)
        , m_loop(loop) {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !m_done && watched->isWidgetType() &&
            (watched == m_window || m_window->isAncestorOf(static_cast<QWidget*>(watched)))) {
            m_done = true;
            qApp->removeEventFilter(this);
            QMetaObject::invokeMethod(&m_loop, &QEventLoop::quit, Qt::QueuedConnection);
        }
        return false;
    }

private:
    QPointer<QWidget> m_window;
    QEventLoop& m_loop;
    bool m_done = false;
};

void showAndWaitForPaint(QWidget* window) {
    QEventLoop loop;
    FirstPaint painted(window, loop);
    window->show();
    loop.exec();
}

} // namespace

int main(int argc, char* argv[]) {
    QString file;
    bool walk = false;
    bool sharedObjects = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--windows") == 0 && i + 1 < argc)
            file = QString::fromLocal8Bit(argv[++i]);
        else if (std::strcmp(argv[i], "--walk") == 0)
            walk = true;
        else if (std::strcmp(argv[i], "--shared-objects") == 0)
            sharedObjects = true;
    }
    QApplication app(argc, argv);
    const QList<QByteArray> descriptions = Replica::readFile(file);
    if (descriptions.isEmpty()) {
        std::fprintf(stderr, "usage: %s --windows FILE [--walk] [--shared-objects]\n", argv[0]);
        return 2;
    }
    const qsizetype count = walk ? descriptions.size() : 1;
    std::vector<std::unique_ptr<QWidget>> windows;
    for (qsizetype i = 0; i < count; ++i) {
        const std::optional<Replica::Window> read = Replica::read(descriptions.at(i));
        std::unique_ptr<QWidget> window = read ? read->build() : nullptr;
        if (!window) {
            std::fprintf(stderr, "%s: window %lld is not readable\n", argv[0],
                         static_cast<long long>(i));
            return 1;
        }
        showAndWaitForPaint(window.get());
        if (i == 0 && sharedObjects)
            std::printf("%s\n", Bench::sharedObjectsReport().constData());
        if (i + 1 < count) {
            if (i == 0)
                window.reset();
            else
                window->hide();
        }
        windows.push_back(std::move(window));
    }
    return 0;
}
