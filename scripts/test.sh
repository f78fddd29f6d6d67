#!/usr/bin/env bash
# Builds and runs the whole test suite: a plain build, then the same suite under
# AddressSanitizer and UndefinedBehaviorSanitizer; between the two, a smoke run of
# the fuzz targets; last the 32-bit Windows form under Wine, compared with the
# plain build.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
jobs=$(nproc 2>/dev/null || echo 2)

scripts/build.sh build -DVEXA_TESTS=ON -DVEXA_BENCH=ON
ctest --test-dir build --output-on-failure -j "$jobs"

# Every reader under libFuzzer for a few seconds (scripts/fuzz.sh campaign runs them long).
scripts/fuzz.sh smoke 5

scripts/build.sh build-asan -DVEXA_SANITIZE=ON -DVEXA_TESTS=ON -DVEXA_BENCH=OFF
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  LSAN_OPTIONS=suppressions=$PWD/scripts/lsan-suppressions.txt \
  ctest --test-dir build-asan --output-on-failure -j "$jobs"

scripts/windows.sh --test
