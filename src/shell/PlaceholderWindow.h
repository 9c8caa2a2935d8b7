#pragma once

#include "shell/Form.h"

// FIXME: stands in for a window kind that is not built yet; it shows an empty window with
// the window's name as its caption.
class PlaceholderWindow : public Form {
    Q_OBJECT
public:
    PlaceholderWindow(Forms& forms, WindowName window);

private:
    static const FormDesign& designFor(WindowName window);
};
