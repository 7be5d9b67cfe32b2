# The two commands of the README: `make run` and `make test`.
BUILD_DIR ?= build
JOBS ?= $(shell nproc)
MAKEFLAGS += --no-print-directory

.PHONY: all deps configure build run test bench clean

all: build

deps:
	@scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=Release >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	$(BUILD_DIR)/brawlscope

test: build
	@scripts/run-tests $(BUILD_DIR)

# Start-up time, memory and idle load against a bare engine window (as root),
# then the micro-benchmarks of the settings store and the search catalogue.
bench: build
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target brawlscope-baseline brawlscope-microbench
	bench/run-bench --browser $(BUILD_DIR)/brawlscope --baseline $(BUILD_DIR)/bench/brawlscope-baseline \
		--json $(BUILD_DIR)/bench-results.json
	$(BUILD_DIR)/bench/brawlscope-microbench

clean:
	rm -rf $(BUILD_DIR)
