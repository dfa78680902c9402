#!/bin/bash
# make bench: every benchmark and measurement of a Release build, its raw output as it comes,
# then the README's figures in one table (bench/summary.py). Run it inside xvfb-run with
# ALSOFT_DRIVERS=null and Xvfb's -noreset (the games start one after another, as in make test).
# The results stay in BUILD_DIR/figures and BUILD_DIR/callgrind.
# Usage: bench/run.sh [BUILD_DIR]   (default build-bench)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath "${1:-$here/build-bench}")
out=$build/figures
rm -rf "$out"
mkdir -p "$out"
# Debian builds its benchmark library without NDEBUG, and the library says so before each
# table. The warning is about the library's own code, not ours (Release): said once, below.
quiet() { grep -v 'Library was built as DEBUG' || true; }
cd "$build"
echo "== Updates of the game on the headless backend"
./tests/bench_update 2>&1 | quiet
echo "== The replay on the real renderer, three repetitions"
./tests/bench_render --benchmark_repetitions=3 --benchmark_out="$out/render.json" \
  --benchmark_out_format=json 2>&1 | quiet
echo "== Start-up and memory of the game, three runs"
"$here/bench/startup/measure.sh" ./driftmoor 3 | tee "$out/startup.txt"
echo "== The game resting on the main menu, three runs"
"$here/bench/rest/measure.sh" ./driftmoor 10 3 | tee "$out/rest.txt"
echo "== Instructions of one update of play on each level (callgrind)"
"$here/scripts/callgrind.sh" "$build"
echo
echo "The benchmark library's \"Library was built as DEBUG\" warning is left out: it is Debian's build of"
echo "that library; Driftmoor itself is built Release."
"$here/bench/summary.py" "$out" "$build/callgrind/summary.txt"
