// The CargoFlight scenario does what its description says: the carrier flies
// north at 30 m/s, level, 300 m above the sea at (0, 0), its hover engine
// holding its weight; the host's keys fly it (hold altitude among them), and
// Shift+C drops the barrel.
#include <gtest/gtest.h>

#include <cmath>

#include "support/PreparedRun.h"

namespace {

constexpr double kDeg = 180.0 / 3.14159265358979323846;

class CargoFlightRun : public PreparedRun {
  public:
    CargoFlightRun() {
        simhost::RunOptions o;
        o.scenario = "CargoFlight";
        Prepare(o);
    }
    VESSEL& Carrier() { return *World().FindByName("Carrier1")->Interface(); }
    void Seconds(double s) {
        for (int i = 0; i < static_cast<int>(std::lround(s * 60)); ++i) runner_->StepOnce();
    }
    host::ui::Keyboard& Keyboard() { return runner_->Keyboard(); }
    void Key(const char* key, std::vector<std::string> mods = {}) {
        std::string error;
        EXPECT_TRUE(runner_->PressKey(key, mods, error)) << error;
    }
};

TEST(CargoFlight, TheCarrierFliesNorthLevelAt300MetresAndTheKeysFlyIt) {
    CargoFlightRun run;
    ASSERT_TRUE(run.Ready());
    VESSEL& c = run.Carrier();
    struct Check {
        double at_s;
        double altTolerance_m;
    };
    for (const Check& k : {Check{0, 0.01}, Check{10, 0.5}, Check{20, 2.0}}) {
        run.Seconds(k.at_s - run.World().SimTime());
        SCOPED_TRACE(k.at_s);
        EXPECT_NEAR(c.GetAltitude(), 300.0, k.altTolerance_m);
        double heading = 0;
        oapiGetHeading(c.GetHandle(), &heading);
        EXPECT_NEAR(std::remainder(heading * kDeg, 360.0), 0.0, 0.5);
        EXPECT_NEAR(c.GetPitch() * kDeg, 0.0, 0.5);
        EXPECT_NEAR(c.GetBank() * kDeg, 0.0, 0.5);
        VECTOR3 v;
        c.GetHorizonAirspeedVector(v);  // east, up, north
        EXPECT_NEAR(v.z, 30.0, 0.1);
        EXPECT_NEAR(v.x, 0.0, 0.1);
        EXPECT_FALSE(c.GroundContact());
    }
    // Its fuel burns, so hold altitude keeps it where it is; the barrel drops.
    run.Key("A");
    const double held = c.GetAltitude();
    run.Key("C", {"shift"});
    EXPECT_NE(run.World().FindByName("CARG01"), nullptr);
    run.Seconds(60);
    EXPECT_NEAR(c.GetAltitude(), held, 0.5);
    // The main engine speeds it up along its track.
    run.Key("ADD", {"ctrl"});
    run.Keyboard().Hold(OAPI_KEY_ADD, std::vector<DWORD>{OAPI_KEY_LCONTROL});
    run.Seconds(5);
    run.Keyboard().Release(OAPI_KEY_ADD);
    run.Seconds(5);
    VECTOR3 v;
    c.GetHorizonAirspeedVector(v);
    EXPECT_GT(v.z, 35.0);
}

}  // namespace
