#!/usr/bin/env bash
# Instruction counts under callgrind, which unlike time do not move with the
# machine's load. Run after `cmake --workflow --preset bench`:
#
#   bash bench/callgrind_figures.sh [build/bench]
#
# Prints, in the form CONTRIBUTING.md shows them, the instructions per character
# of each kind of copy beside the floor (a Markdown table), the instructions of
# a MovableString moved there and back at two lengths, then the whole demo
# process beside counted-string-baseline, which prints the same 22 lines and
# does nothing else. Stops with a non-zero status, and prints no figures, if a
# program fails, valgrind reports no count, or the two programs' outputs differ.
set -euo pipefail
build=${1:-build/bench}
copy_cost=$build/bench/counted-string-copy-cost
demo=$build/app/counted-string-demo
baseline=$build/bench/counted-string-baseline
count=20

fail() {
  echo "callgrind_figures.sh: $*" >&2
  exit 1
}

# The instructions the command runs from start to exit.
instructions() {
  local log collected
  if ! log=$(valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" 2>&1 >/dev/null); then
    printf '%s\n' "$log" >&2
    fail "under callgrind, this failed: $*"
  fi
  collected=$(sed -n 's/^==[0-9]*== Collected : \([0-9][0-9]*\)$/\1/p' <<<"$log")
  [[ $collected =~ ^[0-9]+$ ]] || fail "no instruction count from callgrind for: $*"
  echo "$collected"
}

# A whole number with its thousands grouped: 1234567 reads 1,234,567.
grouped() {
  local digits=${1#-} sign=${1%%[0-9]*} groups=""
  while ((${#digits} > 3)); do
    groups=",${digits: -3}$groups"
    digits=${digits:0:${#digits}-3}
  done
  echo "$sign$digits$groups"
}

# `a` divided by `b`, to `places` decimals.
quotient() {
  awk -v a="$1" -v b="$2" -v places="$3" 'BEGIN { printf "%.*f", places, a / b }'
}

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
"$demo" >"$tmp/demo.out" || fail "$demo failed"
"$baseline" >"$tmp/baseline.out" || fail "$baseline failed"
cmp -s "$tmp/demo.out" "$tmp/baseline.out" ||
  fail "$demo and $baseline print different output, so their counts do not compare"

# Each cell is the instructions of COUNT copies less those of none, per character.
declare -A cost
rows=()
for n in 11 4096 65535; do
  for mode in floor assign construct; do
    many=$(instructions "$copy_cost" "$mode" "$n" "$count")
    none=$(instructions "$copy_cost" "$mode" "$n" 0)
    cost[$mode]=$((many - none))
  done
  chars=$((count * n))
  floor=$(quotient "${cost[floor]}" "$chars" 1)
  assign=$(quotient "${cost[assign]}" "$chars" 1)
  construct=$(quotient "${cost[construct]}" "$chars" 1)
  ratio=$(quotient "${cost[assign]}" "${cost[floor]}" 3)
  rows+=("$(printf '| %6s | %5s | %6s | %9s | %12s |' \
    "$(grouped "$n")" "$floor" "$assign" "$construct" "$ratio")")
done
# A move takes the buffer whatever its length: the same work at 4 characters
# as at 4,096.
declare -A move
for n in 4 4096; do
  many=$(instructions "$copy_cost" move "$n" "$count")
  none=$(instructions "$copy_cost" move "$n" 0)
  move[$n]=$(quotient "$((many - none))" "$count" 1)
done
demo_count=$(instructions "$demo")
baseline_count=$(instructions "$baseline")
difference=$((demo_count - baseline_count))
percent=$(quotient "$((100 * difference))" "$baseline_count" 1)

echo "Instructions per character copied"
echo
printf '| %6s | %5s | %6s | %9s | %12s |\n' n floor assign construct assign/floor
echo '|-------:|------:|-------:|----------:|-------------:|'
printf '%s\n' "${rows[@]}"
echo
echo "Instructions per MovableString moved there and back (a move construction,"
echo "a move assignment back, the end of the moved-from string)"
echo
printf '| %6s | %5s |\n' n move
echo '|-------:|------:|'
printf '| %6s | %5s |\n' 4 "${move[4]}" 4,096 "${move[4096]}"
printf '4,096 / 4: %s\n' "$(quotient "${move[4096]}" "${move[4]}" 3)"
echo
echo "Whole process, instructions from start to exit"
printf '%-24s %10s\n' counted-string-demo "$(grouped "$demo_count")" \
  counted-string-baseline "$(grouped "$baseline_count")"
printf '%-24s %10s (%s%%)\n' difference "$(grouped "$difference")" "$percent"
