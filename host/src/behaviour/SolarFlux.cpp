#include "behaviour/SolarFlux.h"

#include <cmath>

namespace host::behaviour {

// The Sun's ecliptic longitude and distance as seen from the Earth, from the
// mean anomaly g and mean longitude L of the Earth's orbit since J2000.
VECTOR3 SunDirection(double mjd, double* distance_m) {
    const double d = mjd - 51544.5;
    const double g = (357.529 + 0.98560028 * d) * RAD;
    const double L = (280.459 + 0.98564736 * d) * RAD;
    const double lambda = L + (1.915 * std::sin(g) + 0.020 * std::sin(2.0 * g)) * RAD;
    const double r_au = 1.00014 - 0.01671 * std::cos(g) - 0.00014 * std::cos(2.0 * g);
    if (distance_m) *distance_m = r_au * AU;
    // Ecliptic axes of the global frame: x to the equinox, y to the ecliptic's
    // north pole, z at longitude 90 degrees.
    return _V(std::cos(lambda), 0.0, std::sin(lambda));
}

VECTOR3 RadiationFlux(const VECTOR3& pos, double planetRadius, double mjd) {
    double distance = 0.0;
    const VECTOR3 sun = SunDirection(mjd, &distance);
    // In the planet's cylinder of shadow, behind it.
    const double along = dotp(pos, sun);
    if (along < 0.0 && length(pos - sun * along) < planetRadius) return _V(0, 0, 0);
    const VECTOR3 toVessel = pos - sun * distance;
    const double r = length(toVessel);
    return toVessel * (kSolarFluxAtOneAu_Npm2 * (AU * AU) / (r * r) / r);
}

}  // namespace host::behaviour
