#!/usr/bin/env bash
# Builds simhost and the helicopter, then flies the demo mission and prints its
# timeline. The event log, trace, saved scenario, a plot of the altitude with
# its event marks and pictures of the helicopter before and after the mission
# go to out/demo/.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
jobs=$(nproc 2>/dev/null || echo 2)
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$jobs" --target simulator
out=out/demo
script=build/simroot/Scenarios/Demo.script
mkdir -p "$out"
build/bin/simhost run Demo --script "$script" \
  --events "$out/events.jsonl" --trace "$out/trace.csv" --trace-every 30 \
  --save "$out/saved.scn" "$@"
build/bin/simhost plot "$out/trace.csv" --events "$out/events.jsonl" --columns alt \
  --vessel VEXA-1 --out "$out/altitude.png"
build/bin/simhost render Demo --at 0 --vessel VEXA-1 --out "$out/before.png"
build/bin/simhost render Demo --script "$script" --vessel VEXA-1 --out "$out/after.png"
echo
echo "Files of the demo, in $out/:"
echo "  events.jsonl  the event log"
echo "  trace.csv     the trace, every 30 steps"
echo "  saved.scn     the world at the end, as a scenario"
echo "  altitude.png  the helicopter's altitude, with lift-off and touchdown marked"
echo "  before.png    the helicopter on its pad before the mission"
echo "  after.png     the helicopter at the end, the crate in its slot"
