// Propellant, thrusters and thruster groups.
#include <vector>

#include "FlightFixture.h"
#include "api/VesselRecord.h"

namespace flighttest {
namespace {

// Velocity gained over one second beyond what a twin without thrust gains.
class ThrustWorld : public FlightWorld {
  protected:
    VECTOR3 ExtraVelocity(VESSEL& thrusting, VESSEL& twin) {
        Run(1.0);
        VECTOR3 a, b;
        thrusting.GetGlobalVel(a);
        twin.GetGlobalVel(b);
        return InPlanetFrame(Sub(a, b));
    }
};

TEST_F(ThrustWorld, FullThrustBurnsForceOverImpulse) {
    VESSEL& v = FlyingBox("Burner", 400e3);
    VESSEL& twin = FlyingBox("Twin", 400e3);
    PROPELLANT_HANDLE p = v.CreatePropellantResource(200.0);
    EXPECT_DOUBLE_EQ(v.GetPropellantMass(p), 200.0);  // -1 fills the tank
    EXPECT_DOUBLE_EQ(v.GetMass(), 700.0);
    // 3000 N along z at Isp 2000 m/s: 1.5 kg/s.
    THRUSTER_HANDLE t = v.CreateThruster(_V(0, 0, 0), _V(0, 0, 1), 3000.0, p, 2000.0);
    v.SetThrusterLevel(t, 1.0);
    VECTOR3 dv = ExtraVelocity(v, twin);
    EXPECT_NEAR(v.GetPropellantMass(p), 200.0 - 1.5, 1e-9);
    // Forward is north (the planet's +y) for the level box: about 3000 N / 699 kg over 1 s.
    EXPECT_NEAR(dv.y, 3000.0 / 699.25, 0.01);
}

TEST_F(ThrustWorld, EmptyOrMissingResourceGivesNoThrust) {
    VESSEL& v = FlyingBox("Dry", 400e3);
    VESSEL& twin = FlyingBox("Twin", 400e3);
    PROPELLANT_HANDLE p = v.CreatePropellantResource(50.0, 0.0);
    THRUSTER_HANDLE dry = v.CreateThruster(_V(0, 0, 0), _V(0, 0, 1), 3000.0, p, 2000.0);
    THRUSTER_HANDLE unfed = v.CreateThruster(_V(0, 0, 0), _V(0, 0, 1), 3000.0, nullptr, 2000.0);
    v.SetThrusterLevel(dry, 1.0);
    v.SetThrusterLevel(unfed, 1.0);
    EXPECT_VEC_NEAR(ExtraVelocity(v, twin), _V(0, 0, 0), 1e-12);
}

TEST_F(ThrustWorld, LastPropellantFeedsOnlyItsShareOfAStep) {
    VESSEL& v = FlyingBox("Last", 400e3);
    VESSEL& twin = FlyingBox("Twin", 400e3);
    // 0.01 kg left; the thruster asks 1 kg/s, so 1/60 kg a step: it gets 60 % of one step.
    PROPELLANT_HANDLE p = v.CreatePropellantResource(10.0, 0.01);
    v.SetEmptyMass(1000.0);
    THRUSTER_HANDLE t = v.CreateThruster(_V(0, 0, 0), _V(0, 0, 1), 1000.0, p, 1000.0);
    v.SetThrusterLevel(t, 1.0);
    VECTOR3 dv = ExtraVelocity(v, twin);
    EXPECT_DOUBLE_EQ(v.GetPropellantMass(p), 0.0);
    EXPECT_NEAR(dv.y, 1000.0 * 0.6 / 60.0 / 1000.01, 1e-6);
}

TEST_F(ThrustWorld, NegativeMaximumPushesAgainstTheDirection) {
    VESSEL& v = FlyingBox("Reverse", 400e3);
    VESSEL& twin = FlyingBox("Twin", 400e3);
    PROPELLANT_HANDLE p = v.CreatePropellantResource(1000.0);
    THRUSTER_HANDLE t = v.CreateThruster(_V(0, 0, 0), _V(0, 0, 1), 1000.0, p, 1e9);
    v.SetThrusterMax0(t, -892500.0);
    EXPECT_DOUBLE_EQ(v.GetThrusterMax0(t), -892500.0);
    v.SetThrusterLevel(t, 0.001);  // -892.5 N along z on 1500 kg
    VECTOR3 dv = ExtraVelocity(v, twin);
    EXPECT_NEAR(dv.y, -892.5 / 1500.0, 1e-4);
}

TEST_F(ThrustWorld, GroupLevelIsTheMeanAndSettingAGroupSetsEveryThruster) {
    VESSEL& v = Box("Groups");
    PROPELLANT_HANDLE p = v.CreatePropellantResource(10.0);
    THRUSTER_HANDLE th[2] = {v.CreateThruster(_V(1, 0, 0), _V(0, 1, 0), 10.0, p),
                             v.CreateThruster(_V(-1, 0, 0), _V(0, -1, 0), 10.0, p)};
    THGROUP_HANDLE g = v.CreateThrusterGroup(th, 2, THGROUP_ATT_BANKLEFT);
    EXPECT_EQ(v.GetThrusterGroupHandle(THGROUP_ATT_BANKLEFT), g);
    EXPECT_EQ(v.GetThrusterGroupHandle(THGROUP_HOVER), nullptr);
    EXPECT_EQ(v.GetGroupThrusterCount(THGROUP_ATT_BANKLEFT), 2u);
    v.SetThrusterGroupLevel(THGROUP_ATT_BANKLEFT, 1.7);  // held to 0..1
    EXPECT_DOUBLE_EQ(v.GetThrusterLevel(th[0]), 1.0);
    EXPECT_DOUBLE_EQ(v.GetThrusterLevel(th[1]), 1.0);
    v.SetThrusterLevel(th[1], 0.4);
    EXPECT_DOUBLE_EQ(v.GetThrusterGroupLevel(g), 0.7);
    EXPECT_DOUBLE_EQ(v.GetThrusterGroupLevel(THGROUP_ATT_BANKLEFT), 0.7);
    EXPECT_DOUBLE_EQ(v.GetThrusterGroupLevel(THGROUP_MAIN), 0.0);
    // A later group of a type does not take the first one's place; user groups
    // are found by type as well.
    THGROUP_HANDLE later = v.CreateThrusterGroup(th, 1, THGROUP_ATT_BANKLEFT);
    THGROUP_HANDLE user = v.CreateThrusterGroup(th + 1, 1, THGROUP_USER);
    EXPECT_NE(later, g);
    EXPECT_EQ(v.GetThrusterGroupHandle(THGROUP_ATT_BANKLEFT), g);
    EXPECT_EQ(v.GetThrusterGroupHandle(THGROUP_USER), user);
    EXPECT_EQ(host::RecordOf(v).propulsion.groups.size(), 3u);
    EXPECT_EQ(v.GetUserThrusterGroupCount(), 1u);
}

// Levels live side by side apart from their thrusters: each level set, by
// thruster or by group, must still be the one its own thruster burns with,
// far past the first few and with thrusters added after a group.
TEST_F(ThrustWorld, ManyThrustersEachBurnWithTheirOwnLevel) {
    VESSEL& v = FlyingBox("Many", 400e3);
    VESSEL& twin = FlyingBox("ManyTwin", 400e3);
    PROPELLANT_HANDLE p = v.CreatePropellantResource(200.0);
    constexpr int kCount = 150;
    std::vector<THRUSTER_HANDLE> th;
    for (int i = 0; i < kCount; ++i) {
        th.push_back(v.CreateThruster(_V(0, 0, 0), _V(0, 0, 1), 1.0 + i, p, 0.0));
        if (i == 9) v.CreateThrusterGroup(th.data() + 8, 2, THGROUP_MAIN);
    }
    THGROUP_HANDLE late = v.CreateThrusterGroup(th.data() + 130, 3, THGROUP_RETRO);
    v.SetThrusterLevel(th[140], 1.0);            // 141 N
    v.SetThrusterGroupLevel(late, 0.5);          // 131, 132 and 133 N at half
    v.SetThrusterGroupLevel(THGROUP_MAIN, 1.0);  // 9 and 10 N
    EXPECT_DOUBLE_EQ(v.GetThrusterLevel(th[131]), 0.5);
    EXPECT_DOUBLE_EQ(v.GetThrusterLevel(th[139]), 0.0);
    EXPECT_DOUBLE_EQ(v.GetThrusterGroupLevel(late), 0.5);
    v.SetThrusterLevel(th[132], 0.2);
    EXPECT_DOUBLE_EQ(v.GetThrusterGroupLevel(THGROUP_RETRO), 0.4);
    const double force_N = 141.0 + 0.5 * 131.0 + 0.2 * 132.0 + 0.5 * 133.0 + 9.0 + 10.0;
    VECTOR3 dv = ExtraVelocity(v, twin);
    EXPECT_NEAR(dv.y, force_N / v.GetMass(), 1e-3);
}

// A group's level by its type is the mean over the first group of the type,
// small or large, early or late among the thrusters, empty or missing.
TEST_F(ThrustWorld, GroupLevelByTypeIsTheFirstGroupsMeanWhateverItsSize) {
    VESSEL& v = Box("ManyGroups");
    PROPELLANT_HANDLE p = v.CreatePropellantResource(10.0);
    std::vector<THRUSTER_HANDLE> th;
    for (int i = 0; i < 300; ++i) th.push_back(v.CreateThruster(_V(0, 0, 0), _V(0, 0, 1), 1.0, p));
    THGROUP_HANDLE eight = v.CreateThrusterGroup(th.data() + 20, 8, THGROUP_ATT_UP);
    THRUSTER_HANDLE distant[2] = {th[280], th[290]};
    v.CreateThrusterGroup(distant, 2, THGROUP_ATT_DOWN);
    v.CreateThrusterGroup(th.data() + 5, 2, THGROUP_ATT_FORWARD);
    v.CreateThrusterGroup(th.data() + 6, 1, THGROUP_ATT_FORWARD);  // a later one of the type
    v.CreateThrusterGroup(nullptr, 0, THGROUP_ATT_LEFT);
    v.SetThrusterGroupLevel(eight, 0.25);
    v.SetThrusterLevel(th[20], 1.0);
    v.SetThrusterLevel(th[280], 0.5);
    v.SetThrusterLevel(th[6], 0.75);
    struct Case {
        THGROUP_TYPE type;
        double level;
    } cases[] = {
        {THGROUP_ATT_UP, (1.0 + 7 * 0.25) / 8},
        {THGROUP_ATT_DOWN, 0.25},
        {THGROUP_ATT_FORWARD, 0.375},
        {THGROUP_ATT_LEFT, 0.0},
        {THGROUP_ATT_RIGHT, 0.0},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(v.GetThrusterGroupLevel(c.type), c.level) << c.type;
        if (THGROUP_HANDLE g = v.GetThrusterGroupHandle(c.type)) {
            EXPECT_DOUBLE_EQ(v.GetThrusterGroupLevel(g), c.level) << c.type;
        }
    }
}

TEST_F(ThrustWorld, HoverThrustEqualToWeightHoldsAltitude) {
    VESSEL& v = FlyingBox("Hoverer", 100.0);
    PROPELLANT_HANDLE p = v.CreatePropellantResource(100.0);
    // Isp 0 burns nothing, so the mass and the thrust that balances it stay fixed.
    THRUSTER_HANDLE t = v.CreateThruster(_V(0, 2, 0), _V(0, 1, 0), 10000.0, p, 0.0);
    const double g = ApparentGravity(100.0);
    v.SetThrusterLevel(t, 600.0 * g / 10000.0);
    Run(20.0);
    EXPECT_NEAR(v.GetAltitude(), 100.0, 1e-3);
    EXPECT_FALSE(v.GroundContact());
}

}  // namespace
}  // namespace flighttest
