# The two entry points of the README: `make demo` and `make test`.
BUILD := build
SANITIZE_BUILD := build-sanitize
FUZZ_BUILD := build-fuzz
# Seconds each fuzz target runs: briefly in `make test`, as long as asked
# in `make fuzz FUZZ_SECONDS=3600`.
TEST_FUZZ_SECONDS := 15
FUZZ_SECONDS ?= 600
FUZZ_TIME := $(TEST_FUZZ_SECONDS)
JOBS := $(shell nproc 2>/dev/null || echo 2)

PREFIX ?= /usr/local
DESTDIR ?=

.PHONY: all build sanitize fuzz-build demo test fuzz bench bench-batch install package clean

all: build

build:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release >/dev/null
	cmake --build $(BUILD) -j $(JOBS) -- --no-print-directory

sanitize:
	cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=Debug -DTOKALIKE_SANITIZE=ON >/dev/null
	cmake --build $(SANITIZE_BUILD) -j $(JOBS) -- --no-print-directory

# The fuzz targets, built with clang; the fuzzing time is a setting of
# the build, so that ctest runs each target for it.
fuzz-build:
	cmake -S . -B $(FUZZ_BUILD) -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DTOKALIKE_FUZZ=ON -DFUZZ_SECONDS=$(FUZZ_TIME) >/dev/null
	cmake --build $(FUZZ_BUILD) -j $(JOBS) -- --no-print-directory

fuzz: FUZZ_TIME = $(FUZZ_SECONDS)
fuzz: fuzz-build
	cd $(FUZZ_BUILD) && ctest --output-on-failure -j $(JOBS)

demo: build
	examples/demo.sh $(BUILD)

test: build sanitize fuzz-build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	cd $(SANITIZE_BUILD) && ctest --output-on-failure -j $(JOBS)
	cd $(FUZZ_BUILD) && ctest --output-on-failure -j $(JOBS)

bench: build
	bench/run_whole.sh $(BUILD)

bench-batch: build
	bench/run_batch.py $(BUILD)

# The programs and their manual pages under $(DESTDIR)$(PREFIX).
install: build
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)"

# A Debian package (installing under /usr) in $(BUILD).
package: build
	cd $(BUILD) && cpack -G DEB

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD) $(FUZZ_BUILD)
