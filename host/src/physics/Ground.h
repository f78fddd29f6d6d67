// The ground under a vessel: the plane of its three touchdown points, the
// landed pose by longitude, latitude and heading, and contact with the sphere.
//
// The touchdown plane's normal is taken on the side of the centre of gravity;
// a landed vessel has that normal along the local vertical, so its centre of
// gravity stands GetCOG_elev above the ground. Its heading is the heading of the
// level frame that the touchdown plane's tilt is measured from, so a vessel with
// level touchdown points has its forward axis along the heading.
//
// A landed vessel turns with the planet: its velocity is the ground's and its
// angular velocity the planet's rotation, so it keeps both when it lifts off.
//
// A landed vessel is held by the ground against any sideways force and torque;
// only forces that outweigh it along the vertical lift it off. A vessel that
// comes down while moving slides on its touchdown points, slowed by sliding
// friction and its wheel brakes, and is landed once it comes to rest.
#pragma once

#include "OrbiterAPI.h"
#include "physics/Planet.h"
#include "physics/TouchdownPlane.h"

namespace host {
class Vessel;
class World;
}  // namespace host

namespace host::physics {

TouchdownPlane TouchdownPlaneOf(const VECTOR3 (&pts)[3]);
// The plane of the vessel's touchdown points, kept with the vessel while they stay.
const TouchdownPlane& TouchdownPlaneOf(const Vessel& v);

// The attitude and position of a vessel landed at lng, lat with heading hdg.
void LandedPose(const Planet& planet, const TouchdownPlane& plane, double lng_rad, double lat_rad,
                double hdg_rad, VECTOR3& pos_m, MATRIX3& R);
// Puts the vessel down: landed, at rest on the ground, its pose from lng, lat, hdg.
void PlaceLanded(const Planet& planet, Vessel& v, double lng_rad, double lat_rad, double hdg_rad);
// The heading a landed vessel of attitude R at pos would keep.
double LandedHeadingOf(const Planet& planet, const TouchdownPlane& plane, const MATRIX3& R,
                       const VECTOR3& pos_m);

// Height of the centre of gravity above the ground [m]; a landed vessel's is
// its touchdown plane's distance.
double VesselAltitude(const Planet& planet, const Vessel& v);
// Height above the ground of the lowest touchdown point [m].
double LowestTouchdownAltitude(const Planet& planet, const Vessel& v);

// After the vessel has moved in free flight: meets the ground when a touchdown
// point is below it. upForce_N is the non-gravity force along the local vertical,
// weight_N the vessel's weight; they decide between rising off and resting, and
// friction and the wheel brakes slow a vessel that touches down while moving.
void ResolveGroundContact(World& world, Vessel& v, double upForce_N, double weight_N,
                          double mass_kg, double dt);

}  // namespace host::physics
