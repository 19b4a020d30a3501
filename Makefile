# The two entry points of the README: `make demo` and `make test`.
BUILD := build
SANITIZE_BUILD := build-sanitize
JOBS := $(shell nproc 2>/dev/null || echo 2)

.PHONY: all build sanitize demo test bench clean

all: build

build:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release >/dev/null
	cmake --build $(BUILD) -j $(JOBS) -- --no-print-directory

sanitize:
	cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=Debug -DTOKALIKE_SANITIZE=ON >/dev/null
	cmake --build $(SANITIZE_BUILD) -j $(JOBS) -- --no-print-directory

demo: build
	cd examples && ../$(BUILD)/tokalike-text *.txt
	cd examples && ../$(BUILD)/tokalike-m2 *.mod

test: build sanitize
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	cd $(SANITIZE_BUILD) && ctest --output-on-failure -j $(JOBS)

bench: build
	bench/run_whole.sh $(BUILD)

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD)
