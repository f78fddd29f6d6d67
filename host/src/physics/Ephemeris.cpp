#include "physics/Ephemeris.h"

#include <libnova/earth.h>
#include <libnova/jupiter.h>
#include <libnova/lunar.h>
#include <libnova/mars.h>
#include <libnova/mercury.h>
#include <libnova/neptune.h>
#include <libnova/saturn.h>
#include <libnova/uranus.h>
#include <libnova/venus.h>
#include <libnova/vsop87.h>

#include <cmath>

#include "core/TextUtil.h"

namespace host::physics {
namespace {

constexpr double kJdOfMjdZero = 2400000.5;
constexpr double kRadPerDeg = PI / 180.0;
// The Moon's series leave out their terms below 1e-9 (radians in longitude
// and latitude, km in distance): a fifth of the time of the whole series, and
// some ten metres from it, well within what the theory itself promises.
constexpr double kLunarTruncation = 1e-9;

struct Named {
    const char* name;
    Theory theory;
};
constexpr Named kTheories[] = {
    {"Sun", Theory::Sun},         {"Mercury", Theory::Mercury}, {"Venus", Theory::Venus},
    {"Earth", Theory::Earth},     {"Moon", Theory::Moon},       {"Mars", Theory::Mars},
    {"Jupiter", Theory::Jupiter}, {"Saturn", Theory::Saturn},   {"Uranus", Theory::Uranus},
    {"Neptune", Theory::Neptune},
};

using HelioFunction = void (*)(double, struct ln_helio_posn*);

HelioFunction HelioOf(Theory t) {
    switch (t) {
        case Theory::Mercury:
            return ln_get_mercury_helio_coords;
        case Theory::Venus:
            return ln_get_venus_helio_coords;
        case Theory::Earth:
            return ln_get_earth_helio_coords;
        case Theory::Mars:
            return ln_get_mars_helio_coords;
        case Theory::Jupiter:
            return ln_get_jupiter_helio_coords;
        case Theory::Saturn:
            return ln_get_saturn_helio_coords;
        case Theory::Uranus:
            return ln_get_uranus_helio_coords;
        case Theory::Neptune:
            return ln_get_neptune_helio_coords;
        default:
            return nullptr;
    }
}

// libnova turns the series' longitude and latitude toward the FK5 frame by a
// correction meant for coordinates of date (a few hundredths of an arc second);
// the simulator takes VSOP87's own J2000 frame, so the correction is taken back.
// It depends on the position only through slowly varying terms: one pass
// from the corrected values gives the raw ones to far below a micro-arcsecond.
ln_helio_posn WithoutFk5Correction(const ln_helio_posn& corrected, double jd) {
    ln_helio_posn guess = corrected;
    ln_helio_posn again = corrected;
    ln_vsop87_to_fk5(&again, jd);
    guess.L = corrected.L - (again.L - corrected.L);
    guess.B = corrected.B - (again.B - corrected.B);
    return guess;
}

// Heliocentric J2000 ecliptic position [m], in the right-handed axes.
VECTOR3 Heliocentric(Theory t, double jd) {
    ln_helio_posn p{};
    HelioOf(t)(jd, &p);
    p = WithoutFk5Correction(p, jd);
    const double l = p.L * kRadPerDeg, b = p.B * kRadPerDeg, r = p.R * kAstronomicalUnit_m;
    return _V(r * std::cos(b) * std::cos(l), r * std::cos(b) * std::sin(l), r * std::sin(b));
}

VECTOR3 ToGlobalAxes(const VECTOR3& rightHanded) {
    return _V(rightHanded.x, rightHanded.z, rightHanded.y);
}

}  // namespace

Theory TheoryOf(std::string_view name) {
    for (const Named& n : kTheories)
        if (EqualNoCase(name, n.name)) return n.theory;
    return Theory::None;
}

VECTOR3 GeocentricPosition(Theory theory, double mjd) {
    const double jd = mjd + kJdOfMjdZero;
    switch (theory) {
        case Theory::None:
        case Theory::Earth:
            return _V(0, 0, 0);
        case Theory::Moon: {
            ln_rect_posn m{};
            ln_get_lunar_geo_posn(jd, &m, kLunarTruncation);  // [km]
            return ToGlobalAxes(_V(m.X * 1000.0, m.Y * 1000.0, m.Z * 1000.0));
        }
        case Theory::Sun: {
            const VECTOR3 e = Heliocentric(Theory::Earth, jd);
            return ToGlobalAxes(_V(-e.x, -e.y, -e.z));
        }
        default: {
            const VECTOR3 e = Heliocentric(Theory::Earth, jd);
            const VECTOR3 p = Heliocentric(theory, jd);
            return ToGlobalAxes(_V(p.x - e.x, p.y - e.y, p.z - e.z));
        }
    }
}

}  // namespace host::physics
