// Vessels of the simulator's own classes that have no module, built from their
// configurations as the simulator builds its generic vessels: the ISS fires its
// attitude thrusters from a script, a Carina falls through the air slowed by
// its drag, and the generic defaults fill what a configuration leaves out.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "VesselAPI.h"
#include "core/World.h"
#include "physics/VectorMath.h"
#include "scenario/ScenarioFile.h"
#include "support/RealSample.h"
#include "support/RunSimhost.h"

namespace {

std::vector<double> Numbers(const host::ScenarioVessel& v, const std::string& key) {
    for (const host::ScenarioLine& l : v.lines) {
        if (l.text.compare(0, key.size() + 1, key + " ") != 0) continue;
        std::istringstream in(l.text.substr(key.size()));
        std::vector<double> out;
        std::string w;
        while (in >> w) out.push_back(std::stod(w.substr(w.find(':') + 1)));
        return out;
    }
    return {};
}

const host::ScenarioVessel* Named(const host::Scenario& s, const std::string& name) {
    for (const host::ScenarioVessel& v : s.vessels)
        if (v.name == name) return &v;
    return nullptr;
}

// The distribution's ISS (ProjectAlpha_ISS: MaxAttitudeThrust 2000 N, MaxFuel
// 5000 kg, Isp 3000 m/s, size 55 m) pitches up for 10 s from a script: two
// thrusters at 55 m from its centre turn it at 2 x 2000 x 55 / (385 m^2 x its
// mass) rad/s^2, and burn 2 x 2000 / 3000 kg/s.
TEST(PlainVessels, TheIssFiresItsAttitudeThrustersFromAScript) {
    SKIP_WITHOUT_REAL_SAMPLE();
    SimhostRun run;
    LayRealSample(run.Path("root"));
    run.Write("pitch.txt", "at 1 thrust pitchup 1\nat 11 thrust pitchup 0\n");
    ASSERT_EQ(run.Run("root/Scenarios/Space_Stations_ISS.scn --root root --script pitch.txt "
                      "--until 12 --no-sound --quiet --save saved.scn"),
              0)
        << run.err;
    host::Scenario saved;
    std::string error;
    ASSERT_TRUE(host::ParseScenario(run.Read("saved.scn"), "saved.scn", saved, error)) << error;
    const host::ScenarioVessel* iss = Named(saved, "ISS");
    ASSERT_NE(iss, nullptr);
    const double mass = 450e3 + 5000.0;
    const double alpha = 2 * 2000.0 * 55.0 / (385.0 * mass);  // about x [rad/s^2]
    const std::vector<double> vrot = Numbers(*iss, "VROT");   // deg/s
    ASSERT_EQ(vrot.size(), 3u);
    // Nose up is a turn about +x as the simulator gives it (its moments are
    // F x r in the left-handed frame); the burn's own mass loss and the step's
    // rounding leave a few tenths of a percent.
    EXPECT_NEAR(vrot[0], alpha * 10.0 * 180.0 / PI, 0.005 * alpha * 10.0 * 180.0 / PI);
    EXPECT_NEAR(vrot[1], 0.0, 1e-3);
    EXPECT_NEAR(vrot[2], 0.0, 1e-3);
    const std::vector<double> fuel = Numbers(*iss, "PRPLEVEL");
    ASSERT_EQ(fuel.size(), 1u);
    EXPECT_NEAR(fuel[0], 1.0 - 2 * 2000.0 / 3000.0 * 10.0 / 5000.0, 2e-5);
}

// A Carina (CW 10 10 5, cross sections 2.45 6.25 2.45 m^2, 5000 kg) let go at
// 3 km falls belly first: its drag (the vertical coefficient is the lateral
// one, the configuration giving three) holds it to some 51 m/s, where it would
// fall at g t through no air.
TEST(PlainVessels, ACarinaDroppedThroughTheAirSlowsByItsDrag) {
    SKIP_WITHOUT_REAL_SAMPLE();
    TempSimRoot root;
    LayRealSample(root.Dir());
    host::World world;
    host::VesselCreation how;
    how.name = "Carina1";
    how.className = "Carina";
    VESSELSTATUS2 s{};
    s.version = 2;
    s.rbody = oapiGetObjectByName("Earth");
    const double r = world.Earth().Radius() + 3000.0;
    s.rpos = host::physics::Mul(world.Earth().Rotation(), _V(r, 0, 0));
    s.rvel = world.Earth().SurfaceVelocity(s.rpos);
    // Level over (0, 0) as the planet stands: y up along the radius.
    const MATRIX3 level =
        host::physics::Mul(world.Earth().Rotation(), _M(0, 1, 0, 0, 0, 1, 1, 0, 0));
    s.arot = _V(std::atan2(level.m23, level.m33), -std::asin(level.m13),
                std::atan2(level.m12, level.m11));
    how.status2 = &s;
    std::string error;
    host::Vessel* v = world.CreateVessel(how, error);
    ASSERT_NE(v, nullptr) << error;
    VECTOR3 cs;
    v->Interface()->GetCrossSections(cs);
    EXPECT_EQ(cs.y, 6.25);
    const int steps = static_cast<int>(20.0 / world.StepLength());
    for (int i = 0; i < steps; ++i) world.Step();
    const VECTOR3 rel =
        operator-(v->state.vel_mps, world.Earth().SurfaceVelocity(v->state.pos_m));
    const double speed = host::physics::Length(rel);
    const double rho = 1.0;  // about the air's density at 2 km
    const double terminal = std::sqrt(2 * 5000.0 * 9.81 / (rho * 5.0 * 6.25));
    EXPECT_LT(speed, 0.35 * 9.81 * 20.0);  // far below g t
    EXPECT_NEAR(speed, terminal, 0.12 * terminal);
}

// What the configuration leaves out, the generic vessel's defaults give: a
// class of nothing but its mass is 10 m across, 20 m^2 every way, and drags.
TEST(PlainVessels, AClassOfNothingButItsMassHasTheGenericDefaults) {
    TempSimRoot root;
    root.Write("Config/Vessels/Lump.cfg", "Mass = 700\n");
    host::World world;
    host::VesselCreation how;
    how.name = "Lump1";
    how.className = "Lump";
    std::string error;
    host::Vessel* v = world.CreateVessel(how, error);
    ASSERT_NE(v, nullptr) << error;
    EXPECT_EQ(v->params.size_m, 10.0);
    EXPECT_EQ(v->params.crossSections_m2.x, 20.0);
    EXPECT_EQ(v->params.crossSections_m2.y, 20.0);
    EXPECT_EQ(v->params.crossSections_m2.z, 20.0);
    EXPECT_GT(v->params.cwY, 0.0);
    EXPECT_GT(v->params.cwZPos, 0.0);
    EXPECT_EQ(v->params.pmi_m2.x, 40.0);  // a sphere's, 0.4 size^2
    EXPECT_EQ(v->propulsion.thrusters.size(), 0u);
}

}  // namespace
