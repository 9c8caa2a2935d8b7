# SPDX-FileCopyrightText: 2026 Tessaline Project
# SPDX-License-Identifier: GPL-3.0-or-later

# The two set-up commands of the README: `make run` and `make test`. Both install what is
# missing first, so they work on a fresh machine.
BUILD ?= build
SANITIZE_BUILD ?= build-sanitize
BENCH_BUILD ?= build-bench
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTESSALINE_WERROR=ON

.PHONY: all setup build run test test-sanitize format-check package bench-setup bench-build bench bench-check bench-smoke format clean

all: build

setup:
	@bash scripts/setup.sh

$(BUILD)/CMakeCache.txt:
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)

build: setup $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/tessaline

# The offscreen suites run a second time in a build with AddressSanitizer, LeakSanitizer and
# UndefinedBehaviorSanitizer; any report fails the run.
SANITIZER_ENV = ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:abort_on_error=0 \
	UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0

test: build format-check
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	$(MAKE) --no-print-directory test-sanitize
	$(MAKE) --no-print-directory bench-smoke

$(SANITIZE_BUILD)/CMakeCache.txt:
	cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=Debug -DTESSALINE_WERROR=ON -DTESSALINE_SANITIZE=ON

test-sanitize: setup $(SANITIZE_BUILD)/CMakeCache.txt
	cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	cd $(SANITIZE_BUILD) && $(SANITIZER_ENV) ctest --output-on-failure -j $(JOBS) -L offscreen

# The Debian package, written into the build folder (tessaline_<version>_<arch>.deb).
package: build
	cd $(BUILD) && cpack -G DEB

# The benchmarks live in a build folder of their own with the bench targets switched on;
# `make test` never builds them. `make bench` prints the table and writes bench/results.md;
# `make bench-check` does the same and fails when a figure misses its budget; `make
# bench-smoke` runs every benchmark once without checking budgets (for CI).
bench-setup:
	@bash scripts/setup.sh --bench

$(BENCH_BUILD)/CMakeCache.txt: | bench-setup
	cmake -S . -B $(BENCH_BUILD) $(CMAKE_FLAGS) -DTESSALINE_BUILD_BENCH=ON -DTESSALINE_BUILD_TESTS=OFF

bench-build: bench-setup $(BENCH_BUILD)/CMakeCache.txt
	cmake --build $(BENCH_BUILD) -j $(JOBS)

bench: bench-build
	python3 scripts/bench.py --bin $(BENCH_BUILD)/bench

bench-check: bench-build
	python3 scripts/bench.py --bin $(BENCH_BUILD)/bench --check

bench-smoke: bench-build
	cd $(BENCH_BUILD) && ctest -L bench-smoke --output-on-failure

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

format-check: setup
	clang-format --dry-run --Werror $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD) $(BENCH_BUILD)
