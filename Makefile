# The two commands of the README: `make run` and `make test`.
BUILD_DIR ?= build
SANITIZE_DIR ?= build-asan
JOBS ?= $(shell nproc)
MAKEFLAGS += --no-print-directory

.PHONY: all deps configure build run test sanitize-test bench clean install translations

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
	@$(MAKE) sanitize-test

# The unit and window tests again, built with AddressSanitizer,
# UndefinedBehaviorSanitizer and assertions: any report fails the test that
# made it. Only those tests and what they link are built, which keeps it quick.
sanitize-test: deps
	@cmake -S . -B $(SANITIZE_DIR) -DCMAKE_BUILD_TYPE=Release -DBRAWLSCOPE_SANITIZE=ON \
		-DBRAWLSCOPE_BUILD_E2E_TESTS=OFF >/dev/null
	@cmake --build $(SANITIZE_DIR) -j $(JOBS) --target brawlscope_quick_tests
	@scripts/run-tests $(SANITIZE_DIR) -L 'unit|window'

# Builds, then installs the program, its desktop entry, icons and metainfo
# under PREFIX (bin/, share/).
PREFIX ?= /usr/local
install: build
	cmake --install $(BUILD_DIR) --prefix $(PREFIX)

# Start-up time, memory and idle load against a bare engine window and
# Falkon (as root), a 300-navigation browsing session against the bare
# window, CPU while a clip plays in the window and full screen, then the
# micro-benchmarks of the settings store and the search catalogue.
bench: build
	@scripts/install-deps bench
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target brawlscope-baseline brawlscope-browsingrun brawlscope-microbench
	bench/run-bench --browser $(BUILD_DIR)/brawlscope --baseline $(BUILD_DIR)/bench/brawlscope-baseline \
		--json $(BUILD_DIR)/bench-results.json
	bench/run-browsing --program $(BUILD_DIR)/bench/brawlscope-browsingrun --json $(BUILD_DIR)/bench-browsing.json
	bench/run-video --browser $(BUILD_DIR)/brawlscope --baseline $(BUILD_DIR)/bench/brawlscope-baseline \
		--json $(BUILD_DIR)/bench-video.json
	$(BUILD_DIR)/bench/brawlscope-microbench

# Extracts every text the user sees from src/ into the translation template
# translations/brawlscope.ts; texts that left the code leave the template.
LUPDATE ?= /usr/lib/qt6/bin/lupdate
translations:
	@scripts/install-deps translations
	$(LUPDATE) -locations relative -no-obsolete -extensions cpp,h src -ts translations/brawlscope.ts

clean:
	rm -rf $(BUILD_DIR) $(SANITIZE_DIR)
