// The thirteen animations of every helicopter, and the process-wide transform
// records they share.
#include <gtest/gtest.h>

#include "Animations.h"
#include "HeliFixture.h"

namespace {

TEST_F(HeliTest, EachVesselHasItsOwnAnimationsOverSharedRecords) {
    VEXA550& a = Make("H1");
    const int builtAfterFirst = AnimationRecordsBuilt();
    VEXA550& b = Make("H2");
    EXPECT_EQ(builtAfterFirst, kAnimationComponentCount);
    EXPECT_EQ(AnimationRecordsBuilt(), kAnimationComponentCount);  // not built again

    const UINT VEXA550::*ids[] = {
        &VEXA550::animGear,  &VEXA550::animDoor1,      &VEXA550::animDoor2,  &VEXA550::animDoor3,
        &VEXA550::animDoor4, &VEXA550::animPitchA,     &VEXA550::animPitchB, &VEXA550::animBankA,
        &VEXA550::animBankB, &VEXA550::animHoverLever, &VEXA550::animYawA,   &VEXA550::animYawB,
        &VEXA550::animRotor};
    const size_t components[] = {4, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 6};
    const double initial[] = {0, 0, 0, 0, 0, 0.5, 0, 0.5, 0.5, 0, 0.5, 0.5, 0};
    for (VEXA550* h : {&a, &b}) {
        host::Vessel& rec = Record(*h);
        ASSERT_EQ(rec.animations.size(), 13u);
        int k = 0;
        for (int i = 0; i < kAnimationCount; ++i) {
            const UINT id = h->*ids[i];
            ASSERT_LT(id, rec.animations.size());
            const host::Animation& anim = *rec.animations[id];
            EXPECT_EQ(anim.defaultState, initial[i]) << i;
            ASSERT_EQ(anim.components.size(), components[i]) << i;
            for (const auto& c : anim.components) {
                EXPECT_EQ(c->transform, AnimationTransformRecord(k)) << "component " << k;
                EXPECT_EQ(c->parent, nullptr);
                ++k;
            }
        }
    }
    // Two separate host records, each with its own thirteen ids.
    EXPECT_NE(&Record(a), &Record(b));
}

const MGROUP_ROTATE& Rotation(int k) {
    const MGROUP_TRANSFORM* t = AnimationTransformRecord(k);
    EXPECT_EQ(t->Type(), MGROUP_TRANSFORM::ROTATE) << k;
    return static_cast<const MGROUP_ROTATE&>(*t);
}

TEST_F(HeliTest, TransformRecordsHoldTheirGeometry) {
    Make("H1");
    // Angles are stored single-precision from degrees x 0.017453292519943295.
    EXPECT_EQ(Rotation(0).angle, static_cast<float>(-110 * 0.017453292519943295));
    EXPECT_EQ(Rotation(31).angle, -6.2831855f);
    EXPECT_EQ(Rotation(26).angle, -6.2831855f);

    const MGROUP_TRANSFORM* leg = AnimationTransformRecord(1);
    ASSERT_EQ(leg->Type(), MGROUP_TRANSFORM::TRANSLATE);
    EXPECT_EQ(static_cast<const MGROUP_TRANSLATE*>(leg)->shift.y, 0.6);
    ASSERT_EQ(leg->ngrp, 2u);
    EXPECT_EQ(leg->grp[0], 18u);
    EXPECT_EQ(leg->grp[1], 26u);

    // Door 3 uses one group list for both meshes; the other doors have their own.
    EXPECT_EQ(Rotation(8).grp, Rotation(9).grp);
    EXPECT_EQ(Rotation(9).mesh, 1u);
    EXPECT_NE(Rotation(10).grp, Rotation(11).grp);
    // Door 4 turns about (0, 1, 0.2), the other doors about (0, 1, -0.2); unnormalised.
    EXPECT_EQ(Rotation(10).axis.z, 0.2);
    EXPECT_EQ(Rotation(4).axis.z, -0.2);
    EXPECT_EQ(Rotation(2).axis.x, -0.01);

    // The rotor turns in the exterior, blade and disc meshes.
    const UINT rotorMeshes[] = {2, 0, 0, 2, 3, 3};
    for (int k = 26; k < 32; ++k) EXPECT_EQ(Rotation(k).mesh, rotorMeshes[k - 26]) << k;
}

}  // namespace
