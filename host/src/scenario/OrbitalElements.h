// A vessel's orbit given by its elements, as a scenario's ELEMENTS line holds
// them: a (m), e, i, LAN, longitude of periapsis and mean longitude at the epoch
// (degrees), epoch (MJD), all in the ecliptic frame (the global frame, left-handed:
// x toward the vernal equinox, y toward the ecliptic's north pole).
#pragma once

#include "OrbiterAPI.h"

namespace host {

struct OrbitalElements {
    double a_m = 0.0;
    double e = 0.0;
    double i_rad = 0.0;
    double lan_rad = 0.0;
    double lonPeriapsis_rad = 0.0;
    double meanLon_rad = 0.0;  // at the epoch
    double epochMjd = 0.0;
};

// Elliptic orbits only: a > 0 and 0 <= e < 1.
bool ElementsUsable(const OrbitalElements& el);

// Position and velocity relative to the centre at MJD mjd, for a body of
// gravitational parameter gm [m^3/s^2].
void StateFromElements(const OrbitalElements& el, double gm_m3ps2, double mjd, VECTOR3& pos_m,
                       VECTOR3& vel_mps);

}  // namespace host
