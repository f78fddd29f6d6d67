// The Sun, the Moon and the planets: where the theories put them against
// published values, their pull on vessels against a computation of this
// test's own, and the turn of Earth's axis.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "FlightFixture.h"
#include "core/World.h"
#include "physics/Ephemeris.h"
#include "physics/SolarSystem.h"
#include "physics/VectorMath.h"
#include "scenario/ScenarioIo.h"
#include "support/RealSample.h"

namespace flighttest {
namespace {

using host::physics::GeocentricPosition;
using host::physics::Theory;
using namespace host::physics;

constexpr double kRad = PI / 180.0;
constexpr double kArcsec = kRad / 3600.0;
constexpr double kJdOfMjd0 = 2400000.5;

// Ecliptic longitude and latitude of the equinox and ecliptic of a date, from a
// geocentric position in the global frame (J2000 ecliptic, y its north pole),
// by the IAU 1976 precession of the ecliptic (Meeus, Astronomical Algorithms,
// chapter 21).
struct Ecliptic {
    double lambda_deg, beta_deg, r_m;
};
Ecliptic OfDate(const VECTOR3& global, double mjd) {
    const double x = global.x, y = global.z, z = global.y;  // right-handed
    const double r = std::sqrt(x * x + y * y + z * z);
    const double l0 = std::atan2(y, x), b0 = std::asin(z / r);
    const double t = (mjd + kJdOfMjd0 - 2451545.0) / 36525.0;
    const double eta = (47.0029 * t - 0.03302 * t * t + 0.000060 * t * t * t) * kArcsec;
    const double pi0 = 174.876384 * kRad - (869.8089 * t - 0.03536 * t * t) * kArcsec;
    const double p = (5029.0966 * t + 1.11113 * t * t - 0.000006 * t * t * t) * kArcsec;
    const double a =
        std::cos(eta) * std::cos(b0) * std::sin(pi0 - l0) - std::sin(eta) * std::sin(b0);
    const double b = std::cos(b0) * std::cos(pi0 - l0);
    const double c =
        std::cos(eta) * std::sin(b0) + std::sin(eta) * std::cos(b0) * std::sin(pi0 - l0);
    double lambda = std::fmod((p + pi0 - std::atan2(a, b)) / kRad + 720.0, 360.0);
    return {lambda, std::asin(c) / kRad, r};
}

double Mjd(double jde) {
    return jde - kJdOfMjd0;
}

// Published geometric positions (mean equinox of the date) that the theories
// must reach within what they promise: J. Meeus, Astronomical Algorithms, 2nd
// ed. (1998), example 25.b (the Sun from VSOP87), example 33.a (Earth's
// heliocentric place, so the Sun's), example 47.a (the Moon from his abridged
// ELP-2000/82: 10" in longitude, 4" in latitude).
TEST(Ephemeris, TheSunAndTheMoonStandWhereTheBooksPutThem) {
    struct Case {
        const char* what;
        Theory body;
        double jde, lambda_deg, beta_deg, r_m;
        double tolLambda_arcsec, tolBeta_arcsec, tolR_m;
    } cases[] = {
        {"Sun, Meeus 25.b", Theory::Sun, 2448908.5, 199.907372, 0.000179,
         0.99760775 * kAstronomicalUnit_m, 1.0, 1.0, 1.5e5},
        {"Sun, Meeus 33.a", Theory::Sun, 2448976.5, 268.35704, -0.00014,
         0.983824 * kAstronomicalUnit_m, 1.0, 1.0, 1.5e5},
        {"Moon, Meeus 47.a", Theory::Moon, 2448724.5, 133.162655, -3.229126, 368409.7e3, 10.0, 4.0,
         10e3},
    };
    for (const Case& c : cases) {
        const Ecliptic e = OfDate(GeocentricPosition(c.body, Mjd(c.jde)), Mjd(c.jde));
        EXPECT_NEAR(e.lambda_deg, c.lambda_deg, c.tolLambda_arcsec / 3600.0) << c.what;
        EXPECT_NEAR(e.beta_deg, c.beta_deg, c.tolBeta_arcsec / 3600.0) << c.what;
        EXPECT_NEAR(e.r_m, c.r_m, c.tolR_m) << c.what;
    }
}

// Two more dates that test the Moon against the Sun and its distance: the new
// Moon of 1977 February 18 at 3h37m40s dynamical time, the instant Meeus gives
// from the complete theories (example 49.a), when their apparent longitudes
// agree, so the geometric ones differ by the Sun's aberration (20.50" / R) less
// the Moon's light time (0.7"); and the perigee of 2016 November 14 at 11:23 UT
// at 356,509 km (F. Espenak's table of the Moon at perigee and apogee).
TEST(Ephemeris, TheNewMoonOf1977AndThePerigeeOf2016) {
    const double newMoon = Mjd(2443192.5) + (3.0 + 37.0 / 60.0 + 40.0 / 3600.0) / 24.0;
    const Ecliptic moon = OfDate(GeocentricPosition(Theory::Moon, newMoon), newMoon);
    const Ecliptic sun = OfDate(GeocentricPosition(Theory::Sun, newMoon), newMoon);
    const double aberration = 20.496 / (sun.r_m / kAstronomicalUnit_m) - 0.7;
    EXPECT_NEAR((moon.lambda_deg - sun.lambda_deg) * 3600.0, -aberration, 1.0);

    const double around = Mjd(2457706.5) + (11.0 + 23.0 / 60.0) / 24.0 + 69.0 / 86400.0;  // TT
    // The nearest of every ten minutes of a day, then of every minute about it.
    double nearest = 1e30, when = around;
    for (double step : {10.0 / 1440.0, 1.0 / 1440.0}) {
        const double from = when - (step > 2.0 / 1440.0 ? 0.5 : 10.0 / 1440.0);
        const double to = when + (step > 2.0 / 1440.0 ? 0.5 : 10.0 / 1440.0);
        for (double t = from; t <= to; t += step) {
            const double r = Length(GeocentricPosition(Theory::Moon, t));
            if (r < nearest) {
                nearest = r;
                when = t;
            }
        }
    }
    EXPECT_NEAR(nearest, 356509e3, 1.5e3);
    EXPECT_NEAR((when - around) * 1440.0, 0.0, 10.0);  // minutes
}

// Earth's axis turns about the ecliptic's pole once every PrecessionPeriod days
// (westward), keeping its obliquity, and the ground turns once a sidereal period
// against the stars whatever the axis does.
TEST_F(FlightWorld, EarthsAxisPrecessesAsItsConfigurationSays) {
    const PlanetParams& p = world.Earth().Params();
    ASSERT_LT(p.precessionPeriod_days, 0.0);
    const double years24 = 24.0 * 365.25;
    world.SetMjd(p.lanMjd + years24);
    const VECTOR3 pole = Column(world.Earth().Rotation(), 1);
    const double node = p.lan_rad + 2.0 * PI * years24 / p.precessionPeriod_days;
    const VECTOR3 want = _V(-std::sin(node) * std::sin(p.obliquity_rad), std::cos(p.obliquity_rad),
                            std::cos(node) * std::sin(p.obliquity_rad));
    EXPECT_LT(Length(pole - want), 1e-12);
    // Some 14 km at the equator in 24 years: what a fixed axis would be off by.
    const VECTOR3 fixed = _V(0, std::cos(p.obliquity_rad), std::sin(p.obliquity_rad));
    EXPECT_NEAR(Length(pole - fixed) * p.radius_m, 14.9e3, 0.5e3);
    // The spin about the axis stays 2 pi / SidRotPeriod.
    EXPECT_NEAR(Dot(world.Earth().AngularVelocity(), pole), -2.0 * PI / p.sidRotPeriod_s, 1e-15);
}

// A state and what moves it, for this test's own integration.
struct State {
    VECTOR3 r, v;
};
using Acceleration = std::function<VECTOR3(double, const VECTOR3&)>;

// Fourth-order Runge-Kutta over t seconds in steps of h.
State Propagate(State s, const Acceleration& a, double t, double h) {
    for (double done = 0.0; done < t - 1e-9; done += h) {
        const double dt = std::fmin(h, t - done);
        const VECTOR3 k1r = s.v, k1v = a(done, s.r);
        const VECTOR3 k2r = s.v + k1v * (dt / 2), k2v = a(done + dt / 2, s.r + k1r * (dt / 2));
        const VECTOR3 k3r = s.v + k2v * (dt / 2), k3v = a(done + dt / 2, s.r + k2r * (dt / 2));
        const VECTOR3 k4r = s.v + k3v * dt, k4v = a(done + dt, s.r + k3r * dt);
        s.r += (k1r + k2r * 2.0 + k3r * 2.0 + k4r) * (dt / 6);
        s.v += (k1v + k2v * 2.0 + k3v * 2.0 + k4v) * (dt / 6);
    }
    return s;
}

// A body's geocentric track over a span, sampled every minute and read back by
// cubic Lagrange interpolation: this test's own, not the host's Hermite one.
struct Track {
    double mjd0;
    std::vector<VECTOR3> at;
    static constexpr double kStep_s = 60.0;
    Track(Theory body, double mjd, double span_s) : mjd0(mjd) {
        for (double t = -kStep_s; t <= span_s + 2 * kStep_s; t += kStep_s)
            at.push_back(GeocentricPosition(body, mjd + t / 86400.0));
    }
    VECTOR3 operator()(double t) const {
        const double x = t / kStep_s + 1.0;
        size_t i = static_cast<size_t>(x);
        if (i < 1) i = 1;
        if (i + 2 >= at.size()) i = at.size() - 3;
        const double u = x - static_cast<double>(i);
        const double w0 = -u * (u - 1) * (u - 2) / 6, w1 = (u + 1) * (u - 1) * (u - 2) / 2,
                     w2 = -(u + 1) * u * (u - 2) / 2, w3 = (u + 1) * u * (u - 1) / 6;
        return at[i - 1] * w0 + at[i] * w1 + at[i + 1] * w2 + at[i + 2] * w3;
    }
};

// The pull of a body at b on a vessel at r less its pull on Earth's centre.
VECTOR3 Tide(double gm, const VECTOR3& b, const VECTOR3& r) {
    const VECTOR3 d = b - r;
    const double dl = Length(d), bl = Length(b);
    return d * (gm / (dl * dl * dl)) - b * (gm / (bl * bl * bl));
}

// Over one revolution of the ISS (the state of the distribution's ISS scenario,
// a drag-free box in its place), the host's orbit strays from the one it flies
// with Earth alone by what the Sun's and the Moon's tides make of it in this
// test's own integration: metres each, the same to centimetres.
TEST_F(FlightWorld, OverOneIssRevolutionTheSunAndTheMoonPullAsComputedHere) {
    const double mjd = 51982.0304054282;
    const VECTOR3 r0 = _V(6604547.60, 32785.98, -1288983.25), v0 = _V(431.660, -7419.871, 2010.494);
    const host::physics::SolarSystem& bodies = world.System();
    const int sun = bodies.IndexOf("Sun"), moon = bodies.IndexOf("Moon");
    ASSERT_GE(sun, 0);
    ASSERT_GE(moon, 0);
    const double gmEarth = world.Earth().GM(), gmSun = bodies.Body(sun).GM(),
                 gmMoon = bodies.Body(moon).GM();
    const double period = 2.0 * PI * std::sqrt(std::pow(Length(r0), 3) / gmEarth);

    // The host, with every body and with Earth alone.
    auto fly = [&](host::World& w) {
        w.SetMjd(mjd);
        VESSELSTATUS2 s{};
        s.version = 2;
        s.rbody = oapiGetObjectByName("Earth");
        s.rpos = r0;
        s.rvel = v0;
        host::VesselCreation how;
        how.name = "ISS";
        how.className = "PlainBox";
        how.status2 = &s;
        std::string error;
        host::Vessel* v = w.CreateVessel(how, error);
        EXPECT_NE(v, nullptr) << error;
        const int steps = static_cast<int>(std::lround(period / w.StepLength()));
        for (int i = 0; i < steps; ++i) w.Step();
        return v->state.pos_m;
    };
    const double flown = std::lround(period / world.StepLength()) * world.StepLength();
    const VECTOR3 withBodies = fly(world);
    VECTOR3 alone;
    {
        host::World lone;
        lone.SetPlanet(world.Earth().Params());
        alone = fly(lone);
    }

    // This test's own: Earth, then Earth and the Sun, Earth and the Moon.
    const Track sunTrack(Theory::Sun, mjd, flown), moonTrack(Theory::Moon, mjd, flown);
    auto earth = [&](const VECTOR3& r) { return r * (-gmEarth / std::pow(Length(r), 3)); };
    const State start{r0, v0};
    const double h = 1.0;
    const VECTOR3 twoBody = Propagate(
                                start, [&](double, const VECTOR3& r) { return earth(r); }, flown, h)
                                .r;
    const VECTOR3 sunOnly =
        Propagate(
            start,
            [&](double t, const VECTOR3& r) { return earth(r) + Tide(gmSun, sunTrack(t), r); },
            flown, h)
            .r;
    const VECTOR3 moonOnly =
        Propagate(
            start,
            [&](double t, const VECTOR3& r) { return earth(r) + Tide(gmMoon, moonTrack(t), r); },
            flown, h)
            .r;
    const VECTOR3 both =
        Propagate(
            start,
            [&](double t, const VECTOR3& r) {
                return earth(r) + Tide(gmSun, sunTrack(t), r) + Tide(gmMoon, moonTrack(t), r);
            },
            flown, h)
            .r;
    // Each pull is metres: leaving either out would be seen.
    EXPECT_GT(Length(sunOnly - twoBody), 1.0);
    EXPECT_GT(Length(moonOnly - twoBody), 0.5);
    // The host's own two-body flight is this test's to a few millimetres ...
    EXPECT_LT(Length(alone - twoBody), 0.01);
    // ... and what the bodies add, to centimetres.
    const VECTOR3 hostPull = withBodies - alone, ownPull = both - twoBody;
    EXPECT_LT(Length(hostPull - ownPull), 0.05)
        << "host " << Length(hostPull) << " m, here " << Length(ownPull) << " m";
}

// The distribution's vessel orbiting the Moon (Luna-OB1 of the Florida cruise)
// is, 600 s later, where a two-body orbit about the Moon from its first state
// puts it, within 2 km; without the Moon's pull it would be some 180 km off.
TEST(MoonOrbit, AVesselOrbitingTheMoonFollowsItsTwoBodyOrbit) {
    SKIP_WITHOUT_REAL_SAMPLE();
    TempSimRoot root;
    LayRealSample(root.Dir());
    host::World world;
    std::string error;
    ASSERT_TRUE(
        host::LoadScenarioFile(world, "Scenarios/2024_Edition_Cruising_above_Florida.scn", error))
        << error;
    host::Vessel* v = world.FindByName("Luna-OB1");
    ASSERT_NE(v, nullptr);
    const int moon = world.System().IndexOf("Moon");
    ASSERT_EQ(v->state.body, static_cast<size_t>(moon));
    const host::physics::Planet& m = world.System().Body(moon);
    const State start{v->state.pos_m - m.Centre(), v->state.vel_mps - m.Velocity()};
    world.SetStepLength(0.1);
    for (int i = 0; i < 6000; ++i) world.Step();
    const VECTOR3 flown = v->state.pos_m - world.System().Body(moon).Centre();
    const double gm = m.GM();
    const State kepler = Propagate(
        start, [&](double, const VECTOR3& r) { return r * (-gm / std::pow(Length(r), 3)); }, 600.0,
        1.0);
    EXPECT_LT(Length(flown - kepler.r), 2e3);
    EXPECT_EQ(v->state.body, static_cast<size_t>(moon));
}

}  // namespace
}  // namespace flighttest
