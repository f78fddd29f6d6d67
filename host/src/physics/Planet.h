// The one planet of the world: a sphere that does not rotate, centred at the
// global origin, its frame the global frame (y toward the north pole).
//
// Surface coordinates: longitude = atan2(z, x), latitude = asin(y / |r|).
// The horizon frame at a point has x east, y up and z north; heading is the
// compass angle from north towards east.
#pragma once

#include "OrbiterAPI.h"

namespace host::physics {

constexpr double kPlanetRadius_m = 6371010.0;
constexpr double kPlanetGM_m3ps2 = 3.986004418e14;
constexpr const char* kPlanetName = "Earth";

struct Surface {
    double lng_rad = 0.0;
    double lat_rad = 0.0;
};

// The unit vector from the centre toward longitude and latitude.
VECTOR3 UpAt(double lng_rad, double lat_rad);
Surface SurfaceOf(const VECTOR3& pos_m);
// Columns east, up, north in the global frame: turns horizon-frame vectors into global ones.
MATRIX3 HorizonFrame(double lng_rad, double lat_rad);
// Height above the sphere [m].
double AltitudeOf(const VECTOR3& pos_m);
// Gravitational acceleration at a global position [m/s^2].
VECTOR3 GravityAt(const VECTOR3& pos_m);

// Heading, pitch and bank of an attitude R at a place: heading of the forward axis
// projected on the horizon [0, 2 pi); pitch of the forward axis above the horizon;
// bank positive with the right side down.
struct HorizonAngles {
    double heading_rad = 0.0;
    double pitch_rad = 0.0;
    double bank_rad = 0.0;
};
HorizonAngles AnglesOf(const MATRIX3& R, double lng_rad, double lat_rad);

// The level attitude with a heading: the vessel's y axis up, z along the heading.
MATRIX3 LevelAttitude(double lng_rad, double lat_rad, double hdg_rad);

}  // namespace host::physics
