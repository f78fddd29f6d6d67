// The simulator's space telescope: Ctrl+1, 2 and 3 deploy its antenna, open
// its hatch and unfold its arrays, each moving at its own speed to its end.
#include <gtest/gtest.h>

#include "SampleRun.h"

namespace {

const char* kInOrbit = R"(BEGIN_ENVIRONMENT
  System Sol
  Date MJD 51982.74
END_ENVIRONMENT
BEGIN_FOCUS
  Ship HST
END_FOCUS
BEGIN_SHIPS
HST:HST
  STATUS Orbiting Earth
  RPOS 6971000.000 0.000 0.000
  RVEL 0.0000 0.0000 7561.9000
  AROT 0.000 0.000 0.000
  ANT 0 0.0000
  HATCH 0 0.0000
  FOLD 0 0.0000
END
END_SHIPS
)";

TEST(HST, DeploysItsAntennaHatchAndArraysOnCtrlOneTwoThree) {
    SKIP_WITHOUT_SAMPLES();
    SampleRun run(kInOrbit);
    ASSERT_TRUE(run.Ready());
    EXPECT_TRUE(run.Vessel("HST").absentModule.empty());
    run.Key("1", {"ctrl"});
    run.Key("2", {"ctrl"});
    run.Key("3", {"ctrl"});
    run.Seconds(10);
    // Opening (3) at 0.025, 0.022 and 0.02 of the travel a second.
    const std::string saved = run.Saved();
    EXPECT_EQ(SampleRun::Line(saved, "HST", "ANT"), "3 0.2500");
    EXPECT_EQ(SampleRun::Line(saved, "HST", "HATCH"), "3 0.2200");
    EXPECT_EQ(SampleRun::Line(saved, "HST", "FOLD"), "3 0.2000");
    run.Seconds(50);
    const std::string open = run.Saved();
    EXPECT_EQ(SampleRun::Line(open, "HST", "ANT"), "1 1.0000");  // open
    EXPECT_EQ(SampleRun::Line(open, "HST", "HATCH"), "1 1.0000");
    EXPECT_EQ(SampleRun::Line(open, "HST", "FOLD"), "1 1.0000");
    // The hatch's animation stands at its end, 113 degrees open.
    VESSEL& hst = run.Iface("HST");
    EXPECT_DOUBLE_EQ(hst.GetAnimation(1), 1.0);
    SampleRun again(open);
    ASSERT_TRUE(again.Ready());
    EXPECT_EQ(again.Saved(), open);
}

// Without Ctrl the keys are the host's: the telescope stays folded.
TEST(HST, TheDigitsWithoutCtrlLeaveItFolded) {
    SKIP_WITHOUT_SAMPLES();
    SampleRun run(kInOrbit);
    ASSERT_TRUE(run.Ready());
    run.Key("1");
    run.Seconds(5);
    EXPECT_EQ(SampleRun::Line(run.Saved(), "HST", "ANT"), "0 0.0000");
}

}  // namespace
