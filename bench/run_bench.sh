#!/usr/bin/env bash
# Every figure of the game's costs against its budget, from one run (`make bench`), under
# a virtual display of its own (Xvfb): first those measured inside the game (kelmoor_bench,
# whose draw figure presents into a window), then those of whole processes: desktop
# start-up to its first presented frame against an empty SDL window on the same renderer,
# the memory the game holds beyond that window in a room of each level (with the share of
# it a window that merely draws takes, for information), and the headless
# walkthroughs' speed against real time. The load average is printed first: the machine
# may be shared, and every figure should be read with it. Exits 1 when any figure is over
# its budget (KH_BENCH_BUDGET_SCALE=0.1 scales every budget, to see it fail).
#
#   bench/run_bench.sh BUILD_DIR
set -uo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$here/build}"
runs=10
fail=0

scale="${KH_BENCH_BUDGET_SCALE:-1}"

echo "-- load average: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"

line() {  # what value unit budget [atleast]
  awk -v w="$1" -v v="$2" -v u="$3" -v b="$4" -v least="${5:-}" -v scale="$scale" 'BEGIN {
    b = least ? b / scale : b * scale
    pass = least ? v >= b : v <= b
    printf "%-58s %10.3f %-3s budget %s %8.3f %-3s  %5.1f%%  %s\n", w, v, u, least ? ">=" : "<=", b, u, 100 * v / b, pass ? "PASS" : "FAIL"
    exit pass ? 0 : 1 }' || fail=1
}

# ---- start-up and memory, under a display of our own ----
if command -v Xvfb >/dev/null; then
  work="$(mktemp -d)"
  Xvfb -displayfd 3 -screen 0 1200x720x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  xvfb=$!
  for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
  export DISPLAY=":$(head -n1 "$work/display")"
  # Mean wall time (ms) and the largest peak memory (KB) of a program over the runs.
  measure() {
    local total=0 peak=0
    for _ in $(seq $runs); do
      /usr/bin/time -f "%e %M" -o "$work/t" "$@" >/dev/null 2>"$work/err" || { cat "$work/err" >&2; return 1; }
      read -r secs kb <"$work/t"
      total=$(awk -v a="$total" -v b="$secs" 'BEGIN { print a + b * 1000 }')
      [ "$kb" -gt "$peak" ] && peak=$kb
    done
    echo "$(awk -v t="$total" -v n=$runs 'BEGIN { print t / n }') $peak"
  }
  "$build/bench/kelmoor_bench" || fail=1
  "$build/bench/kelmoor_empty_window" && "$build/bench/kelmoor_first_frame" >/dev/null 2>&1  # warm the caches
  read -r empty_ms empty_kb < <(measure "$build/bench/kelmoor_empty_window")
  read -r game_ms game_kb < <(measure "$build/bench/kelmoor_first_frame")
  echo "-- processes (mean of $runs runs): empty SDL window ${empty_ms} ms, ${empty_kb} KB; game ${game_ms} ms, ${game_kb} KB"
  # Measured at 1.16 times: the budget of 1.5 leaves a third of the empty window's time.
  line "desktop start-up to first frame, times the empty window" "$(awk -v g="$game_ms" -v e="$empty_ms" 'BEGIN { print g / e }')" "x" 1.5
  # The game walked into the first room of each level before its first frame: the level's
  # art, its spots, the panel and the renderer's triangles and text for the room are all
  # held, and the memory is the process's peak beyond the bare empty window's. Budget: the
  # 25 MB a phone game of this size may take (measured at 20.5-22.5 MB). Part of it is the
  # graphics driver's first draw, which any program pays once it draws a triangle and a
  # texture (on Xvfb, Mesa's llvmpipe compiling its shaders at the first present): the
  # window that draws (kelmoor_drawing_window) measures that part, printed beside each
  # level with what the game holds beyond it.
  read -r _ drawing_kb < <(measure "$build/bench/kelmoor_drawing_window")
  echo "-- a window drawing one triangle and one texture: ${drawing_kb} KB, the driver's first draw $(awk -v d="$drawing_kb" -v e="$empty_kb" 'BEGIN { printf "%.1f", (d - e) / 1024 }') MB of it"
  for level in 1 2 3; do
    read -r _ room_kb < <(measure "$build/bench/kelmoor_first_frame" "$level")
    line "memory of the game in a room of level $level (peak, beyond the empty window)" \
      "$(awk -v g="$room_kb" -v e="$empty_kb" 'BEGIN { print (g - e) / 1024 }')" "MB" 25
    echo "   (in a room of level $level: ${room_kb} KB; beyond the drawing window $(awk -v g="$room_kb" -v d="$drawing_kb" 'BEGIN { printf "%.1f", (g - d) / 1024 }') MB)"
  done
  kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null
  rm -rf "$work"
else
  echo "the bench, start-up and memory: no Xvfb here (scripts/install-deps.sh all installs it)"; fail=1
fi

# ---- headless walkthroughs as whole processes ----
# The play's virtual time from the last state line, against the process's own time from
# start to exit, best of ten runs: its processor time (user + system) is the figure, as the
# machine is shared and the wall clock also counts the time spent waiting for a core; the
# best wall time is printed beside it (on a quiet machine the two agree: the driver runs
# on one thread and waits for nothing).
runs_of() {  # prints "best wall ms, best processor ms" of a command run ten times
  python3 - "$@" <<'PY'
import os, subprocess, sys, time
wall = cpu = None
for _ in range(10):
    t0 = time.perf_counter()
    p = subprocess.Popen(sys.argv[1:], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, use = os.wait4(p.pid, 0)
    w = time.perf_counter() - t0
    if status != 0:
        sys.exit("exit status %d" % status)
    c = use.ru_utime + use.ru_stime
    wall = w if wall is None else min(wall, w)
    cpu = c if cpu is None else min(cpu, c)
print("%.1f %.1f" % (wall * 1000, cpu * 1000))
PY
}
for level in 1 2 3; do
  script="$here/tests/scenarios/level${level}_walkthrough/script.txt"
  last=$("$build/kelmoor" --headless --ads none --script "$script" 2>/dev/null | grep '"screen"' | tail -n1)
  virtual_ms=$(sed -E 's/^\{"t":([0-9]+).*/\1/' <<<"$last")
  read -r wall_ms cpu_ms < <(runs_of "$build/kelmoor" --headless --ads none --script "$script")
  echo "-- level $level walkthrough: ${virtual_ms} ms of play in ${cpu_ms} ms of processor time (wall clock ${wall_ms} ms, $(awk -v v="$virtual_ms" -v w="$wall_ms" 'BEGIN { printf "%.0f", v / w }') x)"
  # Measured at 3400-5200 times real time: at least 1200 times.
  line "level $level walkthrough speed, times real time" "$(awk -v v="$virtual_ms" -v w="$cpu_ms" 'BEGIN { print v / (w > 0 ? w : 1) }')" "x" 1200 atleast
done

[ $fail -eq 0 ] && echo "every figure within its budget" || echo "some figures over their budgets"
exit $fail
