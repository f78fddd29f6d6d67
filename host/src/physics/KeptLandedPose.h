// A landed vessel's pose in the planet's own frame, kept with the vessel: it
// stands still there while the planet turns under it, so a step only turns the
// kept pose into the global frame.
#pragma once

#include <cstdint>

#include "OrbiterAPI.h"

namespace host::physics {

struct KeptLandedPose {
    bool valid = false;
    // What the pose was worked out for: the place, the planet's radius and the
    // stamp of the touchdown points (which name the plane).
    double lng_rad = 0.0, lat_rad = 0.0, hdg_rad = 0.0, radius_m = 0.0;
    std::uint64_t pointsStamp = 0;
    bool held = false;  // the attitude is the one the vessel was given, not the heading's
    // The pose in the planet frame.
    MATRIX3 R = {{1, 0, 0, 0, 1, 0, 0, 0, 1}};
    VECTOR3 pos_m = {{0, 0, 0}};
};

}  // namespace host::physics
