// The navigation modes as a module calls them (ActivateNavmode and the rest) on
// the helicopter in flight: hold altitude keeps the altitude it started at,
// kill rotation stops the turn and ends by itself, level horizon brings pitch
// and bank back to zero and leaves the yaw alone; what is not flown is refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "physics/VectorMath.h"
#include "support/PreparedRun.h"

namespace {

constexpr double kDeg = 180.0 / 3.14159265358979323846;
constexpr int kStepsPerSecond = 60;

class NavmodeRun : public PreparedRun {
  public:
    explicit NavmodeRun(const char* scenario) {
        simhost::RunOptions o;
        o.scenario = scenario;
        Prepare(o);
    }
    VESSEL& Focus() { return *World().Focus()->Interface(); }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) runner_->StepOnce();
    }
    double VerticalSpeed() {
        VECTOR3 v;
        Focus().GetHorizonAirspeedVector(v);
        return v.y;
    }
    // Engine on, then the hover above the weight until the helicopter climbs
    // through the given height over the pad, still climbing.
    void LiftOffTo(double above_m) {
        std::string error;
        ASSERT_TRUE(runner_->PressKey("K", {}, error)) << error;
        const double pad = Focus().GetAltitude();
        Focus().SetThrusterGroupLevel(THGROUP_HOVER, 0.64);
        for (int i = 0; i < 60 * kStepsPerSecond && Focus().GetAltitude() < pad + above_m; ++i)
            Steps(1);
        ASSERT_GT(Focus().GetAltitude(), pad + above_m);
        ASSERT_FALSE(Focus().GroundContact());
    }
};

TEST(Navmodes, HoldAltitudeKeepsTheAltitudeItStartedAtAndMovesToANewTarget) {
    NavmodeRun run("FlightPad");
    ASSERT_TRUE(run.Ready());
    run.LiftOffTo(4.0);
    VESSEL& h = run.Focus();
    const double climbing = run.VerticalSpeed();
    EXPECT_GT(climbing, 1.5);  // started on the way up: the mode must stop the climb

    ASSERT_TRUE(h.ActivateNavmode(NAVMODE_HOLDALT));
    EXPECT_FALSE(h.ActivateNavmode(NAVMODE_HOLDALT));  // running already
    double target = 0;
    bool aboveGround = true;
    ASSERT_TRUE(h.GetHoverHoldAltitude(target, aboveGround));
    EXPECT_FALSE(aboveGround);  // started by ActivateNavmode: the mean radius
    double worst = 0, lastWorst = 0;
    for (int i = 0; i < 40 * kStepsPerSecond; ++i) {
        run.Steps(1);
        const double off = std::fabs(h.GetAltitude() - target);
        worst = std::max(worst, off);
        if (i >= 30 * kStepsPerSecond) lastWorst = std::max(lastWorst, off);
    }
    EXPECT_LT(worst, 1.0) << "climbing at " << climbing << " m/s when it started";
    EXPECT_LT(lastWorst, 0.05);
    EXPECT_LT(std::fabs(run.VerticalSpeed()), 0.05);

    h.SetHoverHoldAltitude(target + 10.0, true);
    run.Steps(25 * kStepsPerSecond);
    EXPECT_NEAR(h.GetAltitude(), target + 10.0, 0.2);
    ASSERT_TRUE(h.GetHoverHoldAltitude(target, aboveGround));
    EXPECT_TRUE(aboveGround);

    // Off, the hover stays near the weight: the helicopter sinks slowly, it does not drop.
    ASSERT_TRUE(h.DeactivateNavmode(NAVMODE_HOLDALT));
    EXPECT_FALSE(h.GetHoverHoldAltitude(target, aboveGround));
    EXPECT_GT(h.GetThrusterGroupLevel(THGROUP_HOVER), 0.4);
    run.Steps(kStepsPerSecond);
    EXPECT_GT(run.VerticalSpeed(), -1.0);

    const std::string log = run.Log();
    EXPECT_NE(log.find("\"type\":\"navmode\",\"vessel\":\"VEXA-1\",\"mode\":\"hold altitude\","
                       "\"active\":true,\"alt\":"),
              std::string::npos)
        << log;
    EXPECT_NE(log.find("\"mode\":\"hold altitude\",\"active\":false"), std::string::npos);
}

TEST(Navmodes, KillRotationStopsTheTurnThenEndsByItself) {
    NavmodeRun run("FlightPad");
    ASSERT_TRUE(run.Ready());
    run.LiftOffTo(3.0);
    VESSEL& h = run.Focus();
    ASSERT_TRUE(h.ActivateNavmode(NAVMODE_HOLDALT));
    h.SetAngularVel(_V(0.04, 0.3, -0.05));
    ASSERT_TRUE(h.ActivateNavmode(NAVMODE_KILLROT));
    int steps = 0;
    while (h.GetNavmodeState(NAVMODE_KILLROT) && steps < 30 * kStepsPerSecond) {
        run.Steps(1);
        ++steps;
    }
    EXPECT_FALSE(h.GetNavmodeState(NAVMODE_KILLROT)) << "still turning after 30 s";
    VECTOR3 w;
    h.GetAngularVel(w);
    EXPECT_LT(std::max({std::fabs(w.x), std::fabs(w.y), std::fabs(w.z)}), 1e-3);
    for (THGROUP_TYPE g : {THGROUP_ATT_PITCHUP, THGROUP_ATT_PITCHDOWN, THGROUP_ATT_YAWLEFT,
                           THGROUP_ATT_YAWRIGHT, THGROUP_ATT_BANKLEFT, THGROUP_ATT_BANKRIGHT})
        EXPECT_EQ(h.GetThrusterGroupLevel(g), 0.0) << "group " << g << " still firing";
    EXPECT_TRUE(h.GetNavmodeState(NAVMODE_HOLDALT));  // it flies beside the attitude modes
    EXPECT_NE(run.Log().find("\"mode\":\"kill rotation\",\"active\":false"), std::string::npos);
}

TEST(Navmodes, LevelHorizonLevelsPitchAndBankAndLeavesTheYaw) {
    NavmodeRun run("FlightPad");
    ASSERT_TRUE(run.Ready());
    run.LiftOffTo(3.0);
    VESSEL& h = run.Focus();
    ASSERT_TRUE(h.ActivateNavmode(NAVMODE_HOLDALT));
    // Nose up and a bank: turned about the vessel's own x and z axes.
    const double p = 8.0 / kDeg, b = -12.0 / kDeg;
    MATRIX3 R;
    h.GetRotationMatrix(R);
    const MATRIX3 pitch = _M(1, 0, 0, 0, std::cos(p), -std::sin(p), 0, std::sin(p), std::cos(p));
    const MATRIX3 bank = _M(std::cos(b), -std::sin(b), 0, std::sin(b), std::cos(b), 0, 0, 0, 1);
    h.SetRotationMatrix(host::physics::Mul(host::physics::Mul(R, pitch), bank));
    ASSERT_GT(std::fabs(h.GetPitch() * kDeg), 5.0);
    ASSERT_GT(std::fabs(h.GetBank() * kDeg), 8.0);
    h.SetAngularVel(_V(0, 0.02, 0));  // a slow yaw the mode must not stop

    ASSERT_TRUE(h.ActivateNavmode(NAVMODE_HLEVEL));
    bool yawFired = false;
    for (int i = 0; i < 40 * kStepsPerSecond; ++i) {
        run.Steps(1);
        yawFired = yawFired || h.GetThrusterGroupLevel(THGROUP_ATT_YAWLEFT) > 0 ||
                   h.GetThrusterGroupLevel(THGROUP_ATT_YAWRIGHT) > 0;
    }
    EXPECT_NEAR(h.GetPitch() * kDeg, 0.0, 0.3);
    EXPECT_NEAR(h.GetBank() * kDeg, 0.0, 0.3);
    EXPECT_FALSE(yawFired);
    EXPECT_TRUE(h.GetNavmodeState(NAVMODE_HLEVEL));  // it stays on until switched off

    // The two attitude modes do not fly together: kill rotation ends level horizon.
    ASSERT_TRUE(h.ActivateNavmode(NAVMODE_KILLROT));
    EXPECT_FALSE(h.GetNavmodeState(NAVMODE_HLEVEL));
}

TEST(Navmodes, WhatIsNotFlownHereOrNotRunningIsRefused) {
    NavmodeRun run("Mission3Reload");  // a helicopter and a barrel, which has no thrusters
    ASSERT_TRUE(run.Ready());
    VESSEL& h = run.Focus();
    for (int mode :
         {0, NAVMODE_PROGRADE, NAVMODE_RETROGRADE, NAVMODE_NORMAL, NAVMODE_ANTINORMAL, 8})
        EXPECT_FALSE(h.ActivateNavmode(mode)) << "mode " << mode;
    EXPECT_FALSE(h.DeactivateNavmode(NAVMODE_HLEVEL));
    EXPECT_TRUE(h.ToggleNavmode(NAVMODE_HLEVEL));
    EXPECT_TRUE(h.GetNavmodeState(NAVMODE_HLEVEL));
    EXPECT_TRUE(h.ToggleNavmode(NAVMODE_HLEVEL));
    EXPECT_FALSE(h.GetNavmodeState(NAVMODE_HLEVEL));

    host::Vessel* barrel = run.World().FindByName("CARG01");
    ASSERT_NE(barrel, nullptr);
    for (int mode : {NAVMODE_KILLROT, NAVMODE_HLEVEL, NAVMODE_HOLDALT})
        EXPECT_FALSE(barrel->Interface()->ActivateNavmode(mode)) << "mode " << mode;
}

}  // namespace
