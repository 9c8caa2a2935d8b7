/*
 * Makes a PlaceholderWindow for whichever help window is asked for; the caller owns it.
 */
#include "shell/PlaceholderWindow.h"
#include "shell/Windows.h"

std::unique_ptr<Form> createHelpWindow(WindowName window, Forms& forms) {
    return std::make_unique<PlaceholderWindow>(forms, window);
}
