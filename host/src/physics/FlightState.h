// Where a vessel is and how it moves. Positions and velocities are global (the
// ecliptic frame, the planet's centre is the origin, the planet turns in it); R
// turns the vessel frame into the global frame; omega is the angular velocity in
// the vessel frame, relative to the global frame.
//
// A landed vessel (status 1) is kept by longitude, latitude and heading: its
// position and attitude are derived from them and its touchdown points, and it
// does not move until the forces on it lift it off. A new vessel created without
// a status stands landed at longitude 0, latitude 0, heading 0 (north); the world
// puts it there when it creates it.
#pragma once

#include "OrbiterAPI.h"
#include <cstddef>

#include "physics/Planet.h"

namespace host {

struct FlightState {
    // Until the world places it: landed at (0, 0) heading north on a planet that has
    // not turned, with the default touchdown points of PhysicalParams, whose plane
    // lies 1 m below the centre of gravity.
    VECTOR3 pos_m = {{physics::kPlanetRadius_m + 1.0, 0, 0}};
    VECTOR3 vel_mps = {{0, 0, 0}};
    MATRIX3 R = {{0, 1, 0, 0, 0, 1, 1, 0, 0}};  // level, heading north, at (0, 0)
    VECTOR3 omega_radps = {{0, 0, 0}};
    bool landed = true;   // status 1: kept by longitude, latitude and heading
    bool contact = true;  // a touchdown point rests on the ground (landed or sliding)
    double lng_rad = 0.0, lat_rad = 0.0, hdg_rad = 0.0;
    // The world's body it stands on or flies in the gravity of (0: Earth); a
    // free vessel changes bodies at the spheres of influence.
    size_t body = 0;
    // A landed attitude given in the body's frame (as a scenario's AROT of a
    // landed vessel gives it), held while the vessel stands at the place and
    // heading it was given for; otherwise the attitude follows from the heading
    // and the touchdown points.
    bool heldLandedAttitude = false;
    MATRIX3 landedR_body = {{1, 0, 0, 0, 1, 0, 0, 0, 1}};
    double heldLng_rad = 0.0, heldLat_rad = 0.0, heldHdg_rad = 0.0;
    // Forces added with AddForce: act in the next integration only.
    VECTOR3 addedForce_N = {{0, 0, 0}};    // vessel frame
    VECTOR3 addedTorque_Nm = {{0, 0, 0}};  // vessel frame, about the centre of gravity
    bool forceAdded = false;               // the world lists it until the integration clears them
};

}  // namespace host
