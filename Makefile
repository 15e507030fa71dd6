# The two commands a player or developer needs: `make play` and `make test`.
# Each installs what is missing, configures, builds, then plays or tests.
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
ARGS ?=

.PHONY: play build test bench shots deps deps-test clean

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

bench: deps-test
	@cmake --preset default -DKELMOOR_BENCH=ON >/dev/null
	@cmake --build --preset default -j $(JOBS) --target kelmoor_bench
	./build/bench/kelmoor_bench

# The README's two screenshots, remade from the built game (needs xvfb, xdotool, imagemagick).
shots: build
	@bash scripts/install-deps.sh all
	@bash tools/readme_shots.sh

clean:
	rm -rf build build-test
