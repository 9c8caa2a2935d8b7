// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "shell/Design.h"

#include <memory>

class Form;
class Forms;

// Each window kind makes its own windows; the window layer asks for one by name.
std::unique_ptr<Form> createSplashWindow(Forms& forms);
std::unique_ptr<Form> createSystemPage(Forms& forms);
std::unique_ptr<Form> createEntityPage(WindowName window, Forms& forms);
std::unique_ptr<Form> createHelpWindow(WindowName window, Forms& forms);
std::unique_ptr<Form> createDiagramWindow(Forms& forms);
