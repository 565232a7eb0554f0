# make run  : install what is missing, build, start the simulator (ARGS="-X -T 5" passes options)
# make test : install what is missing, build, run every test
# make bench: install what is missing, build, run the benchmark against Icarus Verilog
#             (BENCH_ARGS="--runs 5 c6288" passes options to bench/bench_driver;
#             BENCH_ARGS="--window --korvat PATH" measures only another program's window)
BUILD ?= build
ARGS ?=
BENCH_ARGS ?=
JOBS ?= $(shell nproc)
# iverilog, libxtst-dev and libxdamage-dev serve the benchmark and its tests.
PACKAGES = g++ cmake make libx11-dev libgtest-dev libbenchmark-dev xvfb xdotool x11-apps iverilog \
           libxtst-dev libxdamage-dev

.PHONY: all setup build run test bench clean

all: build

setup:
	@missing=""; for p in $(PACKAGES); do \
	  dpkg -s $$p >/dev/null 2>&1 || missing="$$missing $$p"; done; \
	if [ -n "$$missing" ]; then \
	  echo "installing:$$missing"; \
	  apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y $$missing; fi

build: setup
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/korvat $(ARGS)

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

bench: build
	./$(BUILD)/bench/bench_driver $(BENCH_ARGS)

clean:
	rm -rf $(BUILD)
