/*
 * Puts each vessel's flight state through a chain of checks, from position and velocity to spin,
 * attitude and landed place, and words the first failure as a message. An empty string means
 * sound, so a check runs only while those before it found nothing. The search ends at the first
 * faulty vessel, and the caller's text is written only then.
 */
#include "core/StateBounds.h"

#include <cmath>
#include <cstdio>

#include "core/Numbers.h"
#include "core/Vessel.h"
#include "core/World.h"

namespace host {
namespace {

constexpr double kDegPerRad = 57.29577951308232;

// "position (1, nan, 3) m is not finite" or "... is beyond 1e+15 m"; empty when sound.
std::string Check(const char* what, const VECTOR3& v, double scale, double limit,
                  const char* unit) {
    // Scaled before the test, so the limit is in the printed unit: a spin of 2 rad/s is compared
    // as about 114.6 deg/s.
    const double x = v.x * scale, y = v.y * scale, z = v.z * scale;
    const bool finite = std::isfinite(x) && std::isfinite(y) && std::isfinite(z);
    // The limit holds for each axis by itself, and a component exactly on it passes.
    if (finite && std::fabs(x) <= limit && std::fabs(y) <= limit && std::fabs(z) <= limit)
        return {};
    char text[256];
    std::snprintf(text, sizeof text, "%s (%.17g, %.17g, %.17g) %s %s", what, x, y, z, unit,
                  finite ? "is beyond what a scenario holds" : "is not finite");
    std::string out = text;
    if (finite) {
        std::snprintf(text, sizeof text, " (%g %s)", limit, unit);
        out += text;
    }
    return out;
}

std::string CheckMatrix(const MATRIX3& m) {
    for (double d : m.data) {
        if (!std::isfinite(d)) return "attitude matrix is not finite";
    }
    return {};
}

std::string CheckLanded(const FlightState& s) {
    if (std::isfinite(s.lng_rad) && std::isfinite(s.lat_rad) && std::isfinite(s.hdg_rad)) return {};
    char text[160];
    std::snprintf(text, sizeof text, "landed place (%g, %g deg, heading %g deg) is not finite",
                  s.lng_rad * kDegPerRad, s.lat_rad * kDegPerRad, s.hdg_rad * kDegPerRad);
    return text;
}

std::string FaultOf(const FlightState& s) {
    std::string f = Check("position", s.pos_m, 1.0, kLargestNumber, "m");
    if (f.empty()) f = Check("velocity", s.vel_mps, 1.0, kSpeedOfLight_mps, "m/s");
    if (f.empty())
        f = Check("angular velocity", s.omega_radps, kDegPerRad, kLargestSpin_degps, "deg/s");
    if (f.empty()) f = CheckMatrix(s.R);
    // The landed angles count only while the vessel is landed; in flight a non-finite one is not
    // reported.
    if (f.empty() && s.landed) f = CheckLanded(s);
    return f;
}

}  // namespace

bool FindStateFault(const World& world, std::string& fault) {
    for (const Vessel* v : world.Vessels()) {
        std::string f = FaultOf(v->state);
        if (f.empty()) continue;
        fault = v->Name() + ": " + f;
        return true;
    }
    return false;
}

}  // namespace host
