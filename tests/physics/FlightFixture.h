// A world of plain vessels (the 2 m, 500 kg box class without a module) for
// the flight world's tests, with helpers to place them.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "VesselAPI.h"
#include "core/World.h"
#include "physics/AngularSense.h"
#include "physics/VectorMath.h"

namespace flighttest {

constexpr double kR = 6371010.0;                      // planet radius [m]
constexpr double kGM = 5.973698968e24 * 6.67259e-11;  // mass x G [m^3/s^2]

inline VECTOR3 Sub(const VECTOR3& a, const VECTOR3& b) {
    return _V(a.x - b.x, a.y - b.y, a.z - b.z);
}
inline double Len(const VECTOR3& a) {
    return std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z);
}

#define EXPECT_VEC_NEAR(a, b, tol)    \
    do {                              \
        VECTOR3 a_ = (a), b_ = (b);   \
        EXPECT_NEAR(a_.x, b_.x, tol); \
        EXPECT_NEAR(a_.y, b_.y, tol); \
        EXPECT_NEAR(a_.z, b_.z, tol); \
    } while (0)

class FlightWorld : public ::testing::Test {
  protected:
    host::World world{7};

    // A box created without a status: it stands landed at (0, 0), heading north.
    VESSEL& Box(const std::string& name) {
        host::VesselCreation how;
        how.name = name;
        how.className = "PlainBox";
        std::string error;
        host::Vessel* v = world.CreateVessel(how, error);
        EXPECT_NE(v, nullptr) << error;
        return *v->Interface();
    }

    // The planet's rotation matrix now: planet frame to global frame.
    MATRIX3 PlanetRotation() {
        MATRIX3 R;
        oapiGetRotationMatrix(oapiGetObjectByName("Earth"), &R);
        return R;
    }
    static VECTOR3 Mul(const MATRIX3& R, const VECTOR3& v) { return host::physics::Mul(R, v); }
    static VECTOR3 TMul(const MATRIX3& R, const VECTOR3& v) { return host::physics::TMul(R, v); }
    static MATRIX3 Mul(const MATRIX3& a, const MATRIX3& b) { return host::physics::Mul(a, b); }
    // A global position or direction in the planet's frame (x toward (0, 0), y north).
    VECTOR3 InPlanetFrame(const VECTOR3& global) { return TMul(PlanetRotation(), global); }
    // The velocity of the ground (and the still air) at a global point.
    VECTOR3 GroundVelocity(const VECTOR3& global) { return world.Earth().SurfaceVelocity(global); }

    // A box in free flight at altitude alt above (lng, lat) = (0, 0), level, heading
    // north, turning with the planet and moving over the ground at vel (planet frame:
    // x up, y north, z east there).
    VESSEL& FlyingBox(const std::string& name, double alt, VECTOR3 vel = _V(0, 0, 0)) {
        VESSEL& v = Box(name);
        const MATRIX3 P = PlanetRotation();
        VESSELSTATUS2 s{};
        s.version = 2;
        s.status = 0;
        s.rbody = oapiGetObjectByName("Earth");
        s.rpos = Mul(P, _V(kR + alt, 0, 0));
        VECTOR3 ground = GroundVelocity(s.rpos), over = Mul(P, vel);
        s.rvel = _V(ground.x + over.x, ground.y + over.y, ground.z + over.z);
        s.arot = _V(0, 0, 0);
        v.DefSetStateEx(&s);
        // Level at (0, 0) heading north: y up along +x, z north along +y of the planet.
        MATRIX3 level = Mul(P, _M(0, 1, 0, 0, 0, 1, 1, 0, 0));
        v.SetRotationMatrix(level);
        // The planet's turn, in the vessel frame and the API's sense of rotation.
        v.SetAngularVel(host::physics::ApiAngular(TMul(level, world.Earth().AngularVelocity())));
        return v;
    }

    // A box in free flight at altitude alt above (lng, lat) = (0, 0), level, heading
    // north, not turning, with the global velocity vel (planet-frame axes): at rest
    // in the global frame unless vel says otherwise.
    VESSEL& FreeBox(const std::string& name, double alt, VECTOR3 vel = _V(0, 0, 0)) {
        VESSEL& v = FlyingBox(name, alt);
        VESSELSTATUS2 s{};
        s.version = 2;
        v.GetStatusEx(&s);
        s.rvel = Mul(PlanetRotation(), vel);
        s.vrot = _V(0, 0, 0);
        v.DefSetStateEx(&s);
        return v;
    }

    // Gravity less the pull of the planet's turning, at the equator [m/s^2]: what
    // holds a vessel that turns with the planet at altitude alt.
    double ApparentGravity(double alt) {
        const double r = kR + alt, w = world.Earth().RotationRate();
        return kGM / (r * r) - w * w * r;
    }

    void Run(double seconds) {
        int steps = static_cast<int>(std::lround(seconds / world.StepLength()));
        for (int i = 0; i < steps; ++i) world.Step();
    }
};

}  // namespace flighttest
