// The simulator's smallest sample vessel: it lifts off on its hover thrust,
// burning its propellant, and its elevons follow the elevator input.
#include <gtest/gtest.h>

#include "SampleRun.h"
#include "api/VesselRecord.h"
#include "visual/VisualSet.h"

namespace {

const char* kLanded = R"(BEGIN_ENVIRONMENT
  System Sol
  Date MJD 51982.74
END_ENVIRONMENT
BEGIN_FOCUS
  Ship PB
END_FOCUS
BEGIN_SHIPS
PB:ShuttlePB
  STATUS Landed Earth
  POS -80.6758964 28.5227640
  HEADING 90.00
  PRPLEVEL 0:1.000000
END
END_SHIPS
)";

// The elevator's animation (the third the vessel makes) and its mesh group.
constexpr UINT kElevatorAnim = 2;
constexpr int kLeftWingGroup = 2;

TEST(ShuttlePB, LiftsOffOnItsHoverThrustAndBurnsItsPropellant) {
    SKIP_WITHOUT_SAMPLES();
    SampleRun run(kLanded);
    ASSERT_TRUE(run.Ready());
    VESSEL& pb = run.Iface("PB");
    EXPECT_TRUE(run.Vessel("PB").absentModule.empty());
    run.Seconds(1);
    EXPECT_TRUE(pb.GroundContact());
    const double fuel = pb.GetTotalPropellantMass();
    pb.SetThrusterGroupLevel(THGROUP_HOVER, 1.0);
    run.Seconds(4);
    EXPECT_FALSE(pb.GroundContact());
    EXPECT_GT(pb.GetAltitude() - pb.GetCOG_elev(), 5.0);
    // 15 kN at 50 km/s: 0.3 kg a second.
    EXPECT_NEAR(fuel - pb.GetTotalPropellantMass(), 4.0 * 1.5e4 / 5e4, 0.05);
}

// The keypad's pitch keys are the elevator input: through the pitch thruster
// groups while the attitude thrusters rotate, on their own while they are off.
TEST(ShuttlePB, ItsElevonsFollowTheElevatorInputAndComeBack) {
    SKIP_WITHOUT_SAMPLES();
    struct Case {
        const char* key;
        bool rcsOff;
        double state;  // the elevator animation while the key is down
    };
    for (const Case& c : {Case{"Numpad8", false, 0.0}, Case{"Numpad2", false, 1.0},
                          Case{"Numpad8", true, 0.0}, Case{"Numpad2", true, 1.0}}) {
        SCOPED_TRACE(std::string(c.key) + (c.rcsOff ? " with the thrusters off" : ""));
        SampleRun run(kLanded);
        ASSERT_TRUE(run.Ready());
        VESSEL& pb = run.Iface("PB");
        if (c.rcsOff) pb.SetAttitudeMode(RCS_NONE);
        run.Steps(2);
        host::Vessel& v = run.Vessel("PB");
        ASSERT_FALSE(v.visuals.empty());
        host::Visual& vis = v.visuals.front();
        const double yBefore = host::visual::ShownMesh(v, vis, 0)->groups[kLeftWingGroup].vertices[0].y;
        EXPECT_DOUBLE_EQ(pb.GetAnimation(kElevatorAnim), 0.5);
        run.Key(c.key);
        run.Steps(2);
        EXPECT_DOUBLE_EQ(pb.GetAnimation(kElevatorAnim), c.state);
        EXPECT_NE(host::visual::ShownMesh(v, vis, 0)->groups[kLeftWingGroup].vertices[0].y, yBefore);
        EXPECT_EQ(pb.GetThrusterGroupLevel(THGROUP_ATT_PITCHUP) > 0.0,
                  !c.rcsOff && std::string(c.key) == "Numpad2");
        run.Seconds(1);  // the press is over
        EXPECT_DOUBLE_EQ(pb.GetAnimation(kElevatorAnim), 0.5);
    }
}

}  // namespace
