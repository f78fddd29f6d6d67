// The sense of rotation vectors at the API. The host integrates angular
// velocity and torque by the component formula of the cross product on the
// left-handed vessel frame (a point moves at omega x r), so a nose going up
// turns about -x there. The simulator's API has it the other way round: a
// nose going up is a positive angular velocity about x, a right wing going
// down a positive one about z, as its modules' attitude control expects.
// Angular velocities, accelerations and torques cross the API through this.
#pragma once

#include "OrbiterAPI.h"

namespace host::physics {

inline VECTOR3 ApiAngular(const VECTOR3& w) {
    return _V(-w.x, -w.y, -w.z);
}

}  // namespace host::physics
