// The numeric rules of the helicopter's per-step routine: door and gear travel,
// control animation states, the overspeed brake, the hover maximum, and the
// rotor's spin-up and spin-down.
#include <gtest/gtest.h>

#include "DoorState.h"
#include "FlightRules.h"

namespace {

TEST(DoorTravel, OpensInEightHalfSecondStepsAndSettlesOnTheNinth) {
    DoorState s = Opening;
    double pos = 0.0;
    const double travel = 0.25 * 0.5;  // door speed 0.25 per second, 0.5 s steps
    for (int step = 1; step <= 8; ++step) {
        EXPECT_TRUE(StepDoor(s, pos, travel));
        EXPECT_EQ(s, Opening) << step;
    }
    EXPECT_EQ(pos, 1.0);
    EXPECT_TRUE(StepDoor(s, pos, travel));  // the animation is still set on the last step
    EXPECT_EQ(s, Open);
    EXPECT_FALSE(StepDoor(s, pos, travel));  // at rest: no animation call
}

TEST(DoorTravel, EachStateMovesByItsRule) {
    struct Case {
        int state;
        double pos;
        bool moves;
        int stateAfter;
        double posAfter;
    } cases[] = {
        {Closed, 0.4, false, Closed, 0.4},  // resting states keep any position
        {Open, 0.4, false, Open, 0.4},
        {Closing, 0.05, true, Closing, 0.0},  // clipped at the closed end
        {Closing, 0.0, true, Closed, 0.0},
        {Opening, 0.95, true, Opening, 1.0},  // clipped at the open end
        {7, 0.5, true, 7, 0.6},               // 3 or more moves like Opening
        {7, 1.0, true, Open, 1.0},
        {-1, 0.5, false, -1, 0.5},  // a negative state stays put
    };
    for (const Case& c : cases) {
        DoorState s = static_cast<DoorState>(c.state);
        double pos = c.pos;
        EXPECT_EQ(StepDoor(s, pos, 0.1), c.moves) << c.state << " at " << c.pos;
        EXPECT_EQ(s, c.stateAfter) << c.state << " at " << c.pos;
        EXPECT_NEAR(pos, c.posAfter, 1e-12) << c.state << " at " << c.pos;
    }
}

TEST(DoorTravel, AReversedDoorGoesBackFromWhereItIs) {
    DoorState s = Closing;
    double pos = 0.3;
    s = ToggleDoor(s);
    EXPECT_EQ(s, Opening);
    StepDoor(s, pos, 0.1);
    EXPECT_NEAR(pos, 0.4, 1e-12);
    s = ToggleDoor(s);
    EXPECT_EQ(s, Closing);
    StepDoor(s, pos, 0.1);
    EXPECT_NEAR(pos, 0.3, 1e-12);
    EXPECT_EQ(ToggleDoor(Closed), Opening);
    EXPECT_EQ(ToggleDoor(Open), Closing);
    EXPECT_EQ(ToggleDoor(static_cast<DoorState>(-4)), Closing);
}

TEST(ControlAnimations, StateFromTheTwoGroupLevels) {
    struct Case {
        double one, zero, last, state;
    } cases[] = {
        {1, 1, 0.5, 0},                                      // both full: the "zero" group wins
        {1, 0, 0.5, 1}, {0, 1, 0.5, 0},   {0, 0, 1, 0.5},    // both idle: centred
        {0.4, 0, 1, 1},                                      // a partial level keeps the last state
        {0, 0.4, 0, 0}, {0.4, 0.4, 1, 1}, {0.999, 0, 0, 0},  // only exactly 1 counts as full
    };
    for (const Case& c : cases)
        EXPECT_EQ(ControlState(c.one, c.zero, c.last), c.state) << c.one << " " << c.zero;
}

TEST(OverspeedBrake, ActsAgainstForwardAirspeedAboveSeventyTwo) {
    struct Case {
        bool ground;
        double airspeed, vz, force;
    } cases[] = {
        {false, 72.0, 50.0, 0},  // exactly 72 m/s: no brake
        {false, 72.001, 50.0, -850000}, {false, 90.0, -10.0, 850000},
        {false, 90.0, 0.0, 0},  // no forward component: no brake
        {true, 90.0, 50.0, 0},  // on the ground: no brake
    };
    for (const Case& c : cases)
        EXPECT_EQ(OverspeedBrakeForce(c.ground, c.airspeed, c.vz), c.force) << c.airspeed;
}

TEST(HoverThrust, MaximumFollowsTheAirDensity) {
    EXPECT_NEAR(HoverMaximum(1.225), 669375, 1e-6);
    EXPECT_NEAR(HoverMaximum(0.7), 0, 1e-6);
    EXPECT_NEAR(HoverMaximum(0.5), -255000, 1e-6);
    EXPECT_NEAR(HoverMaximum(0.0), -892500, 1e-6);  // no lower bound
}

// Steps a rotor; returns the 1-based step on which the disc first showed, or 0.
struct RotorRun {
    RotorState r{0, 0, 0, 0};
    int steps = 0;
    int firstDisc = 0;
    int firstBlades = 0;
    void Run(int n, int engineStopped, double dt) {
        for (int i = 0; i < n; ++i) {
            ++steps;
            RotorView v = StepRotor(r, engineStopped, dt);
            if (v.showDisc && !firstDisc) firstDisc = steps;
            if (v.showBlades && !firstBlades) firstBlades = steps;
        }
    }
};

TEST(Rotor, DiscAfterTwoHundredRunningStepsAndSixSecondsOfSpinUp) {
    const double dt = 0.25;  // exact in binary, so the 6 s fall on a step
    RotorRun run;
    run.Run(200, 0, dt);
    EXPECT_EQ(run.r.speed, 0.0);    // the start delay: nothing turns yet
    EXPECT_EQ(run.r.spinTime, dt);  // spin-up counts from the 200th step
    run.Run(1, 0, dt);
    EXPECT_NEAR(run.r.speed, 0.02, 1e-12);  // accelerates by 0.02 per step
    run.Run(40, 0, dt);
    // 200 steps, then 6 s of spin-up (24 steps of 0.25 s): the disc on step 224.
    EXPECT_EQ(run.firstDisc, 224);
    EXPECT_EQ(run.r.spinTime, 6.1);
    EXPECT_EQ(run.r.speed, 0.9);
    EXPECT_EQ(run.firstBlades, 0);

    // A stop shows the blades at once; the rotor then runs down to rest.
    const int stopStep = run.steps + 1;
    run.Run(1, 1, dt);
    EXPECT_EQ(run.firstBlades, stopStep);
    EXPECT_NEAR(run.r.speed, 0.88, 1e-12);
    run.Run(100, 1, dt);
    EXPECT_EQ(run.r.speed, 0.0);
    EXPECT_EQ(run.r.spinTime, 0.0);

    // A restart skips the start delay: spin-up resumes on the first step.
    run.firstDisc = 0;
    const int restart = run.steps + 1;
    run.Run(1, 0, dt);
    EXPECT_EQ(run.r.spinTime, dt);
    run.Run(30, 0, dt);
    EXPECT_EQ(run.firstDisc, restart + 24);
}

TEST(Rotor, PhaseRestartsAtZeroAndOtherEngineValuesHold) {
    RotorState r{6.1, 30, 0.9, 0.95};
    StepRotor(r, 0, 0.1);  // 0.95 + 0.09 passes 1: back to 0, not 0.04
    EXPECT_EQ(r.phase, 0.0);
    RotorState held{3.0, 30, 0.5, 0.2};
    RotorView v = StepRotor(held, 2, 0.1);  // neither stopped nor running
    EXPECT_EQ(held.speed, 0.5);
    EXPECT_EQ(held.spinTime, 3.0);
    EXPECT_EQ(held.startTimer, 30);
    EXPECT_FALSE(v.showBlades || v.showDisc);
}

}  // namespace
