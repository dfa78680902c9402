# make run: set up, build and play. make test: set up, build with sanitizers, run every test.
JOBS ?= $(shell nproc)

.PHONY: run build test bench soak callgrind clean

build:
	./scripts/setup.sh
	cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDRIFTMOOR_TESTS=OFF
	cmake --build build -j $(JOBS)

run: build
	./build/driftmoor

# -noreset: Xvfb otherwise resets each time its last client leaves, and refuses a client that
# comes during the reset, as a game started right after another one ended (slow on a busy machine).
test:
	./scripts/setup.sh --tests
	cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug -DDRIFTMOOR_SANITIZE=ON
	cmake --build build-test -j $(JOBS)
	cd build-test && ALSOFT_DRIVERS=null xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" \
		ctest --output-on-failure -j $(JOBS)
	./scripts/fuzz.sh

# Every benchmark and measurement, ending with the figures in one table (bench/run.sh).
bench:
	./scripts/setup.sh --tests
	cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release
	cmake --build build-bench -j $(JOBS)
	ALSOFT_DRIVERS=null xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ./bench/run.sh build-bench

# Ten minutes of random play of the sanitizer build (SOAK_SECONDS, SOAK_SEED); not part of make test.
soak:
	./scripts/setup.sh --soak
	cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug -DDRIFTMOOR_SANITIZE=ON
	cmake --build build-test -j $(JOBS) --target driftmoor
	./scripts/soak.sh build-test/driftmoor build-test

# Instructions, time, draw commands and allocations of one update of play on each level.
callgrind:
	./scripts/setup.sh --tests
	cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release
	cmake --build build-bench -j $(JOBS) --target bench_update data
	./scripts/callgrind.sh build-bench

clean:
	rm -rf build build-test build-bench build-fuzz
