#!/usr/bin/env bash
# The long checks of saved progress and random play (make soak):
#   random play: EVENTS events of the seeded monkey, under the sanitizers, over JOBS seeds;
#   kill tests:  KILLS kills of the game at random moments (release build), over JOBS workers.
# Prints each run's summary and the totals; exits 1 when anything failed.
#   scripts/soak.sh MONKEY_KELMOOR KILL_KELMOOR KILL_TOOL EVENTS KILLS JOBS WORK_DIR
set -uo pipefail
monkey_bin=$1 kill_bin=$2 kill_tool=$3 events=$4 kills=$5 jobs=$6 work=$7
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

python3 - "$monkey_summary" "$kill_summary" <<'PY'
import json, sys
m, k = json.loads(sys.argv[1]), json.loads(sys.argv[2])
bad = m["faults"] + k["corruptRecords"] + k["lossesBeyondLastStep"] + k["tempFilesLeftAfterStart"] + k["otherFaults"]
print("soak:", "OK" if bad == 0 else "FAILED")
sys.exit(0 if bad == 0 else 1)
PY
