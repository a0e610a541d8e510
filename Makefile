# Two commands on a fresh Debian machine: `make run` and `make test`.
JOBS ?= $(shell nproc)

FUZZ_SECONDS ?= 60

.PHONY: setup build run test fuzz clean

setup:
	@scripts/setup.sh

build: setup
	@cmake --preset release >/dev/null
	@cmake --build --preset release -j $(JOBS)

run: build
	@./build/velmora

test: build
	@cmake --preset asan >/dev/null
	@cmake --build --preset asan -j $(JOBS)
	@cmake --preset tsan >/dev/null
	@cmake --build --preset tsan -j $(JOBS)
	@ctest --preset release
	@ctest --preset asan
	@ctest --preset tsan
	@FUZZ_SMOKE=1 JOBS=$(JOBS) fuzz/run.sh 3

# Every file reader under libFuzzer for FUZZ_SECONDS each (fuzz/README.md).
fuzz: build
	@JOBS=$(JOBS) fuzz/run.sh $(FUZZ_SECONDS)

# make install PREFIX=/some/where (default /usr/local)
PREFIX ?= /usr/local
install: build
	@cmake --install build --prefix $(PREFIX)

clean:
	rm -rf build build-asan build-debug build-fuzz build-tsan
