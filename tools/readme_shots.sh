#!/usr/bin/env bash
# The two pictures the README opens with, remade from the built game by `make shots`:
# docs/screenshots/room.png (level 1, room 1) and docs/screenshots/closeup.png (the floor
# safe's dials in room 2), each taken with tools/window_shots.sh and halved to 400x240.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="$here/docs/screenshots"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
command -v convert >/dev/null || { echo "readme_shots: imagemagick is missing; run scripts/install-deps.sh all" >&2; exit 69; }
# clicks, in window pixels: the loading screen's seconds pass, Play, Next, level 1, Play,
# then the arrow to room 2, the floor safe and its cover
"$here/tools/window_shots.sh" --out "$work/s" --wait 1.5 \
  5,470 5,470 5,470 5,470 400,372 640,446 210,262 400,290 768,260 250,347 450,232 -- --ads none >/dev/null
mkdir -p "$out"
convert "$work/s-8.png" -resize 50% -strip "$out/room.png"
convert "$work/s-11.png" -resize 50% -strip "$out/closeup.png"
ls -l "$out"/room.png "$out"/closeup.png
