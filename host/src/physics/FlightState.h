// Where a vessel is and how it moves. Positions and velocities are global (the
// planet's centre is the origin, the planet does not rotate); R turns the vessel
// frame into the global frame; omega is the angular velocity in the vessel frame.
#pragma once

#include "OrbiterAPI.h"

namespace host {

struct FlightState {
    VECTOR3 pos_m = {{0, 0, 0}};
    VECTOR3 vel_mps = {{0, 0, 0}};
    MATRIX3 R = {{1, 0, 0, 0, 1, 0, 0, 0, 1}};
    VECTOR3 omega_radps = {{0, 0, 0}};
    bool landed = false;  // status 1: kept by longitude, latitude and heading
    double lng_rad = 0.0, lat_rad = 0.0, hdg_rad = 0.0;
    // Forces added with AddForce: act in the next integration only.
    VECTOR3 addedForce_N = {{0, 0, 0}};
    VECTOR3 addedTorque_Nm = {{0, 0, 0}};
};

}  // namespace host
