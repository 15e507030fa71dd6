# The two commands a player or developer needs: `make play` and `make test`.
# Each installs what is missing, configures, builds, then plays or tests.
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
ARGS ?=

PORT ?= 8080

.PHONY: play build test bench deps deps-test deps-web web serve bench-web clean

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

bench: deps-test
	@cmake --preset default -DKELMOOR_BENCH=ON >/dev/null
	@cmake --build --preset default -j $(JOBS) --target kelmoor_bench
	./build/bench/kelmoor_bench

clean:
	rm -rf build build-test build-web
