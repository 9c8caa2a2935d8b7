// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The program's command line: help and version, opening an answers file in the pages, and
// rendering a diagram from one with no display at all.
namespace CommandLine {

// The whole program from main(): returns its exit code.
int run(int argc, char* argv[]);

} // namespace CommandLine
