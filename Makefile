# The project's front door on a fresh Debian 12 machine: `make run` installs what building
# and running need, builds the program alone and starts it; `make test` installs what the
# tests need too, builds everything and runs every test, then again under ASan/UBSan.
BUILD      ?= build
ASAN_BUILD ?= build-asan
JOBS       ?= $(shell nproc)
BUILD_TYPE := -DCMAKE_BUILD_TYPE=RelWithDebInfo

# $(call configure,dir,options,first): configures dir the first time with the build type,
# the options and the first-time options, and later only when one of the options differs
# from its cache, so that one build directory serves every target.
define configure
	@if [ ! -f $(1)/CMakeCache.txt ]; then \
	  echo cmake -S . -B $(1) $(BUILD_TYPE) $(2) $(3); cmake -S . -B $(1) $(BUILD_TYPE) $(2) $(3); \
	else \
	  for o in $(2); do \
	    o=$${o#-D}; grep -qx "$${o%%=*}:[A-Z]*=$${o#*=}" $(1)/CMakeCache.txt || { \
	      echo cmake -S . -B $(1) $(2); cmake -S . -B $(1) $(2); break; }; \
	  done; \
	fi
endef

.PHONY: deps build build-asan run test test-asan bench soak clean

# Every package of every purpose.
deps:
	@scripts/install-deps

# Everything the tests run: the program, the suites and their tools.
build:
	@scripts/install-deps run test
	$(call configure,$(BUILD),-DBUILD_TESTING=ON)
	cmake --build $(BUILD) -j $(JOBS)

# The program alone: a directory configured here has no tests, one configured by
# `make test` keeps them but builds only the program now.
run:
	@scripts/install-deps run
	$(call configure,$(BUILD),,-DBUILD_TESTING=OFF)
	cmake --build $(BUILD) -j $(JOBS) --target bardemo
	@[ -n "$$DISPLAY$$WAYLAND_DISPLAY$$QT_QPA_PLATFORM" ] || { \
	  echo "make run: no display (DISPLAY is not set). On a machine without one, see README.md: xvfb-run -a make run"; exit 1; }
	$(BUILD)/bardemo

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	$(MAKE) test-asan

# Everything the tests run, built with AddressSanitizer and UndefinedBehaviorSanitizer.
build-asan:
	@scripts/install-deps run test
	$(call configure,$(ASAN_BUILD),-DCMAKE_BUILD_TYPE=Debug -DBARDEMO_SANITIZE=ON -DBUILD_TESTING=ON)
	cmake --build $(ASAN_BUILD) -j $(JOBS)

test-asan: build-asan
	cd $(ASAN_BUILD) && ctest --output-on-failure -j $(JOBS)

# Every benchmark, or those BENCH names (BENCH=startup, BENCH="edit tool_bars"), on the
# offscreen platform and under Xvfb, or on those PLATFORMS names.
BENCH     ?=
PLATFORMS ?= offscreen Xvfb
bench:
	@scripts/install-deps run bench
	$(call configure,$(BUILD),-DBARDEMO_BENCH=ON,-DBUILD_TESTING=OFF)
	cmake --build $(BUILD) -j $(JOBS) --target benchmarks
	BENCH_PLATFORMS="$(PLATFORMS)" bench/run $(BUILD) $(BENCH)

# The monkey for as long as asked: EVENTS random events for each of SEEDS, a process for
# each seed and JOBS of them at a time, in the sanitizer build with ASAN=1. Each seed's
# log and table of handling times, and one table over all seeds, end the run; a failing
# seed prints the line that replays it, and the target fails.
EVENTS ?= 100000
SEEDS  ?= 1
ASAN   ?=
soak: $(if $(filter-out 0,$(ASAN)),build-asan,build)
	scripts/soak $(if $(filter-out 0,$(ASAN)),--asan $(ASAN_BUILD),$(BUILD)) "$(EVENTS)" "$(JOBS)" $(SEEDS)

clean:
	rm -rf $(BUILD) $(ASAN_BUILD)
