#pragma once

#include "shell/WindowLayer.h"

class QApplication;

namespace Startup {

// Application-wide settings that every start of the program shares.
void configureApplication(QApplication& app);

// Makes any window of the program by its name.
Forms::Factory windowFactory();

// Shows the splash screen and ties the end of the program to the window layer's rule: the
// program ends once no window is loaded, not when Qt thinks the last window closed.
void start(Forms& forms);

} // namespace Startup
