// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/EndSignals.h"

#include <QObject>
#include <QSocketNotifier>

#ifdef Q_OS_LINUX
#include <csignal>
#include <sys/signalfd.h>
#include <unistd.h>
#endif

namespace EndSignals {

#ifdef Q_OS_LINUX

namespace {

sigset_t endSignals() {
    sigset_t set;
    sigemptyset(&set);
    for (int signal : {SIGTERM, SIGHUP, SIGINT})
        sigaddset(&set, signal);
    return set;
}

bool heldBack() {
    sigset_t now;
    sigemptyset(&now);
    pthread_sigmask(SIG_BLOCK, nullptr, &now);
    return sigismember(&now, SIGTERM) == 1;
}

} // namespace

void holdBack() {
    const sigset_t set = endSignals();
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
}

void watch(QObject* parent, std::function<void(int signal)> ended) {
    if (!heldBack())
        return;
    // A signal file reads the held-back signals one at a time, with no handler running in
    // between: the program reacts to them as to any other event.
    const sigset_t set = endSignals();
    const int fd = signalfd(-1, &set, SFD_CLOEXEC | SFD_NONBLOCK);
    if (fd < 0)
        return;
    auto* notifier = new QSocketNotifier(fd, QSocketNotifier::Read, parent);
    QObject::connect(notifier, &QSocketNotifier::activated, notifier,
                     [notifier, fd, ended = std::move(ended)] {
                         signalfd_siginfo info{};
                         if (read(fd, &info, sizeof info) != sizeof info)
                             return;
                         notifier->setEnabled(false);
                         ended(int(info.ssi_signo));
                     });
    QObject::connect(notifier, &QObject::destroyed, [fd] { close(fd); });
}

#else

void holdBack() {}

void watch(QObject*, std::function<void(int)>) {}

#endif

} // namespace EndSignals
