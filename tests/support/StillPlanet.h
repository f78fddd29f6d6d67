// A planet that neither turns nor tilts, so that its frame is the global frame:
// for tests whose geometry must come out exact, like a point right on a boundary.
#pragma once

#include "physics/Planet.h"

namespace testsupport {

inline host::physics::PlanetParams StillPlanet() {
    host::physics::PlanetParams p;
    p.sidRotPeriod_s = 0.0;  // no rotation
    p.sidRotOffset_rad = 0.0;
    p.obliquity_rad = 0.0;
    p.lan_rad = 0.0;
    return p;
}

}  // namespace testsupport
