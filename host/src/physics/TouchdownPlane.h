// The plane of a vessel's three touchdown points, and the one a vessel keeps
// for the points it has.
#pragma once

#include <cstdint>

#include "OrbiterAPI.h"

namespace host::physics {

struct TouchdownPlane {
    VECTOR3 normal = {{0, 1, 0}};  // vessel frame, unit, toward the centre of gravity
    double cogElev_m = 0.0;        // distance of the centre of gravity from the plane
    MATRIX3 tilt = {{1, 0, 0, 0, 1, 0, 0, 0, 1}};  // takes the normal onto the y axis
};

// A vessel's plane with the stamp of the points it was made from: a landed
// vessel asks for its plane several times a step, and its points rarely change.
struct KeptTouchdownPlane {
    bool valid = false;
    std::uint64_t stamp = 0;
    TouchdownPlane plane;
};

}  // namespace host::physics
