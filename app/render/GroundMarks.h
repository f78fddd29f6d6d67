// The marks on the ground round a pictured vessel, in its frame: the landing
// pads of the surface bases nearby, and the directions of a grid that lies
// fixed on the ground (north and east, crossing at the nearest pad or under
// the vessel), so that a picture shows where the vessel stands, how it moves
// and how high it flies.
#pragma once

#include <vector>

#include "OrbiterAPI.h"

namespace host {
class World;
class Vessel;
}  // namespace host

namespace simhost::render {

struct GroundMarks {
    std::vector<VECTOR3> pads;                        // pad centres on the ground [m]
    VECTOR3 north = {{0, 0, 1}}, east = {{1, 0, 0}};  // along the ground
    VECTOR3 gridOrigin = {{0, 0, 0}};                 // on the ground [m]
};

constexpr double kPadRadius_m = 12.5;  // a helicopter pad, 25 m across
constexpr double kGridStep_m = 10.0;
constexpr double kGridHalf_m = 100.0;  // the grid reaches this far from its origin

// The marks within range of the vessel; groundUp and groundHeight_m give the
// ground plane below it (see Scene).
GroundMarks FindGroundMarks(host::World& world, host::Vessel& target, const VECTOR3& groundUp,
                            double groundHeight_m);

}  // namespace simhost::render
