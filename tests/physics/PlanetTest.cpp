// The turning planet: its rotation in time and the motion of its ground.
#include <gtest/gtest.h>

#include <cmath>

#include "physics/Planet.h"
#include "physics/VectorMath.h"

namespace {

using host::physics::Planet;
using namespace host::physics;

// Earth's numbers with its axis held still: the turn alone, for exact figures.
PlanetParams WithoutPrecession() {
    PlanetParams p;
    p.precessionPeriod_days = 0.0;
    return p;
}

TEST(Planet, TheGroundMovesAsAPointOfTheTurningPlanetDoes) {
    Planet p(WithoutPrecession());
    const double mjd0 = 51982.5;
    p.SetTime(mjd0, 100.0);
    const VECTOR3 here = p.UpAt(-80.6758960 * RAD, 28.5227640 * RAD) * p.Radius();
    const VECTOR3 inPlanet = p.ToPlanet(here);
    const VECTOR3 v = p.SurfaceVelocity(here);
    // The same point of the planet half a second either side, in the global frame.
    p.SetTime(mjd0, 100.5);
    const VECTOR3 after = p.ToGlobal(inPlanet);
    p.SetTime(mjd0, 99.5);
    const VECTOR3 before = p.ToGlobal(inPlanet);
    EXPECT_LT(Length(after - before - v), 1e-6);
    EXPECT_NEAR(Length(v), p.RotationRate() * p.Radius() * std::cos(28.5227640 * RAD), 1e-9);
}

TEST(Planet, ItTurnsEastOnceASiderealPeriodAboutItsTiltedPole) {
    Planet p(WithoutPrecession());
    const double period = p.Params().sidRotPeriod_s;
    p.SetTime(51544.5, 0.0);
    const MATRIX3 start = p.Rotation();
    const VECTOR3 meridian = p.UpAt(0.0, 0.0);
    p.SetTime(51544.5, period / 4.0);
    // A quarter turn on, eastward: longitude 90 west stands where longitude 0 stood.
    EXPECT_LT(Length(p.UpAt(-PI / 2.0, 0.0) - meridian), 1e-9);
    p.SetTime(51544.5, period);
    for (int i = 0; i < 9; ++i) EXPECT_NEAR(p.Rotation().data[i], start.data[i], 1e-9);
    // A whole number of days later by the date, not by the run's seconds: the same.
    p.SetTime(51544.5 + period / 86400.0 * 1000.0, 0.0);
    for (int i = 0; i < 9; ++i) EXPECT_NEAR(p.Rotation().data[i], start.data[i], 1e-9);
    // The pole leans from the ecliptic's toward +z by the obliquity, and stays.
    EXPECT_LT(Length(p.UpAt(0.0, PI / 2.0) -
                     _V(0, std::cos(p.Params().obliquity_rad), std::sin(p.Params().obliquity_rad))),
              1e-12);
}

}  // namespace
