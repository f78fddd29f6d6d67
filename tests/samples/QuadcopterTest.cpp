// The simulator's quadcopter flies on its own rotor control: its main
// throttle asks for a climb rate, half throttle for none.
#include <gtest/gtest.h>

#include <cmath>

#include "SampleRun.h"

namespace {

const char* kAtKsc = R"(BEGIN_ENVIRONMENT
  System Sol
  Date MJD 60597.76
END_ENVIRONMENT
BEGIN_FOCUS
  Ship QC
END_FOCUS
BEGIN_SHIPS
QC:Quadcopter
  STATUS Landed Earth
  POS -80.6451872 28.5818434
  HEADING 304.28
  PRPLEVEL 0:1.000000
END
END_SHIPS
)";

TEST(Quadcopter, ClimbsOnItsThrottleAndHoldsItsAltitudeAtHalfThrottle) {
    SKIP_WITHOUT_SAMPLES();
    SampleRun run(kAtKsc);
    ASSERT_TRUE(run.Ready());
    VESSEL& qc = run.Iface("QC");
    EXPECT_TRUE(run.Vessel("QC").absentModule.empty());
    run.Seconds(1);
    const double ground = qc.GetAltitude();
    // 0.8: a climb of 3 m/s asked for.
    qc.SetThrusterGroupLevel(THGROUP_MAIN, 0.8);
    run.Seconds(10);
    EXPECT_FALSE(qc.GroundContact());
    const double climbed = qc.GetAltitude() - ground;
    EXPECT_GT(climbed, 15.0);
    EXPECT_LT(climbed, 35.0);
    VECTOR3 v;
    qc.GetHorizonAirspeedVector(v);
    EXPECT_NEAR(v.y, 3.0, 0.5);
    // Half throttle: no climb; the altitude holds.
    qc.SetThrusterGroupLevel(THGROUP_MAIN, 0.5);
    run.Seconds(5);
    const double held = qc.GetAltitude();
    run.Seconds(10);
    EXPECT_NEAR(qc.GetAltitude(), held, 0.5);
    qc.GetHorizonAirspeedVector(v);
    EXPECT_NEAR(v.y, 0.0, 0.1);
    EXPECT_FALSE(qc.GroundContact());
}

}  // namespace
