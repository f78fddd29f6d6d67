#!/usr/bin/env bash
# Builds the benchmarks in a Release build of its own (build-bench) and runs them all:
# each benchmark five times, the medians and the figures with their baselines
# printed at the end (bench/README.md). Arguments go to the benchmark program,
# e.g. --benchmark_filter=Scan.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
mkdir -p build-bench
scripts/build.sh build-bench -DCMAKE_BUILD_TYPE=Release -DVEXA_TESTS=OFF -DVEXA_BENCH=ON \
  >build-bench/build.log 2>&1 || { tail -30 build-bench/build.log; exit 1; }
exec build-bench/bin/vexa_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
  --benchmark_min_time=0.2 "$@"
