# The two commands a player or developer needs: `make play` and `make test`.
# Each installs what is missing, configures, builds, then plays or tests.
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
ARGS ?=

PORT ?= 8080

.PHONY: play build test bench soak fuzz deps deps-test deps-fuzz deps-web web serve bench-web shots catalogue clean

deps:
	@bash scripts/install-deps.sh build

deps-test:
	@bash scripts/install-deps.sh test-web
	@cd tests/web && npm ci --no-audit --no-fund --loglevel=error >/dev/null

deps-web:
	@bash scripts/install-deps.sh web

build: deps
	@cmake --preset default >/dev/null
	@cmake --build --preset default -j $(JOBS)

play: build
	./build/kelmoor $(ARGS)

test: deps-test
	@cmake --preset test >/dev/null
	@cmake --build --preset test -j $(JOBS)
	@cmake --preset fuzz >/dev/null
	@cmake --build --preset fuzz -j $(JOBS) --target fuzz_all
	@JOBS=$(JOBS) bash scripts/build-web.sh build-test
	@ctest --preset test -j $(JOBS)

# The browser build: build-web/site/, served by `make serve` on the local network.
web: deps-web
	@cmake --preset default >/dev/null
	@JOBS=$(JOBS) bash scripts/build-web.sh build

serve: web
	@node tools/serve_web.js --port $(PORT)

bench-web: web
	@cd tests/web && npm ci --no-audit --no-fund --loglevel=error >/dev/null
	@cd bench/web && npm ci --no-audit --no-fund --loglevel=error >/dev/null
	@node bench/web/bench_web.js

bench:
	@bash scripts/install-deps.sh all
	@cmake --preset default -DKELMOOR_BENCH=ON >/dev/null
	@cmake --build --preset default -j $(JOBS) --target kelmoor kelmoor_bench kelmoor_first_frame kelmoor_empty_window kelmoor_drawing_window
	@bash bench/run_bench.sh build

# The long checks (docs/saves.md): random play under the sanitizers, kills of the release game.
SOAK_EVENTS ?= 1000000
SOAK_KILLS ?= 10000
SOAK_JOBS ?= 6
soak: deps-test
	@cmake --preset test >/dev/null
	@cmake --build --preset test -j $(JOBS) --target kelmoor kh_shell_tests
	@cmake --preset soak >/dev/null
	@cmake --build --preset soak -j $(JOBS) --target kelmoor kh_kill_test
	@bash scripts/soak.sh build-test/kelmoor build-soak/kelmoor build-soak/tests/kh_kill_test \
	  $(SOAK_EVENTS) $(SOAK_KILLS) $(SOAK_JOBS) build-soak/runs build-test/tests/kh_shell_tests

# libFuzzer on each target for FUZZ_SECONDS, from its seed corpus (new finds go to
# build-fuzz/corpus/<target>; a crash is written as build-fuzz/crash-<target>-*).
FUZZ_SECONDS ?= 60
FUZZ_TARGETS ?= record art art_cbor script settings level
deps-fuzz:
	@bash scripts/install-deps.sh fuzz

fuzz: deps-fuzz
	@cmake --preset fuzz >/dev/null
	@cmake --build --preset fuzz -j $(JOBS) $(addprefix --target fuzz_,$(FUZZ_TARGETS))
	@bash scripts/fuzz.sh build-fuzz $(FUZZ_SECONDS) $(FUZZ_TARGETS)

# The kits' catalogue, docs/kits/: a picture of every prop, wall, window, card and icon of
# every kit with the name a level file gives it, drawn by the game (needs xvfb, xdotool, imagemagick).
catalogue: build
	@bash scripts/install-deps.sh all
	@python3 tools/kit_catalogue.py --artgen build/art/kelmoor_artgen --game build/kelmoor --out docs/kits

# The README's two screenshots, remade from the built game (needs xvfb, xdotool, imagemagick).
shots: build
	@bash scripts/install-deps.sh all
	@bash tools/readme_shots.sh

clean:
	rm -rf build build-test build-web build-soak build-fuzz
