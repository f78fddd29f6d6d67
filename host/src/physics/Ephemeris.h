// Where the Sun, the Moon and the planets are, by the theories the simulator
// uses: VSOP87 (its B form: heliocentric, the ecliptic and equinox of J2000)
// for the planets and the Sun, ELP-2000/82 (Chapront's B solution, referred to
// the same ecliptic and equinox by Laskar's precession) for the Moon. Both come
// from libnova, which holds the complete series.
//
// Positions are geocentric, in metres, in the global frame's axes (x toward
// the equinox, y toward the ecliptic's north pole, z completing the left-handed
// frame: the right-handed ecliptic frame's y). The date is a modified Julian
// date taken as dynamical time.
#pragma once

#include <string_view>

#include "OrbiterAPI.h"

namespace host::physics {

enum class Theory {
    None,
    Sun,
    Mercury,
    Venus,
    Earth,
    Moon,
    Mars,
    Jupiter,
    Saturn,
    Uranus,
    Neptune
};

// The theory of a body by its name (letter case not counting); None for a body
// that none of them places (the moons of other planets, asteroids).
Theory TheoryOf(std::string_view bodyName);

// The body's centre relative to Earth's centre at MJD mjd [m]; Earth's is 0.
VECTOR3 GeocentricPosition(Theory theory, double mjd);

constexpr double kAstronomicalUnit_m = 149597870700.0;

}  // namespace host::physics
