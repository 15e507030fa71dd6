#!/usr/bin/env bash
# The long checks of saved progress and random play (make soak):
#   random play: EVENTS events of the seeded monkey, under the sanitizers, over JOBS seeds;
#   kill tests:  KILLS kills of the game at random moments (release build), over JOBS workers;
#   the hint-only player: HINT_SEEDS random mid-level states per level (default 40), each
#   finished by a player who only presses Hint and taps what glows.
# Prints each run's summary and the totals; exits 1 when anything failed.
#   scripts/soak.sh MONKEY_KELMOOR KILL_KELMOOR KILL_TOOL EVENTS KILLS JOBS WORK_DIR [SHELL_TESTS]
set -uo pipefail
monkey_bin=$1 kill_bin=$2 kill_tool=$3 events=$4 kills=$5 jobs=$6 work=$7 shell_tests=${8:-}
mkdir -p "$work"
seed0=${SOAK_SEED:-$(date +%s)}

echo "random play: $events events over $jobs seeds from $seed0"
start=$(date +%s.%N)
for j in $(seq 1 "$jobs"); do
  n=$(( events / jobs + (j <= events % jobs ? 1 : 0) ))
  "$monkey_bin" --monkey $(( seed0 + j )) --events "$n" > "$work/monkey-$j.out" 2> "$work/monkey-$j.err" &
done
wait
end=$(date +%s.%N)
cat "$work"/monkey-*.out | grep '^{' || true
monkey_summary=$(cat "$work"/monkey-*.out | grep '^{' | python3 -c '
import json, sys
runs = [json.loads(l) for l in sys.stdin]
ev = sum(r["events"] for r in runs); f = sum(r["faults"] for r in runs); rt = sum(r["roundTrips"] for r in runs)
per = sum(r["events"] / r["seconds"] for r in runs if r["seconds"] > 0)
print(json.dumps({"events": ev, "faults": f, "roundTrips": rt, "runs": len(runs), "eventsPerSecondAllRuns": round(per), "eventsPerSecondPerRun": round(per / max(1, len(runs)))}))')
echo "random play total: $monkey_summary (wall $(python3 -c "print(round($end - $start, 1))") s)"

echo "kill tests: $kills kills over $jobs workers"
for j in $(seq 1 "$jobs"); do
  n=$(( kills / jobs + (j <= kills % jobs ? 1 : 0) ))
  "$kill_tool" "$kill_bin" "$work/kill-$j" "$n" $(( seed0 + 100 + j )) > "$work/kill-$j.out" 2>&1 &
done
wait
cat "$work"/kill-*.out | grep -v '^{' | head -20
kill_summary=$(cat "$work"/kill-*.out | grep '^{' | python3 -c '
import json, sys
runs = [json.loads(l) for l in sys.stdin]
keys = ["kills", "midSave", "corruptRecords", "lossesBeyondLastStep", "tempFilesSeenAfterKill", "tempFilesLeftAfterStart", "continuesChecked", "otherFaults"]
print(json.dumps({k: sum(r[k] for r in runs) for k in keys}))')
echo "kill tests total: $kill_summary"

hint_status=0
if [ -n "$shell_tests" ]; then
  echo "the hint-only player: ${HINT_SEEDS:-40} random mid-level states per level"
  KH_HINT_SEEDS=${HINT_SEEDS:-40} "$shell_tests" --gtest_filter='*HintOnlyPlayer*' > "$work/hint.out" 2>&1 || hint_status=1
  grep -E 'hint presses|FAILED|Failure' "$work/hint.out" | tail -30
  grep -E 'hint presses' "$work/hint.out" | python3 -c '
import re, sys
per = {}
for l in sys.stdin:
    m = re.match(r"level (\d+), .*: (\d+) hint presses, (\d+) taps", l)
    if m: per.setdefault(m[1], []).append((int(m[2]), int(m[3])))
for lv, runs in sorted(per.items()):
    print(f"level {lv}: {len(runs)} runs finished, presses {min(p for p, _ in runs)}-{max(p for p, _ in runs)}, taps {min(t for _, t in runs)}-{max(t for _, t in runs)}")'
fi

python3 - "$monkey_summary" "$kill_summary" "$hint_status" <<'PY'
import json, sys
m, k = json.loads(sys.argv[1]), json.loads(sys.argv[2])
bad = m["faults"] + k["corruptRecords"] + k["lossesBeyondLastStep"] + k["tempFilesLeftAfterStart"] + k["otherFaults"] + int(sys.argv[3])
print("soak:", "OK" if bad == 0 else "FAILED")
sys.exit(0 if bad == 0 else 1)
PY
