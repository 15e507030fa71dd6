#!/usr/bin/env bash
# Runs each libFuzzer target for a set time from its seed corpus and prints what it did.
#   scripts/fuzz.sh BUILD_DIR SECONDS TARGET...
set -uo pipefail
dir=$1 secs=$2; shift 2
status=0
for t in "$@"; do
  mkdir -p "$dir/corpus/$t"
  log="$dir/fuzz-$t.log"
  (cd "$dir" && "./tests/fuzz/fuzz_$t" -max_total_time="$secs" -max_len=65536 -timeout=10 -rss_limit_mb=4096 \
      -artifact_prefix="crash-$t-" -print_final_stats=1 "corpus/$t" "../tests/fuzz/corpus/$t") > "$log" 2>&1
  rc=$?
  execs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$')
  cov=$(grep -E '^#[0-9]+' "$log" | tail -1 | grep -o 'cov: [0-9]*' | grep -o '[0-9]*')
  ft=$(grep -E '^#[0-9]+' "$log" | tail -1 | grep -o 'ft: [0-9]*' | grep -o '[0-9]*')
  echo "{\"target\":\"$t\",\"seconds\":$secs,\"executions\":${execs:-0},\"coverage\":${cov:-0},\"features\":${ft:-0},\"exit\":$rc}"
  [ "$rc" -eq 0 ] || { status=1; grep -m3 -E 'ERROR|SUMMARY' "$log"; }
done
exit $status
