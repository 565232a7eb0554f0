# make run  : install what is missing, build the program, start it (ARGS="-X -T 5" passes options)
# make test : install what is missing, build everything, run every test
# make bench: install what is missing, build everything, run the benchmark against Icarus Verilog
#             (BENCH_ARGS="--runs 5 c6288" passes options to bench/bench_driver;
#             BENCH_ARGS="--window --korvat PATH" measures only another program's window)
# make      : install what is missing, build the library and the program only
BUILD ?= build
ARGS ?=
BENCH_ARGS ?=
JOBS ?= $(shell nproc)
# What the library and the program need.
PACKAGES = g++ cmake make libx11-dev
# What the tests and the benchmark need besides: GoogleTest, Google Benchmark,
# a private X server with key presses and screenshots, Icarus Verilog, the
# two X client libraries of the benchmark's window section, and the formatter
# whose style the format check holds.
TEST_PACKAGES = libgtest-dev libbenchmark-dev xvfb xdotool x11-apps iverilog \
                libxtst-dev libxdamage-dev clang-format

.PHONY: all setup setup-tests program everything run test bench clean

all: program

# install PACKAGES=...: the packages of the list that are not installed yet.
define install
	@missing=""; for p in $(1); do \
	  dpkg -s $$p >/dev/null 2>&1 || missing="$$missing $$p"; done; \
	if [ -n "$$missing" ]; then \
	  echo "installing:$$missing"; \
	  apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y $$missing; fi
endef

setup:
	$(call install,$(PACKAGES))

setup-tests:
	$(call install,$(PACKAGES) $(TEST_PACKAGES))

# $(call configure,OFF|ON): make and make run leave out a part of the tests or
# the benchmark whose packages are missing; make test and make bench need every
# part, so a package that is installed yet not found stops them. Each target
# passes its own choice, since the build folder would otherwise keep the last.
configure = cmake -S . -B $(BUILD) -DKORVAT_ALL_PARTS=$(1) $(CMAKE_FLAGS)

program: setup
	$(call configure,OFF)
	cmake --build $(BUILD) -j $(JOBS) --target korvat-bin

everything: setup-tests
	$(call configure,ON)
	cmake --build $(BUILD) -j $(JOBS)

run: program
	./$(BUILD)/korvat $(ARGS)

test: everything
	cd $(BUILD) && ctest --output-on-failure --no-tests=error -j $(JOBS)

bench: everything
	./$(BUILD)/bench/bench_driver $(BENCH_ARGS)

clean:
	rm -rf $(BUILD)
