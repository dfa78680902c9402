#!/bin/bash
# One update of play on each of the 25 levels (recording included), as instructions counted by
# callgrind, time (median of 5 runs), draw commands and allocations per update, and the busiest
# level. bench_update's PlayUpdateCounted runs 1000 updates of each level after a warm-up and
# brackets them with callgrind's client requests, one profile part per level.
# Usage: scripts/callgrind.sh [BUILD_DIR]   (a Release build holding tests/bench_update; default
# build-bench). The table goes to stdout and BUILD_DIR/callgrind/summary.txt, the function
# profile of the busiest level to BUILD_DIR/callgrind/busiest.txt.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath "${1:-$here/build-bench}")
bench=$build/tests/bench_update
out=$build/callgrind
command -v valgrind >/dev/null || { echo "callgrind: valgrind is missing (scripts/setup.sh --tests installs it)" >&2; exit 2; }
[ -x "$bench" ] || { echo "callgrind: no $bench (build the bench_update target in Release)" >&2; exit 2; }
rm -rf "$out"
mkdir -p "$out"
filter='PlayUpdateCounted/'
updates=1000

"$bench" --benchmark_filter="$filter" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
  --benchmark_out="$out/native.csv" --benchmark_out_format=csv >"$out/native.txt" 2>&1
valgrind --tool=callgrind --instr-atstart=no --callgrind-out-file="$out/play.out" \
  "$bench" --benchmark_filter="$filter" >"$out/callgrind.txt" 2>&1

# level instructions, from each part's trigger and summary lines
for part in "$out"/play.out.*; do
  awk '/^desc: Trigger: Client Request: level/ {level = $NF} /^summary:/ {print level, $2}' "$part"
done | sort -n >"$out/instructions.txt"
[ "$(wc -l <"$out/instructions.txt")" -eq 25 ] || { echo "callgrind: expected 25 levels, see $out" >&2; exit 1; }

# The CSV's medians: name, iterations, real_time, cpu_time, unit, ..., then the counters.
awk -F, -v updates="$updates" '
  NR == FNR { split($0, f, " "); instr[f[1]] = f[2] / updates; next }
  /^name/ { for (i = 1; i <= NF; i++) col[$i] = i; next }
  /_median"/ {
    split($1, p, "/"); level = p[2]
    printf "%5d %12.0f %10.2f %9.1f %11d %7d\n", level, instr[level], $col["cpu_time"],
      $col["\"commands\""], $col["\"allocations\""], $col["\"hazards\""]
  }' "$out/instructions.txt" <(grep -E '^(name|")' "$out/native.csv") | sort -n >"$out/table.txt"
{
  echo "level instructions µs/update commands allocations hazards   (per update of play; Release)"
  cat "$out/table.txt"
  sort -k2 -n "$out/table.txt" | tail -n 1 | awk '{printf "busiest: level %d, %d instructions, %.2f µs, %.1f draw commands, %d allocations per update\n", $1, $2, $3, $4, $5}'
} | tee "$out/summary.txt"
busiest=$(sort -k2 -n "$out/table.txt" | tail -n 1 | awk '{print $1}')
for part in "$out"/play.out.*; do
  grep -q "^desc: Trigger: Client Request: level $busiest\$" "$part" && callgrind_annotate --inclusive=yes "$part" >"$out/busiest.txt" 2>/dev/null
done
echo "profile of level $busiest: $out/busiest.txt"
