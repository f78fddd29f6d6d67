#!/usr/bin/env bash
# Builds the simulator's five sample vessels of the SDK with scripts/module.sh
# into a simulator folder of their own, once for the sample tests:
#
#   build_samples.sh SDK_DIR REAL_DIR BUILD_DIR OUT_DIR
#
# OUT_DIR gets the build's simulator folder (its modules linked), the files
# of the simulator's distribution (REAL_DIR, when there) and the samples'
# modules, configurations and meshes. Without the SDK it writes OUT_DIR/absent
# and builds nothing, and the tests skip.
set -uo pipefail
sdk=$1 real=$2 build=$3 out=$4
project=$(cd "$(dirname "$0")/../.." && pwd)

rm -rf "$out" && mkdir -p "$out" || exit 1
if [ ! -d "$sdk/samples" ]; then
    echo "no SDK at $sdk" >"$out/absent"
    exit 0
fi

root=$out/root
mkdir -p "$root/Modules"
for entry in "$build/simroot"/*; do
    name=$(basename "$entry")
    [ "$name" = Modules ] && continue
    cp -r "$entry" "$root/"
done
build=$(cd "$build" && pwd)
for m in "$build/simroot/Modules"/*; do ln -s "$m" "$root/Modules/$(basename "$m")"; done
if [ -d "$real" ]; then
    for folder in Config Meshes Scenarios; do
        [ -d "$real/$folder" ] && cp -r "$real/$folder" "$root/"
    done
fi

s=$sdk/samples
build_one() {  # build_one NAME ARGS...
    local name=$1
    shift
    "$project/scripts/module.sh" build --name "$name" --root "$root" --build "$build" \
        --work "$out/work/$name" -j "${SAMPLE_JOBS:-4}" "$@" >"$out/$name.log" 2>&1 ||
        { cat "$out/$name.log" >&2; return 1; }
}
failed=0
build_one ShuttlePB "$s/ShuttlePB" &
p1=$!
build_one HST "$s/HST" &
p2=$!
build_one Quadcopter --meshes Quadcopter "$s/Quadcopter" "$s/Common/Instrument.cpp" &
p3=$!
build_one SolarSail --meshres Meshes/SolarSail.msh:-:meshres.h "$s/Solarsail" &
p4=$!
build_one DeltaGlider --meshes DG \
    --meshres Meshes/deltaglider.msh:-:meshres.h --meshres Meshes/deltaglider_vc.msh:_VC:meshres_vc.h \
    --meshres Meshes/dg_2dpanel0.msh:_P0:meshres_p0.h --meshres Meshes/dg_2dpanel1.msh:_P1:meshres_p1.h \
    "$s/DeltaGlider" "$s/Common/Instrument.cpp" || failed=1
for p in $p1 $p2 $p3 $p4; do wait "$p" || failed=1; done
[ $failed = 0 ] || exit 1
touch "$out/ready"
