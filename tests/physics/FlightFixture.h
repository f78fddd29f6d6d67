// A world of plain vessels (the 2 m, 500 kg box class without a module) for
// the flight world's tests, with helpers to place them.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "VesselAPI.h"
#include "core/World.h"

namespace flighttest {

constexpr double kR = 6371010.0;        // planet radius [m]
constexpr double kGM = 3.986004418e14;  // [m^3/s^2]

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

    // A box in free flight at rest at altitude alt above (lng, lat) = (0, 0), level, heading north.
    VESSEL& FlyingBox(const std::string& name, double alt, VECTOR3 vel = _V(0, 0, 0)) {
        VESSEL& v = Box(name);
        VESSELSTATUS2 s{};
        s.version = 2;
        s.status = 0;
        s.rbody = oapiGetObjectByName("Earth");
        s.rpos = _V(kR + alt, 0, 0);
        s.rvel = vel;
        // Level at (0, 0) heading north: y up along +x, z north along +y.
        s.arot = _V(0, 0, 0);
        v.DefSetStateEx(&s);
        MATRIX3 level = _M(0, 1, 0, 0, 0, 1, 1, 0, 0);
        v.SetRotationMatrix(level);
        return v;
    }

    void Run(double seconds) {
        int steps = static_cast<int>(std::lround(seconds / world.StepLength()));
        for (int i = 0; i < steps; ++i) world.Step();
    }
};

}  // namespace flighttest
