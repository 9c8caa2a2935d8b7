# SPDX-FileCopyrightText: 2026 Tessaline Project
# SPDX-License-Identifier: GPL-3.0-or-later

# `make run` installs what building and running need, builds the program without its tests and
# starts it; `make test` installs the test tooling as well, builds the tests and runs them. Both
# install what is missing first, so each is one command on a fresh machine.
BUILD ?= build
SANITIZE_BUILD ?= build-sanitize
BENCH_BUILD ?= build-bench
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTESSALINE_WERROR=ON

.PHONY: all setup test-setup package-setup build test-build run test test-sanitize format-check \
	package bench-setup bench-build bench bench-check bench-smoke format clean

all: build

setup:
	@bash scripts/setup.sh

test-setup:
	@bash scripts/setup.sh --test
	@bash tests/mermaid/install.sh

package-setup:
	@bash scripts/setup.sh --package

# `make run` and `make test` share $(BUILD): each configures it with the tests off or on, and
# configures it again when the other one set it last. The tests' objects stay where they are
# while the tests are off, so switching back only links what changed.
configure = grep -qx 'TESSALINE_BUILD_TESTS:BOOL=$(1)' $(BUILD)/CMakeCache.txt 2>/dev/null || \
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS) -DTESSALINE_BUILD_TESTS:BOOL=$(1)

build: setup
	@$(call configure,OFF)
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/tessaline

test-build: test-setup
	@$(call configure,ON)
	cmake --build $(BUILD) -j $(JOBS)

# The offscreen suites run a second time in a build with AddressSanitizer, LeakSanitizer and
# UndefinedBehaviorSanitizer; any report fails the run.
SANITIZER_ENV = ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:abort_on_error=0 \
	UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0

test: test-build format-check
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	$(MAKE) --no-print-directory test-sanitize
	$(MAKE) --no-print-directory bench-smoke

$(SANITIZE_BUILD)/CMakeCache.txt: | test-setup
	cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=Debug -DTESSALINE_WERROR=ON -DTESSALINE_SANITIZE=ON \
		-DTESSALINE_BUILD_TESTS:BOOL=ON

test-sanitize: test-setup $(SANITIZE_BUILD)/CMakeCache.txt
	cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	cd $(SANITIZE_BUILD) && $(SANITIZER_ENV) ctest --output-on-failure -j $(JOBS) -L offscreen

# The Debian package, written into the build folder (tessaline_<version>_<arch>.deb).
package: package-setup build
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

format: test-setup
	clang-format -i $$(git ls-files '*.cpp' '*.h')

format-check: test-setup
	clang-format --dry-run --Werror $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD) $(BENCH_BUILD)
