// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// How the program is laid out. The whole program is put together here, so the map is here too.
// Each folder of src/ is a floor: a file includes its own floor and those below it, never one
// above, so every include points down (tests/tst_floors.cpp holds the code to that).
//   app/                  the top: main, the command line, start-up with the window factory,
//                         and the answers session, the only code that knows every window.
//   pages/ diagram/ help/ the windows, side by side; none includes another's folder.
//   output/               what takes the diagram out: page layout, the print service and its
//                         spooler, export to files, the clipboard.
//   record/               the template record, its field table and the answers file.
//   shell/                the ground: the window layer, the design tables and their builder,
//                         twips, colours, translations, the atomic file writer.
// printing/ stands apart: the library that the first print loads. It shares with output/ only
// printing/PrintBackend.h, so start-up loads neither libcups nor Qt's print support.
// tools/ is a build step (the logo's pixels compiled in), no part of the program.
// A lower floor reaches up only through what it declares itself: the window layer makes windows
// through the factory that start-up gives it, holds pending work (a print) that output/ hands
// it, and tells the floors above what happens through signals.

#include "shell/WindowLayer.h"

#include <functional>

class QApplication;
class QIcon;

namespace Startup {

// Runs once the splash screen has been painted for the first time, from the event loop.
using FirstPaintHook = std::function<void(WindowLayer&)>;

// The whole program after the application object exists: settings, the window layer, the
// splash screen and the event loop, until the last window has gone. The program itself passes
// no hook; the start-up benchmarks pass one that stops or drives the program from the moment
// the first window is on the screen, so that they measure exactly this path. An answers file,
// when given, is put into the pages once the event loop runs.
int run(QApplication& app, const FirstPaintHook& afterFirstPaint = {},
        const QString& answersFile = {});

// Application-wide settings that every start of the program shares.
void configureApplication(QApplication& app);

// The program's icon: the installed theme icon, or the program's own copy where none is
// installed.
QIcon applicationIcon();

// Makes any window of the program by its name.
WindowLayer::Factory windowFactory();

// Shows the splash screen, gives every page its save and open keys, keeps unsaved answers for
// recovery in the user's state folder, and ties the end of the program
// to the window layer's rule: the program ends once no window is loaded, not when Qt thinks the
// last window closed.
void start(WindowLayer& forms);

} // namespace Startup
