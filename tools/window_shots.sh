#!/usr/bin/env bash
# Screenshots of the game's window on a virtual display (Xvfb).
#
#   tools/window_shots.sh [--out PREFIX] [--size WxH] [--wait SECONDS] [--game PATH] [X,Y ...] [-- GAME ARGS]
#
# Starts the game in a window the size of the virtual screen (800x480 by default, so a
# window pixel is a stage unit), waits, saves PREFIX-0.png, then for every X,Y clicks
# that point (in window pixels) and saves PREFIX-1.png, PREFIX-2.png, ... after the wait.
# The game keeps its saves in a fresh directory, unless GAME ARGS give --data-dir.
# Needs xvfb, xdotool and imagemagick (scripts/install-deps.sh all).
#
# Example, the demo stage (its art alone) before and after tapping the lamp and the box:
#   mkdir -p /tmp/demo-art && cp build/assets/art/demo.json /tmp/demo-art/
#   tools/window_shots.sh --out build/shots/demo 250,230 540,360 -- --art-dir /tmp/demo-art
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="$here/build/shots/shot"
size="800x480"
wait_s="1"
game="$here/build/kelmoor"
points=()
game_args=()

while [ $# -gt 0 ]; do
  case "$1" in
    --out) out="$2"; shift 2 ;;
    --size) size="$2"; shift 2 ;;
    --wait) wait_s="$2"; shift 2 ;;
    --game) game="$2"; shift 2 ;;
    --) shift; game_args=("$@"); break ;;
    -h|--help) sed -n '2,14p' "$0"; exit 0 ;;
    *,*) points+=("$1"); shift ;;
    *) echo "window_shots: not a point or option: $1 (points look like 250,230)" >&2; exit 64 ;;
  esac
done

for tool in Xvfb xdotool import; do
  command -v "$tool" >/dev/null || { echo "window_shots: $tool is missing; run scripts/install-deps.sh all" >&2; exit 69; }
done
[ -x "$game" ] || { echo "window_shots: no game at $game; build it first (make build)" >&2; exit 66; }
[[ "$size" =~ ^[0-9]+x[0-9]+$ ]] || { echo "window_shots: --size wants WxH, e.g. 800x480" >&2; exit 64; }

work="$(mktemp -d)"
xvfb_pid="" game_pid=""
cleanup() {
  # Each step may fail (the process is gone already); none may stop the others.
  if [ -n "$game_pid" ]; then kill "$game_pid" 2>/dev/null || true; wait "$game_pid" 2>/dev/null || true; fi
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

# A display of its own: Xvfb picks a free number and writes it to fd 3.
Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
[ -s "$work/display" ] || { echo "window_shots: Xvfb did not start:" >&2; cat "$work/xvfb.log" >&2; exit 70; }
export DISPLAY=":$(head -n1 "$work/display")"

has_data_dir=0
for a in "${game_args[@]+"${game_args[@]}"}"; do [ "$a" = "--data-dir" ] && has_data_dir=1; done
extra=()
[ $has_data_dir -eq 0 ] && extra=(--data-dir "$work/data")
"$game" --window "$size" "${extra[@]+"${extra[@]}"}" "${game_args[@]+"${game_args[@]}"}" >"$work/game.out" 2>"$work/game.err" &
game_pid=$!

window=""
for _ in $(seq 100); do
  window="$(xdotool search --name "Kelmoor Hollows" 2>/dev/null | head -n1 || true)"
  [ -n "$window" ] && break
  kill -0 "$game_pid" 2>/dev/null || break
  sleep 0.05
done
if [ -z "$window" ]; then
  echo "window_shots: the game opened no window; its output:" >&2
  cat "$work/game.err" >&2
  exit 1
fi
# No window manager here: put the window at the screen's corner so screen = window pixels.
xdotool windowmove "$window" 0 0

mkdir -p "$(dirname "$out")"
shoot() {
  sleep "$wait_s"
  if ! kill -0 "$game_pid" 2>/dev/null; then
    echo "window_shots: the game has ended; its output:" >&2
    cat "$work/game.err" >&2
    game_pid=""
    exit 1
  fi
  # A capture can catch the server mid-change; one more try settles it.
  import -window root "$1" 2>"$work/import.err" || { sleep 0.3; import -window root "$1"; }
  echo "$1"
}

shoot "$out-0.png"
n=0
for p in "${points[@]+"${points[@]}"}"; do
  n=$((n + 1))
  x="${p%%,*}" y="${p##*,}"
  xdotool mousemove --sync "$x" "$y" click 1
  shoot "$out-$n.png"
done

if [ -s "$work/game.err" ]; then
  echo "--- the game wrote on stderr:" >&2
  cat "$work/game.err" >&2
fi
