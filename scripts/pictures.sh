#!/usr/bin/env bash
# Draws the helicopter's three reference pictures (640x480) into out/pictures/:
# landed with the gear down and the doors closed, flying with the gear up, the
# left front door open and the rotor disc shown, and with a barrel in its slot.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
jobs=$(nproc 2>/dev/null || echo 2)
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$jobs" --target simulator >/dev/null
out=out/pictures
mkdir -p "$out"
# Engine on, lift-off at full hover, then a climb; gear up; the airlock door (door 1) open.
cat > "$out/flying.script" <<'SCRIPT'
at 1 key K
at 11 thrust hover 1.0
at 12 thrust hover 0.6
at 13 key G
at 14 key D
SCRIPT
simhost=build/bin/simhost
$simhost render FlightPad --at 0 --vessel VEXA-1 --out "$out/landed.png"
$simhost render FlightPad --script "$out/flying.script" --at 20 --vessel VEXA-1 \
  --out "$out/flying.png" --hud
# The demo's helicopter in flight, some seconds after it grappled the barrel.
$simhost render Demo --script build/simroot/Scenarios/Demo.script --at 75 --vessel VEXA-1 \
  --out "$out/barrel.png"
echo "Pictures in $out/: landed.png, flying.png, barrel.png"
