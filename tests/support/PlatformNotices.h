// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The offscreen platform cannot raise a window or grab the keyboard, and says so every time a
// window is shown. Suites that show thousands of windows drop these notices; every other
// message still comes through.
void quietOffscreenNotices();
