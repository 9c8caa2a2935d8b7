// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Instruction counts of the measured steps alone. Under callgrind started with
// --collect-atstart=no, only the instructions between countFrom() and countTo() are counted,
// on the thread that calls them; dumpCount() writes what was counted since the last dump
// under a name of its own. Outside callgrind these do nothing.
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define TESSALINE_CALLGRIND 1
#endif

namespace Bench {

inline void countFrom() {
#ifdef TESSALINE_CALLGRIND
    CALLGRIND_TOGGLE_COLLECT;
#endif
}

inline void countTo() {
#ifdef TESSALINE_CALLGRIND
    CALLGRIND_TOGGLE_COLLECT;
#endif
}

// Under callgrind started with --instr-atstart=no as well, the code in between runs at about
// the speed of valgrind's plain core outside instrumentFrom() and instrumentTo(): for long runs
// whose count is taken over a few of their steps.
inline void instrumentFrom() {
#ifdef TESSALINE_CALLGRIND
    CALLGRIND_START_INSTRUMENTATION;
#endif
}

inline void instrumentTo() {
#ifdef TESSALINE_CALLGRIND
    CALLGRIND_STOP_INSTRUMENTATION;
#endif
}

inline void dumpCount([[maybe_unused]] const char* name) {
#ifdef TESSALINE_CALLGRIND
    CALLGRIND_DUMP_STATS_AT(name);
#endif
}

} // namespace Bench
