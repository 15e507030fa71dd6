#!/usr/bin/env bash
# Installs the Debian packages that building, playing and testing the game need.
# Only packages that are missing are installed; sudo is used when not running as root.
set -euo pipefail

need_build=(cmake g++ make pkg-config nlohmann-json3-dev libcli11-dev
            libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev fonts-dejavu-core
            xfonts-base)  # xfonts-base: the X core fonts an SDL message box draws with
need_test=(libgtest-dev libgmock-dev libbenchmark-dev python3 python3-jsonschema)
need_shots=(xvfb xauth xdotool imagemagick)
# The browser build: the WebAssembly compiler, Node for its tools and the page's tests,
# the encoders that shrink the site's sounds and fonts, and the three browser engines the
# tests drive: Chromium, Firefox ESR, and WebKitGTK (its WebDriver starts MiniBrowser under Xvfb).
need_web=(emscripten chromium vorbis-tools lame brotli python3-fonttools python3-brotli)
need_browsers=(firefox-esr webkit2gtk-driver xvfb xauth)
# Node and npm count as present when they are on the PATH, whichever package brought them.
if ! command -v node >/dev/null 2>&1 || ! command -v npm >/dev/null 2>&1; then need_web+=(nodejs npm); fi
need_fuzz=(clang-14 libclang-rt-14-dev)

case "${1:-build}" in
  build) wanted=("${need_build[@]}") ;;
  # make test builds the fuzz targets too, with the fuzz build's compiler.
  test)  wanted=("${need_build[@]}" "${need_test[@]}" "${need_fuzz[@]}") ;;
  web)   wanted=("${need_build[@]}" "${need_web[@]}") ;;
  test-web) wanted=("${need_build[@]}" "${need_test[@]}" "${need_web[@]}" "${need_browsers[@]}" "${need_shots[@]}" "${need_fuzz[@]}") ;;
  fuzz)  wanted=("${need_build[@]}" "${need_fuzz[@]}") ;;
  all)   wanted=("${need_build[@]}" "${need_test[@]}" "${need_shots[@]}" "${need_web[@]}" "${need_browsers[@]}" "${need_fuzz[@]}") ;;
  *) echo "usage: $0 [build|test|web|test-web|fuzz|all]" >&2; exit 64 ;;
esac

missing=()
for pkg in "${wanted[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$pkg")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
