#!/usr/bin/env bash
# Builds simhost and the helicopter, then flies the demo mission and prints its
# timeline. The event log, trace and saved scenario go to out/demo/.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
jobs=$(nproc 2>/dev/null || echo 2)
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$jobs" --target simulator
mkdir -p out/demo
exec build/bin/simhost run Demo --script build/simroot/Scenarios/Demo.script \
  --events out/demo/events.jsonl --trace out/demo/trace.csv --trace-every 30 \
  --save out/demo/saved.scn "$@"
