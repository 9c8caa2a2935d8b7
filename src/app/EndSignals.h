// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

class QObject;

// The signals by which the desktop or a terminal ends a program (SIGTERM at a logout or a
// shutdown, SIGHUP when its terminal goes, SIGINT for Ctrl+C), turned into a call on the event
// loop, where the program can keep what it must before it goes.
namespace EndSignals {

// Holds the signals back from every thread started after this call, so that they arrive only
// through watch(). Call it before the application object starts any thread.
void holdBack();

// Calls `ended` with the signal's number on the calling thread's event loop when one of the
// signals comes, for as long as `parent` lives. Does nothing unless holdBack() ran first.
void watch(QObject* parent, std::function<void(int signal)> ended);

} // namespace EndSignals
