// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "shell/Design.h"

#include <QString>

// The fixed explanatory text of each help window as designed, one line of the label to each
// line of the text; the window's table shows it translated. A line that ends in "\n" ends there
// whatever the font; the two long lines of the entity texts have no break of their own and are left
// to the label's word wrap.
QString helpText(WindowName window);
