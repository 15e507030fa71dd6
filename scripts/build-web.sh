#!/usr/bin/env bash
# Builds the browser version of the game into build-web/site/.
#
#   scripts/build-web.sh [NATIVE_BUILD_DIR]   (default: build)
#   KH_WEB_CHECKS=1 scripts/build-web.sh ...  the same game with emscripten's run-time
#       checks (assertions, a checked heap, stack overflow checks), in build-web/site-checks/
#
# The art and sounds are made by native tools, so they come from a native build directory
# (configured already: `make web` uses build/, `make test` reuses build-test/). The game
# itself is compiled to WebAssembly with emscripten in build-web/wasm/, then
# tools/package_web.py puts the site together.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
native="${1:-build}"
jobs="${JOBS:-$(nproc 2>/dev/null || echo 2)}"
cd "$here"

[ -f "$native/CMakeCache.txt" ] || { echo "build-web: $native is not a configured build directory" >&2; exit 66; }
command -v emcmake >/dev/null || { echo "build-web: emscripten is missing; run scripts/install-deps.sh web" >&2; exit 69; }

echo "build-web: the art and sounds (native, in $native)"
cmake --build "$native" -j "$jobs" --target kh_art_data kh_sounds kelmoor_launch_frame >/dev/null

echo "build-web: the game (WebAssembly, in build-web/wasm)"
# emscripten's optimiser needs its JavaScript modules from the system's Node path, and the
# emulator emcmake would set takes a flag Node 20 refuses.
export NODE_PATH=/usr/share/nodejs
wasm=build-web/wasm site=build-web/site checks=()
if [ -n "${KH_WEB_CHECKS:-}" ]; then
  wasm=build-web/wasm-checks site=build-web/site-checks
  checks=("-DCMAKE_EXE_LINKER_FLAGS=-sASSERTIONS=2 -sSAFE_HEAP=1 -sSTACK_OVERFLOW_CHECK=2")
fi
mkdir -p build-web
if [ ! -f "$wasm/CMakeCache.txt" ]; then
  emcmake cmake -S . -B "$wasm" -DCMAKE_BUILD_TYPE=Release "${checks[@]}" \
    "-DCMAKE_CROSSCOMPILING_EMULATOR=node;--no-experimental-fetch" >/dev/null
fi
if ! cmake --build "$wasm" -j "$jobs" >"$wasm-build.log" 2>&1; then
  grep -v '^\[ *[0-9]*%\]' "$wasm-build.log" | tail -n 60 >&2
  echo "build-web: the WebAssembly build failed (all of it in $wasm-build.log)" >&2
  exit 1
fi

echo "build-web: the site ($site)"
# The game's first frame, which the page draws while the game itself starts.
"$native/tools/kelmoor_launch_frame" "$native/assets/art" config/kelmoor.json build-web/launch-frame.json
/usr/bin/python3 tools/package_web.py --wasm "$wasm/wasm" --assets "$native/assets" \
  --page src/frontends/web/site --config config/kelmoor.json --launch-frame build-web/launch-frame.json --out "$site"
echo "build-web: done; make serve serves it"
