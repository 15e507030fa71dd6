# The two commands a player or developer needs: `make play` and `make test`.
# Each installs what is missing, configures, builds, then plays or tests.
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
ARGS ?=

.PHONY: play build test bench deps deps-test clean

deps:
	@bash scripts/install-deps.sh build

deps-test:
	@bash scripts/install-deps.sh test

build: deps
	@cmake --preset default >/dev/null
	@cmake --build --preset default -j $(JOBS)

play: build
	./build/kelmoor $(ARGS)

test: deps-test
	@cmake --preset test >/dev/null
	@cmake --build --preset test -j $(JOBS)
	@ctest --preset test -j $(JOBS)

bench:
	@bash scripts/install-deps.sh all
	@cmake --preset default -DKELMOOR_BENCH=ON >/dev/null
	@cmake --build --preset default -j $(JOBS) --target kelmoor kelmoor_bench kelmoor_first_frame kelmoor_empty_window
	@bash bench/run_bench.sh build

clean:
	rm -rf build build-test
