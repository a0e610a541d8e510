# Two commands on a fresh Debian machine: `make run` and `make test`.
JOBS ?= $(shell nproc)

.PHONY: setup build run test clean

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
	@ctest --preset release
	@ctest --preset asan

clean:
	rm -rf build build-asan build-debug
