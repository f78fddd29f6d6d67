// The helicopter's thirteen animations: gear, four doors, six control
// animations, the hover lever and the rotor. The transform records they point
// to live in process-wide storage, built once by the first vessel of the class:
// the host keeps their addresses for every vessel.
#pragma once

#include "Orbitersdk.h"

constexpr int kAnimationCount = 13;
constexpr int kAnimationComponentCount = 32;

// The record of component k (0-based, all animations in creation order), or
// null while the first vessel has not built it yet.
const MGROUP_TRANSFORM* AnimationTransformRecord(int component);
// How many records have been built in this process (each is built only once).
int AnimationRecordsBuilt();
