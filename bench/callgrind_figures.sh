#!/usr/bin/env bash
# Instruction counts under callgrind, which unlike time do not move with the
# machine's load. Run after `cmake --workflow --preset bench`:
#
#   bash bench/callgrind_figures.sh [build/bench]
#
# Prints the instructions per character of each kind of copy, and the whole
# demo process beside a program that prints the same 22 lines and does
# nothing else.
set -euo pipefail
build=${1:-build/bench}
count=20

instructions() {
  valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" 2>&1 >/dev/null |
    sed -n 's/.*Collected : *\([0-9]*\).*/\1/p'
}

echo "Instructions per character copied"
printf '%8s %12s %12s %12s %12s %10s\n' n floor assign construct std-string assign/floor
for n in 11 4096 65535; do
  row=()
  for mode in floor assign construct std-string; do
    many=$(instructions "$build/bench/counted-string-copy-cost" "$mode" "$n" "$count")
    none=$(instructions "$build/bench/counted-string-copy-cost" "$mode" "$n" 0)
    row+=("$(awk -v a="$many" -v b="$none" -v k="$((count * n))" 'BEGIN { printf "%.2f", (a - b) / k }')")
  done
  ratio=$(awk -v a="${row[1]}" -v b="${row[0]}" 'BEGIN { printf "%.3f", a / b }')
  printf '%8s %12s %12s %12s %12s %10s\n' "$n" "${row[@]}" "$ratio"
done

echo
echo "Whole process, instructions from start to exit"
demo=$(instructions "$build/app/counted-string-demo")
baseline=$(instructions "$build/bench/counted-string-baseline")
printf '%-28s %12s\n' counted-string-demo "$demo" counted-string-baseline "$baseline"
printf '%-28s %12s\n' difference "$((demo - baseline))"
if ! cmp -s <("$build/app/counted-string-demo") <("$build/bench/counted-string-baseline"); then
  echo "warning: the two programs' outputs differ" >&2
fi
