// The per-step routine wired to the vessel: each door and the gear drive their
// own animation, each control pair follows its own thruster groups, and a
// stopped engine holds the hover thruster at 0.
#include <gtest/gtest.h>

#include "HeliFixture.h"

namespace {

TEST_F(HeliTest, EachDoorAndTheGearMoveTheirOwnAnimation) {
    VEXA550& h = MakeSetUp("H1");
    struct Door {
        DoorState VEXA550::*state;
        double VEXA550::*pos;
        UINT VEXA550::*anim;
    } doors[] = {
        {&VEXA550::door1State, &VEXA550::door1Pos, &VEXA550::animDoor1},
        {&VEXA550::door2State, &VEXA550::door2Pos, &VEXA550::animDoor2},
        {&VEXA550::door3State, &VEXA550::door3Pos, &VEXA550::animDoor3},
        {&VEXA550::door4State, &VEXA550::door4Pos, &VEXA550::animDoor4},
        {&VEXA550::gearState, &VEXA550::gearPos, &VEXA550::animGear},
    };
    for (const Door& d : doors) {
        h.*d.state = Opening;
        for (int step = 1; step <= 9; ++step) {
            h.clbkPostStep(0, 0.5, 0);  // 0.125 of travel a step
            const bool others = [&] {
                for (const Door& o : doors)
                    if (&o != &d && h.GetAnimation(h.*o.anim) != (h.*o.state == Open ? 1.0 : 0.0))
                        return false;
                return true;
            }();
            EXPECT_TRUE(others) << "step " << step;
            EXPECT_EQ(h.GetAnimation(h.*d.anim), h.*d.pos);
        }
        EXPECT_EQ(h.*d.pos, 1.0);
        EXPECT_EQ(h.*d.state, Open);
    }
}

TEST_F(HeliTest, ControlAnimationsFollowTheirOwnGroups) {
    VEXA550& h = MakeSetUp("H1");
    struct Pair {
        THGROUP_TYPE one, zero;
        UINT VEXA550::*a;
        UINT VEXA550::*b;
    } pairs[] = {
        {THGROUP_ATT_PITCHUP, THGROUP_ATT_PITCHDOWN, &VEXA550::animPitchA, &VEXA550::animPitchB},
        {THGROUP_ATT_BANKRIGHT, THGROUP_ATT_BANKLEFT, &VEXA550::animBankA, &VEXA550::animBankB},
        {THGROUP_ATT_YAWRIGHT, THGROUP_ATT_YAWLEFT, &VEXA550::animYawA, &VEXA550::animYawB},
    };
    for (const Pair& p : pairs) {
        h.SetThrusterGroupLevel(p.one, 1.0);
        h.clbkPostStep(0, 0.1, 0);
        for (const Pair& q : pairs) {
            const double want = &q == &p ? 1.0 : 0.5;
            EXPECT_EQ(h.GetAnimation(h.*q.a), want);
            EXPECT_EQ(h.GetAnimation(h.*q.b), want);
        }
        h.SetThrusterGroupLevel(p.zero, 1.0);  // both full: 0
        h.clbkPostStep(0, 0.1, 0);
        EXPECT_EQ(h.GetAnimation(h.*p.a), 0.0);
        h.SetThrusterGroupLevel(p.one, 0.0);
        h.SetThrusterGroupLevel(p.zero, 0.4);  // partial: the last state stays
        h.clbkPostStep(0, 0.1, 0);
        EXPECT_EQ(h.GetAnimation(h.*p.b), 0.0);
        h.SetThrusterGroupLevel(p.zero, 0.0);
        h.clbkPostStep(0, 0.1, 0);
        EXPECT_EQ(h.GetAnimation(h.*p.a), 0.5);
    }
    EXPECT_EQ(h.pitchControl, 0.5);
}

TEST_F(HeliTest, AStoppedEngineHoldsTheHoverAtZeroAndTheLeverFollowsIt) {
    VEXA550& h = MakeSetUp("H1");
    h.SetThrusterGroupLevel(THGROUP_HOVER, 0.8);
    h.clbkPostStep(0, 0.1, 0);
    EXPECT_EQ(h.GetThrusterGroupLevel(THGROUP_HOVER), 0.0);
    // The lever is set from the level before the stopped engine zeroes it, so it
    // shows the request for this one step.
    EXPECT_DOUBLE_EQ(h.GetAnimation(h.animHoverLever), 0.8);
    h.clbkPostStep(0, 0.1, 0);
    EXPECT_EQ(h.GetAnimation(h.animHoverLever), 0.0);
    h.engineStopped = 0;
    h.SetThrusterGroupLevel(THGROUP_HOVER, 0.8);
    h.clbkPostStep(0, 0.1, 0);
    EXPECT_DOUBLE_EQ(h.GetThrusterLevel(h.thHover), 0.8);
    EXPECT_DOUBLE_EQ(h.GetAnimation(h.animHoverLever), 0.8);
    // The maximum follows the density wherever the vessel is, running or not.
    EXPECT_DOUBLE_EQ(h.GetThrusterMax0(h.thHover), (h.GetAtmDensity() - 0.7) * 1.5 * 850000);
}

}  // namespace
