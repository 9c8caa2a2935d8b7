/*
 * Builds the window for frmDiagram as a PlaceholderWindow that the caller owns.
 */
#include "shell/PlaceholderWindow.h"
#include "shell/Windows.h"

std::unique_ptr<Form> createDiagramWindow(Forms& forms) {
    return std::make_unique<PlaceholderWindow>(forms, WindowName::frmDiagram);
}
