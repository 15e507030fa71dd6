#!/usr/bin/env bash
# Runs the libFuzzer targets side by side for a set time, each from its seed corpus, and
# prints what each did (executions, coverage); new inputs go to BUILD_DIR/corpus/<target>,
# a crash to BUILD_DIR/crash-<target>-*.
#   scripts/fuzz.sh BUILD_DIR SECONDS TARGET...
set -uo pipefail
dir=$1 secs=$2; shift 2
# The longest input each target is given: past every size and nesting limit of what it
# reads (a level or art file nested 200000 deep is 200 to 400 KB), so that a missing check
# could be found; a script is read 64 lines at a time.
max_len() {
  case $1 in
    script) echo 8192 ;;
    record|settings) echo 70000 ;;
    *) echo 1048576 ;;
  esac
}
for t in "$@"; do
  mkdir -p "$dir/corpus/$t"
  (cd "$dir" && exec "./tests/fuzz/fuzz_$t" -max_total_time="$secs" -max_len="$(max_len "$t")" -timeout=10 -rss_limit_mb=4096 \
      -artifact_prefix="crash-$t-" -print_final_stats=1 "corpus/$t" "../tests/fuzz/corpus/$t") > "$dir/fuzz-$t.log" 2>&1 &
done
wait
status=0
for t in "$@"; do
  log="$dir/fuzz-$t.log"
  execs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$')
  last=$(grep -E '^#[0-9]+' "$log" | tail -1)
  cov=$(echo "$last" | grep -o 'cov: [0-9]*' | grep -o '[0-9]*')
  ft=$(echo "$last" | grep -o 'ft: [0-9]*' | grep -o '[0-9]*')
  crashed=$(grep -c -E '^==[0-9]+==ERROR|^SUMMARY' "$log")
  echo "{\"target\":\"$t\",\"seconds\":$secs,\"executions\":${execs:-0},\"coverage\":${cov:-0},\"features\":${ft:-0},\"crashes\":$crashed}"
  [ "$crashed" -eq 0 ] || { status=1; grep -m3 -E 'ERROR|SUMMARY' "$log"; }
done
exit $status
