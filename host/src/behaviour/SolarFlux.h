// Sunlight at a vessel: the direction from the Sun and the momentum flux of
// its radiation [N/m^2], zero in the planet's shadow. The Sun's place comes
// from a low-precision theory of the Earth's orbit (good to 0.01 degrees over
// centuries), enough for radiation pressure.
#pragma once

#include "OrbiterAPI.h"

namespace host::behaviour {

constexpr double kSolarFluxAtOneAu_Npm2 = 1361.0 / 299792458.0;  // solar constant / c

// The Sun's direction from the planet's centre, global frame, at MJD mjd.
VECTOR3 SunDirection(double mjd, double* distance_m = nullptr);
// The flux at a global position, along the light's travel (from the Sun).
VECTOR3 RadiationFlux(const VECTOR3& pos_m, double planetRadius_m, double mjd);

}  // namespace host::behaviour
