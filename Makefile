# The two entry points of the README: `make demo` and `make test`.
BUILD := build
SANITIZE_BUILD := build-sanitize
FUZZ_BUILD := build-fuzz
# The same suite built with clang (make test-clang), and the portable
# tarball's build (make package).
CLANG_BUILD := build-clang
CLANG_SANITIZE_BUILD := build-clang-sanitize
PORTABLE_BUILD := build-portable
# Seconds each fuzz target runs: briefly in `make test`, as long as asked
# in `make fuzz FUZZ_SECONDS=3600`.
TEST_FUZZ_SECONDS := 15
FUZZ_SECONDS ?= 600
FUZZ_TIME := $(TEST_FUZZ_SECONDS)
# The fuzz build's sanitizers: a long campaign may ask for undefined
# alone, which runs about 2.5 times the inputs a second.
FUZZ_SANITIZERS ?= address,undefined
# Every processor by default; `make test JOBS=4` builds and tests on four.
JOBS := $(shell nproc 2>/dev/null || echo 2)
# `make test NO_SKIPS=1` fails when a test was skipped for a missing tool
# (.ci/run, so that CI runs every test).
NO_SKIPS ?=

PREFIX ?= /usr/local
DESTDIR ?=

.PHONY: all libraries build sanitize fuzz-build demo test test-clang fuzz bench bench-batch install package clean

all: build

# The libraries tokalike-batch is built with, installed when missing.
libraries:
	@packaging/build-libraries.sh

build: libraries
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release -DTOKALIKE_WERROR=ON >/dev/null
	cmake --build $(BUILD) -j $(JOBS) -- --no-print-directory

sanitize: libraries
	cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=Debug -DTOKALIKE_SANITIZE=ON -DTOKALIKE_WERROR=ON >/dev/null
	cmake --build $(SANITIZE_BUILD) -j $(JOBS) -- --no-print-directory

# The fuzz targets, built with clang; the fuzzing time is a setting of
# the build, so that ctest runs each target for it.
fuzz-build: libraries
	cmake -S . -B $(FUZZ_BUILD) -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DTOKALIKE_FUZZ=ON -DTOKALIKE_WERROR=ON -DFUZZ_SECONDS=$(FUZZ_TIME) -DTOKALIKE_FUZZ_SANITIZERS=$(FUZZ_SANITIZERS) >/dev/null
	cmake --build $(FUZZ_BUILD) -j $(JOBS) -- --no-print-directory

fuzz: FUZZ_TIME = $(FUZZ_SECONDS)
fuzz: fuzz-build
	cd $(FUZZ_BUILD) && ctest --output-on-failure -j $(JOBS)

# The demo builds the programs alone, none of the tests, and keeps the
# build's lines in $(BUILD)/demo-build.log, shown only when the build
# fails, so that what it prints is the demo.
demo: libraries
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release -DTOKALIKE_WERROR=ON >/dev/null
	@echo "Building the programs ($(BUILD)/demo-build.log)"
	@cmake --build $(BUILD) -j $(JOBS) --target programs -- --no-print-directory \
	  >$(BUILD)/demo-build.log 2>&1 || { cat $(BUILD)/demo-build.log; exit 1; }
	@examples/demo.sh $(BUILD)

# Each build's results also go to ctest-results.xml, from which the last
# line names the tests skipped and the packages they need.
test: build sanitize fuzz-build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS) --output-junit ctest-results.xml
	cd $(SANITIZE_BUILD) && ctest --output-on-failure -j $(JOBS) --output-junit ctest-results.xml
	cd $(FUZZ_BUILD) && ctest --output-on-failure -j $(JOBS) --output-junit ctest-results.xml
	@python3 tests/report_skips.py $(if $(NO_SKIPS),--fail) $(BUILD) $(SANITIZE_BUILD) $(FUZZ_BUILD)

# The suite again, built with clang, Release and sanitizer builds; the
# package checks are left to the g++ build, whose package is shipped.
test-clang: libraries
	CXX=clang++ cmake -S . -B $(CLANG_BUILD) -DCMAKE_BUILD_TYPE=Release -DTOKALIKE_WERROR=ON >/dev/null
	cmake --build $(CLANG_BUILD) -j $(JOBS) -- --no-print-directory
	CXX=clang++ cmake -S . -B $(CLANG_SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=Debug -DTOKALIKE_SANITIZE=ON \
	  -DTOKALIKE_WERROR=ON >/dev/null
	cmake --build $(CLANG_SANITIZE_BUILD) -j $(JOBS) -- --no-print-directory
	cd $(CLANG_BUILD) && ctest --output-on-failure -j $(JOBS) -E '^package_' --output-junit ctest-results.xml
	cd $(CLANG_SANITIZE_BUILD) && ctest --output-on-failure -j $(JOBS) --output-junit ctest-results.xml
	@python3 tests/report_skips.py $(if $(NO_SKIPS),--fail) $(CLANG_BUILD) $(CLANG_SANITIZE_BUILD)

bench: build
	bench/run_whole.sh $(BUILD)

bench-batch: build
	bench/run_batch.py $(BUILD)

# The programs and their manual pages under $(DESTDIR)$(PREFIX).
install: build
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)"

# A Debian package (installing under /usr) and the portable tarball
# (tokalike-VERSION-linux-ARCH.tar.gz, from a build of its own) in $(BUILD).
package: build
	@packaging/build-libraries.sh portable
	cd $(BUILD) && cpack -G DEB
	packaging/make-tarball.sh $(PORTABLE_BUILD) $(BUILD) $(JOBS)

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD) $(FUZZ_BUILD) $(CLANG_BUILD) $(CLANG_SANITIZE_BUILD) $(PORTABLE_BUILD)
