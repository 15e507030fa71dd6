#!/usr/bin/env bash
# Game code never calls the operating system: files, clocks, randomness, the environment,
# processes, threads and SDL are reached only through src/platform/ and src/frontends/.
#
#   check_os_calls.sh DIR...    (default: src/shell src/engine src/puzzles src/spots src/levels)
#
# Prints one line per offending call, "file:line: what: the line", and exits 1 if there
# is any. Text after // on a line is not looked at, so comments may name these calls.
set -euo pipefail

root="$(cd "$(dirname "$0")/../.." && pwd)"
if [ $# -eq 0 ]; then
  set -- "$root/src/shell" "$root/src/engine" "$root/src/puzzles" "$root/src/spots" "$root/src/levels"
fi

# what | extended regular expression
rules=(
  'fopen: open files through the local store|\bfopen\b'
  'file streams: open files through the local store|\b(std::)?[io]?fstream\b'
  'rand: randomness must come from the platform|\bstd::rand\b|(^|[^A-Za-z0-9_.>])s?rand[[:space:]]*\(|\bsrandom\b|\brandom_device\b'
  'time(): the time comes from the runtime clock|(^|[^A-Za-z0-9_.>])(std::)?time[[:space:]]*\([[:space:]]*(NULL|nullptr|0|&)|\bstd::time\b|\b(clock_gettime|gettimeofday)\b'
  'wall or steady clock: the time comes from the runtime clock|\b(system_clock|steady_clock|high_resolution_clock)\b'
  'SDL: only the desktop front end talks to SDL|#[[:space:]]*include[[:space:]]*[<"]SDL'
  'getenv: settings come from the host options|\b(secure_)?getenv\b'
  'system(): no shell commands|(^|[^A-Za-z0-9_.>])(std::)?system[[:space:]]*\('
  'popen: no shell commands|\bpopen\b'
  'threads: the game runs on the runtime loop|#[[:space:]]*include[[:space:]]*<thread>|\bstd::j?thread\b'
)

found=0
while IFS= read -r -d '' file; do
  # The same file with comments cut off; line numbers are unchanged.
  code="$(sed 's://.*$::' "$file")"
  for rule in "${rules[@]}"; do
    what="${rule%%|*}"
    re="${rule#*|}"
    while IFS=: read -r n _; do
      [ -n "$n" ] || continue
      printf '%s:%s: %s: %s\n' "${file#"$root"/}" "$n" "$what" "$(sed -n "${n}p" "$file" | sed 's/^[[:space:]]*//')"
      found=1
    done < <(printf '%s\n' "$code" | grep -nE -e "$re" || true)
  done
done < <(for d in "$@"; do
           [ -d "$d" ] && find "$d" -type f \( -name '*.cpp' -o -name '*.cc' -o -name '*.h' -o -name '*.hpp' -o -name '*.inl' \) -print0
         done | sort -z)

if [ "$found" -ne 0 ]; then
  echo "Game code must not call the operating system; use the runtime's services (src/platform/)." >&2
  exit 1
fi
echo "no operating-system calls in: $*"
