/*
 * Gives a window name a Form of fixed size captioned with that name, taken from a table of designs
 * built on the first call.
 */
#include "shell/PlaceholderWindow.h"

namespace {
FormDesign placeholder(WindowName window) {
    FormDesign d;
    d.window = window;
    d.caption = windowObjectName(window);
    d.clientWidth = 7000;
    d.clientHeight = 5000;
    return d;
}
} // namespace

PlaceholderWindow::PlaceholderWindow(Forms& forms, WindowName window)
    : Form(forms, designFor(window)) {}

const FormDesign& PlaceholderWindow::designFor(WindowName window) {
    static const FormDesign designs[] = {
        placeholder(WindowName::frmSplash2), placeholder(WindowName::frmQA1),
        placeholder(WindowName::frmQA2),     placeholder(WindowName::frmQA3),
        placeholder(WindowName::frmDiagram), placeholder(WindowName::frmHelp1),
        placeholder(WindowName::frmHelp2),   placeholder(WindowName::frmHelp3),
    };
    // The enumerator's value is the index, so the table has to list the designs in the
    // enumerators' numeric order, from zero.
    return designs[static_cast<int>(window)];
}
