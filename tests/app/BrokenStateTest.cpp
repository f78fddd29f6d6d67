// A vessel state that can no longer mean anything (not finite, or beyond what a
// scenario holds) stops the run with the vessel, the time and the value,
// instead of being saved as nan or as numbers no reader takes back.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "core/StateBounds.h"
#include "core/Vessel.h"
#include "support/PreparedRun.h"
#include "support/RunSimhost.h"

namespace {

// Euler's equations of a turning helicopter cannot be held at 10 s steps: its
// spin grows past any bound within a step.
TEST(BrokenState, ASpinThatTheStepCannotHoldStopsTheRunAndNothingIsSaved) {
    SimhostRun run;
    run.Write("spin.scn",
              "BEGIN_SHIPS\nVEXA-1:VEXA550\n  STATUS Orbiting Earth\n  RPOS 6771000 0 0\n"
              "  RVEL 0 0 7672.5\n  VROT 100000 20000 50000\nEND\nEND_SHIPS\n");
    EXPECT_EQ(run.Run("run spin.scn --dt 10 --until 100 --quiet --events ev.jsonl --save out.scn"),
              3);
    EXPECT_NE(run.err.find("simhost: VEXA-1: angular velocity ("), std::string::npos) << run.err;
    EXPECT_NE(run.err.find(") deg/s is beyond what a scenario holds (1e+06 deg/s) at t = "
                           "10.000000 s (with steps of 10 s: a shorter --dt may hold it)"),
              std::string::npos)
        << run.err;
    EXPECT_FALSE(std::filesystem::exists(run.Path("out.scn")));
    const std::string log = run.Read("ev.jsonl");
    EXPECT_NE(log.find("{\"t\":10,\"type\":\"state-fault\",\"message\":\"VEXA-1: angular velocity"),
              std::string::npos)
        << log;
    EXPECT_EQ(log.find("\"type\":\"end\""), std::string::npos);
}

// Every part of the state is looked at, landed or not.
TEST(BrokenState, AStateThatIsNoLongerFiniteIsNamedWithItsVessel) {
    struct Case {
        bool landed;
        void (*spoil)(host::FlightState& s);
        const char* fault;
    } cases[] = {
        {false, [](host::FlightState& s) { s.vel_mps.y = NAN; },
         "VEXA-1: velocity (0, nan, 0) m/s is not finite"},
        {false, [](host::FlightState& s) { s.vel_mps.z = 4e8; },
         "VEXA-1: velocity (0, 0, 400000000) m/s is beyond what a scenario holds (2.99792e+08 "
         "m/s)"},
        {false, [](host::FlightState& s) { s.R.m22 = INFINITY; },
         "VEXA-1: attitude matrix is not finite"},
        {false, [](host::FlightState& s) { s.pos_m.x = -2e15; },
         "is beyond what a scenario holds (1e+15 m)"},
        {true, [](host::FlightState& s) { s.hdg_rad = NAN; },
         "VEXA-1: landed place (0, 0 deg, heading nan deg) is not finite"},
    };
    for (const auto& c : cases) {
        PreparedRun run;
        simhost::RunOptions o;
        o.scenario = "FlightPad";
        run.Prepare(o);
        ASSERT_TRUE(run.Ready());
        host::Vessel* v = run.World().FindByName("VEXA-1");
        ASSERT_NE(v, nullptr);
        std::string fault;
        EXPECT_FALSE(host::FindStateFault(run.World(), fault)) << fault;
        v->state = host::FlightState{};
        v->state.landed = c.landed;
        c.spoil(v->state);
        EXPECT_TRUE(host::FindStateFault(run.World(), fault));
        EXPECT_NE(fault.find(c.fault), std::string::npos) << fault;
    }
}

}  // namespace
