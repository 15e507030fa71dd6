#!/usr/bin/env bash
# The guard against operating-system calls reports exactly the planted calls: every line
# of planted/planted_calls.cpp whose comment ends in BAD, and no other line.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
planted="$here/planted"

set +e
report="$(bash "$here/check_os_calls.sh" "$planted" 2>/dev/null)"
status=$?
set -e

if [ "$status" -ne 1 ]; then
  echo "the guard exited with $status on planted calls, expected 1"
  exit 1
fi
want="$(grep -n '// BAD$' "$planted/planted_calls.cpp" | cut -d: -f1 | sort | uniq)"
got="$(printf '%s\n' "$report" | sed -n 's/^[^:]*planted_calls\.cpp:\([0-9]*\):.*/\1/p' | sort | uniq)"
if [ "$want" != "$got" ]; then
  echo "lines the guard should report but did not:"
  comm -23 <(printf '%s\n' "$want") <(printf '%s\n' "$got") | sed 's/^/  /'
  echo "lines the guard reported but should not have:"
  comm -13 <(printf '%s\n' "$want") <(printf '%s\n' "$got") | sed 's/^/  /'
  echo "guard output:"
  printf '%s\n' "$report" | sed 's/^/  /'
  exit 1
fi
echo "the guard reports all $(printf '%s\n' "$want" | wc -l) planted calls and nothing else"
