// The simulator's solar sail: sunlight pushes it (its clbkGetRadiationForce
// turns the flux into a force on its 500 m sail), and the sail's mesh billows
// out under the pressure, edited each step in the visual (oapiEditMeshGroup);
// its save loads again as itself.
#include <gtest/gtest.h>

#include <cmath>

#include "SampleRun.h"
#include "behaviour/SolarFlux.h"
#include "physics/VectorMath.h"
#include "visual/VisualSet.h"

namespace {

// The sail and a plain sphere side by side, 1 km apart, on one orbit in sunlight.
const char* kTwoInOrbit = R"(BEGIN_ENVIRONMENT
  System Sol
  Date MJD 51982.74
END_ENVIRONMENT
BEGIN_FOCUS
  Ship Sail
END_FOCUS
BEGIN_SHIPS
Sail:SolarSail
  STATUS Orbiting Earth
  RPOS 0.000 0.000 -7000000.000
  RVEL 7546.0000 0.0000 0.0000
  AROT 0.000 0.000 0.000
END
Ball:Sphere
  STATUS Orbiting Earth
  RPOS 0.000 1000.000 -7000000.000
  RVEL 7546.0000 0.0000 0.0000
  AROT 0.000 0.000 0.000
END
END_SHIPS
)";

constexpr int kSailGroup = 0;  // GRP_sail1

TEST(SolarSail, SunlightPushesItAwayFromTheSunAndItsSailBillows) {
    SKIP_WITHOUT_SAMPLES();
    SampleRun run(kTwoInOrbit);
    ASSERT_TRUE(run.Ready());
    host::World& w = run.World();
    host::Vessel& sail = run.Vessel("Sail");
    EXPECT_TRUE(sail.absentModule.empty());
    // The sail faces the Sun: its z axis along the light.
    const VECTOR3 sun = host::behaviour::SunDirection(w.Mjd());
    const VECTOR3 z = -sun, x = unit(crossp(_V(0, 1, 0), z)), y = crossp(z, x);
    const MATRIX3 facing = _M(x.x, y.x, z.x, x.y, y.y, z.y, x.z, y.z, z.z);
    for (const char* name : {"Sail", "Ball"}) {
        run.Iface(name).SetRotationMatrix(facing);
        run.Iface(name).SetAngularVel(_V(0, 0, 0));
    }
    run.Steps(2);
    ASSERT_FALSE(sail.visuals.empty());
    host::Visual& vis = sail.visuals.front();
    const host::MeshGroup flat = host::visual::ShownMesh(sail, vis, 0)->groups[kSailGroup];
    VECTOR3 a0, b0;
    run.Iface("Sail").GetGlobalPos(a0);
    run.Iface("Ball").GetGlobalPos(b0);
    const double t = 100.0;
    run.Seconds(t);
    VECTOR3 a1, b1;
    run.Iface("Sail").GetGlobalPos(a1);
    run.Iface("Ball").GetGlobalPos(b1);
    // Twice the momentum of the light on the 100 kg sail's pi 500^2 m^2 and
    // on its four steering paddles of 7812.5 m^2 each (at the Earth's
    // distance from the Sun, within a per cent of one astronomical unit).
    const double area = PI * 500.0 * 500.0 + 4.0 * 7812.5;
    const double accel = 2.0 * host::behaviour::kSolarFluxAtOneAu_Npm2 * area / 100.0;
    const VECTOR3 gained = (a1 - b1) - (a0 - b0);
    EXPECT_NEAR(dotp(gained, -sun), 0.5 * accel * t * t, 0.04 * 0.5 * accel * t * t);
    EXPECT_LT(length(gained - (-sun) * dotp(gained, -sun)), 0.05 * length(gained));
    // The sail's vertices moved off their flat sheet.
    const host::MeshGroup& now = host::visual::ShownMesh(sail, vis, 0)->groups[kSailGroup];
    ASSERT_EQ(now.vertices.size(), flat.vertices.size());
    double moved = 0.0;
    for (size_t i = 0; i < now.vertices.size(); ++i)
        moved = std::max(moved, std::fabs(now.vertices[i].z - flat.vertices[i].z));
    EXPECT_GT(moved, 1.0);
    // Its save (with the sail's own state line) loads again as the same text.
    const std::string saved = run.Saved();
    SampleRun again(saved);
    ASSERT_TRUE(again.Ready());
    EXPECT_EQ(again.Saved(), saved);
}

}  // namespace
