#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for a bounded time over its corpus in
# fuzz/corpus/<name> (new finds go to a scratch folder, so the repo stays as it is).
# FUZZ_SECONDS sets the run per target (default 15).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${FUZZ_SECONDS:-15}
shopt -s nullglob
sources=(fuzz/*.cpp)
if [ ${#sources[@]} -eq 0 ]; then echo "fuzz: no targets"; exit 0; fi
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDRIFTMOOR_FUZZ=ON >/dev/null
targets=()
for source in "${sources[@]}"; do targets+=("fuzz_$(basename "$source" .cpp)"); done
cmake --build build-fuzz -j "${JOBS:-$(nproc)}" --target "${targets[@]}"
failed=0
for source in "${sources[@]}"; do
  name=$(basename "$source" .cpp)
  scratch=$(mktemp -d)
  mkdir -p "fuzz/corpus/$name"
  if ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
     "build-fuzz/fuzz/fuzz_$name" -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 \
       -artifact_prefix="build-fuzz/crash-$name-" "$scratch" "fuzz/corpus/$name" \
       >"build-fuzz/fuzz-$name.log" 2>&1; then
    echo "fuzz $name: $(grep -Eo 'Done [0-9]+ runs' "build-fuzz/fuzz-$name.log" | tail -n 1), no findings"
  else
    echo "fuzz $name: FAILED"; tail -n 40 "build-fuzz/fuzz-$name.log"; failed=1
  fi
  rm -rf "$scratch"
done
exit $failed
