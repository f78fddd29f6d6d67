// The simulator's full spacecraft: it rises on its hover engines, raises its
// gear on G, opens its nose cone on K, and writes and reads its own state
// lines, a save loading again as the same text.
#include <gtest/gtest.h>

#include "SampleRun.h"

namespace {

// Light on propellant: three hover engines of 1.4e5 N do not lift a full glider.
const char* kAtEdwards = R"(BEGIN_ENVIRONMENT
  System Sol
  Date MJD 51982.7400098473
END_ENVIRONMENT
BEGIN_FOCUS
  Ship GL-01
END_FOCUS
BEGIN_SHIPS
GL-01:DeltaGlider
  STATUS Landed Earth
  POS -117.9037093 34.8952132
  HEADING 58.10
  PRPLEVEL 0:0.200000 1:1.000000
  GEAR 1.0000 0.0000
END
END_SHIPS
)";

TEST(DeltaGlider, RisesOnItsHoverEnginesAndRaisesItsGearOnG) {
    SKIP_WITHOUT_SAMPLES();
    SampleRun run(kAtEdwards);
    ASSERT_TRUE(run.Ready());
    VESSEL& dg = run.Iface("GL-01");
    EXPECT_TRUE(run.Vessel("GL-01").absentModule.empty());
    run.Seconds(1);
    EXPECT_TRUE(dg.GroundContact());
    EXPECT_EQ(SampleRun::Line(run.Saved(), "GL-01", "GEAR"), "1.0000 0.0000");
    const double onGear = dg.GetAltitude();
    dg.SetThrusterGroupLevel(THGROUP_HOVER, 1.0);
    run.Seconds(5);
    EXPECT_FALSE(dg.GroundContact());
    EXPECT_GT(dg.GetAltitude() - onGear, 5.0);
    // G: the gear goes up while the glider hovers, the way its own state line says.
    run.Key("G");
    run.Seconds(1);
    const std::string moving = SampleRun::Line(run.Saved(), "GL-01", "GEAR");
    ASSERT_FALSE(moving.empty());
    EXPECT_LT(std::stod(moving), 1.0);
    EXPECT_LT(std::stod(moving.substr(moving.find(' '))), 0.0);  // retracting
    run.Seconds(15);
    EXPECT_EQ(SampleRun::Line(run.Saved(), "GL-01", "GEAR"), "");  // up: nothing to write
}

TEST(DeltaGlider, OpensItsNoseConeOnK) {
    SKIP_WITHOUT_SAMPLES();
    SampleRun run(kAtEdwards);
    ASSERT_TRUE(run.Ready());
    run.Seconds(0.5);
    EXPECT_EQ(SampleRun::Line(run.Saved(), "GL-01", "NOSECONE"), "");
    run.Key("K");
    run.Seconds(5);
    const std::string opening = SampleRun::Line(run.Saved(), "GL-01", "NOSECONE");
    ASSERT_FALSE(opening.empty());
    EXPECT_GT(std::stod(opening), 0.0);
    EXPECT_GT(std::stod(opening.substr(opening.find(' '))), 0.0);
    run.Seconds(30);
    EXPECT_EQ(SampleRun::Line(run.Saved(), "GL-01", "NOSECONE"), "1.0000 0.0000");
}

// Mid-way (the gear and nose cone moving, the engines burning), the glider's
// save loads into a new run as itself: its own lines come back and the text
// it saves again is the same.
// Alt with keypad + held down: the scramjet glider's own direct-key handler
// opens its two scramjets' throttles at 0.3 a second, and takes the key, so
// the host's main throttle stays shut.
TEST(DeltaGlider, HoldingAltPlusOpensItsScramThrottlesThroughItsDirectKeys) {
    SKIP_WITHOUT_SAMPLES();
    std::string scenario = kAtEdwards;
    scenario.replace(scenario.find(":DeltaGlider"), 12, ":DG-S");
    SampleRun run(scenario);
    ASSERT_TRUE(run.Ready());
    VESSEL& dg = run.Iface("GL-01");
    run.Seconds(0.5);
    run.Hold("ADD", 1.0, {"alt"});
    run.Seconds(1.5);
    int open = 0;
    for (DWORD i = 0; i < dg.GetThrusterCount(); ++i) {
        const double level = dg.GetThrusterLevel(dg.GetThrusterHandleByIndex(i));
        if (level > 0.0) {
            ++open;
            EXPECT_NEAR(level, 0.3, 0.3 / 60.0) << "thruster " << i;
        }
    }
    EXPECT_EQ(open, 2);
    EXPECT_EQ(dg.GetThrusterGroupLevel(THGROUP_MAIN), 0.0);
}

TEST(DeltaGlider, ItsSaveLoadsAgainAndSavesTheSameText) {
    SKIP_WITHOUT_SAMPLES();
    std::string saved;
    {
        SampleRun run(kAtEdwards);
        ASSERT_TRUE(run.Ready());
        run.Iface("GL-01").SetThrusterGroupLevel(THGROUP_HOVER, 1.0);
        run.Seconds(5);
        run.Key("G");
        run.Key("K");
        run.Seconds(2);
        saved = run.Saved();
    }
    for (const char* item : {"GEAR", "NOSECONE", "COMPARTMENT_TEMP", "HOVERHOLD"})
        EXPECT_NE(SampleRun::Line(saved, "GL-01", item), "") << item;
    SampleRun again(saved);
    ASSERT_TRUE(again.Ready());
    EXPECT_EQ(again.Saved(), saved);
}

}  // namespace
