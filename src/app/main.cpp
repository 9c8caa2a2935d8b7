// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

// The folders and which way their includes run: app/Startup.h.

#include "app/CommandLine.h"

int main(int argc, char* argv[]) {
    return CommandLine::run(argc, argv);
}
