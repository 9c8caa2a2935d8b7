/*
 * Makes the system page and the entity pages as PlaceholderWindow objects told apart by
 * WindowName.
 */
#include "shell/PlaceholderWindow.h"
#include "shell/Windows.h"

std::unique_ptr<Form> createSystemPage(Forms& forms) {
    return std::make_unique<PlaceholderWindow>(forms, WindowName::frmQA1);
}

std::unique_ptr<Form> createEntityPage(WindowName window, Forms& forms) {
    return std::make_unique<PlaceholderWindow>(forms, window);
}
