#!/usr/bin/env bash
# Builds simhost and the helicopter quietly, flies the demo mission and prints
# its timeline under a heading, then lists the files it made and where: the
# event log, trace, saved scenario, a plot of the altitude with its event marks
# and pictures of the helicopter before and after the mission, in out/demo/.
# Extra arguments go to "simhost run".
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
jobs=$(nproc 2>/dev/null || echo 2)
mkdir -p build
log=build/demo-build.log
echo "Building simhost and the modules (log in $log) ..."
if ! { cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo &&
  cmake --build build -j "$jobs" --target simulator; } >"$log" 2>&1; then
  tail -n 40 "$log"
  echo "demo: the build failed (whole log in $log)" >&2
  exit 1
fi

out=out/demo
mkdir -p "$out"
simhost=build/bin/simhost
echo
echo "Timeline of the demo mission (simulated seconds, event, what happened):"
$simhost run Demo --script Demo \
  --events "$out/events.jsonl" --trace "$out/trace.csv" --trace-every 30 \
  --save "$out/saved.scn" "$@"
$simhost plot "$out/trace.csv" --events "$out/events.jsonl" --columns alt \
  --vessel VEXA-1 --out "$out/altitude.png"
$simhost render Demo --at 0 --vessel VEXA-1 --out "$out/before.png"
$simhost render Demo --script Demo --vessel VEXA-1 --out "$out/after.png"

echo
echo "Files of the demo, in $(pwd)/$out/:"
echo "  events.jsonl  the event log, one JSON object a line"
echo "  trace.csv     the trace, every 30 steps"
echo "  saved.scn     the world at the end, as a scenario (simhost run $out/saved.scn)"
echo "  altitude.png  the helicopter's altitude, with lift-off and touchdown marked"
echo "  before.png    the helicopter on its pad before the mission"
echo "  after.png     the helicopter at the end, the crate in its slot"
