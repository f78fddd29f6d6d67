// What the class set-up hands to the host: thrusters and groups, meshes and
// their visibility, moment scales by flight model, mass, propellant, beacons.
#include <gtest/gtest.h>

#include "HeliFixture.h"
#include "api/VesselRecord.h"

namespace {

TEST_F(HeliTest, SetUpMakesTwentyFiveThrustersInThirteenGroups) {
    VEXA550& h = MakeSetUp("H1");
    EXPECT_EQ(h.GetThrusterCount(), 25u);
    EXPECT_EQ(host::RecordOf(h).propulsion.groups.size(), 13u);
    EXPECT_EQ(h.GetGroupThrusterCount(THGROUP_HOVER), 1u);
    EXPECT_EQ(h.GetThrusterGroupHandle(THGROUP_HOVER), h.thgHover);
    for (int g = THGROUP_ATT_PITCHUP; g <= THGROUP_ATT_BACK; ++g)
        EXPECT_EQ(h.GetGroupThrusterCount(static_cast<THGROUP_TYPE>(g)), 2u) << g;
    EXPECT_EQ(h.GetGroupThrusterCount(THGROUP_MAIN), 0u);
    EXPECT_EQ(h.GetThrusterMax0(h.thHover), 850000.0);
    // The last pair made is right/left: its handles are the ones left behind.
    EXPECT_EQ(h.thAttLin[3], h.GetThrusterHandleByIndex(24));
    EXPECT_EQ(h.GetPropellantCount(), 1u);
    EXPECT_EQ(h.GetPropellantMaxMass(h.GetPropellantHandleByIndex(0)), 33000.0);
    EXPECT_EQ(h.GetPropellantMass(h.GetPropellantHandleByIndex(0)), 33000.0);
    EXPECT_EQ(h.GetEmptyMass(), 6400.0);
}

TEST_F(HeliTest, FourMeshesWithTheDiscHidden) {
    VEXA550& h = MakeSetUp("H1");
    EXPECT_EQ(h.GetMeshCount(), 4u);
    EXPECT_EQ(h.meshExterior, 0u);
    EXPECT_EQ(h.meshVC, 1u);
    EXPECT_EQ(h.meshBlades, 2u);
    EXPECT_EQ(h.meshDisc, 3u);
    const WORD modes[] = {MESHVIS_ALWAYS, MESHVIS_VC, MESHVIS_ALWAYS, MESHVIS_NEVER};
    for (UINT i = 0; i < 4; ++i) EXPECT_EQ(h.GetMeshVisibilityMode(i), modes[i]) << i;
}

TEST_F(HeliTest, MomentScalesOnlyWithTheRealisticFlightModel) {
    VEXA550& bare = Make("Bare");  // the host's defaults, before any set-up
    VEXA550& easy = MakeSetUp("Easy", 0);
    VEXA550& real = MakeSetUp("Real", 1);
    EXPECT_EQ(easy.GetPitchMomentScale(), bare.GetPitchMomentScale());
    EXPECT_EQ(easy.GetBankMomentScale(), bare.GetBankMomentScale());
    EXPECT_NE(bare.GetPitchMomentScale(), 0.0001);
    EXPECT_EQ(real.GetPitchMomentScale(), 0.0001);
    EXPECT_EQ(real.GetBankMomentScale(), 0.0001);
}

TEST_F(HeliTest, EachVesselKeepsItsOwnBeaconsOverSharedRows) {
    VEXA550& a = MakeSetUp("H1");
    VEXA550& b = MakeSetUp("H2");
    for (DWORD i = 0; i < 5; ++i) {
        EXPECT_EQ(a.GetBeacon(i), &a.beacons[i]);
        EXPECT_EQ(b.GetBeacon(i), &b.beacons[i]);
        EXPECT_EQ(a.beacons[i].pos, b.beacons[i].pos);
        EXPECT_EQ(a.beacons[i].shape, BEACONSHAPE_STAR);
        EXPECT_TRUE(a.beacons[i].active);
    }
    EXPECT_EQ(a.GetBeacon(5), nullptr);
    // Beacons 1 and 2 burn steadily, 3 to 5 flash.
    EXPECT_EQ(a.beacons[0].period, 0.0);
    EXPECT_EQ(a.beacons[4].period, 0.8);
    EXPECT_DOUBLE_EQ(a.beacons[0].tofs, 1.2);
    EXPECT_EQ(a.beacons[4].col->y, 1.0);  // the tail light is white
}

}  // namespace
