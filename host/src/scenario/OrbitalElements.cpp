#include "scenario/OrbitalElements.h"

#include <cmath>

namespace host {
namespace {

constexpr double kSecondsPerDay = 86400.0;

// Kepler's equation E - e sin E = M by Newton's method, from E = M (e < 1 converges).
double EccentricAnomaly(double M, double e) {
    double E = e < 0.8 ? M : PI;
    for (int k = 0; k < 50; ++k) {
        double step = (E - e * std::sin(E) - M) / (1.0 - e * std::cos(E));
        E -= step;
        if (std::fabs(step) < 1e-15) break;
    }
    return E;
}

}  // namespace

bool ElementsUsable(const OrbitalElements& el) {
    return el.a_m > 0.0 && el.e >= 0.0 && el.e < 1.0 && std::isfinite(el.a_m) &&
           std::isfinite(el.i_rad) && std::isfinite(el.lan_rad) &&
           std::isfinite(el.lonPeriapsis_rad) && std::isfinite(el.meanLon_rad) &&
           std::isfinite(el.epochMjd);
}

void StateFromElements(const OrbitalElements& el, double gm, double mjd, VECTOR3& pos,
                       VECTOR3& vel) {
    const double n = std::sqrt(gm / (el.a_m * el.a_m * el.a_m));  // mean motion [rad/s]
    double M = el.meanLon_rad - el.lonPeriapsis_rad + n * (mjd - el.epochMjd) * kSecondsPerDay;
    M = std::remainder(M, 2.0 * PI);
    const double E = EccentricAnomaly(M, el.e);
    const double cE = std::cos(E), sE = std::sin(E), q = std::sqrt(1.0 - el.e * el.e);
    // In the orbit's plane: x toward periapsis, y a quarter turn on in the sense of motion.
    const double px = el.a_m * (cE - el.e), py = el.a_m * q * sE;
    const double rate = n / (1.0 - el.e * cE);  // dE/dt
    const double vx = -el.a_m * sE * rate, vy = el.a_m * q * cE * rate;
    // Turned by the argument of periapsis, the inclination and the node into the
    // right-handed ecliptic frame (z toward the ecliptic's north pole) ...
    const double w = el.lonPeriapsis_rad - el.lan_rad;
    const double cw = std::cos(w), sw = std::sin(w), ci = std::cos(el.i_rad),
                 si = std::sin(el.i_rad), cO = std::cos(el.lan_rad), sO = std::sin(el.lan_rad);
    auto turn = [&](double x, double y) {
        const double x1 = cw * x - sw * y, y1 = sw * x + cw * y;  // in the plane, from the node
        const double y2 = ci * y1, z2 = si * y1;                  // tilted about the node
        return _V(cO * x1 - sO * y2, sO * x1 + cO * y2, z2);
    };
    const VECTOR3 r = turn(px, py), v = turn(vx, vy);
    // ... and then into the left-handed global frame, whose y is that z.
    pos = _V(r.x, r.z, r.y);
    vel = _V(v.x, v.z, v.y);
}

}  // namespace host
