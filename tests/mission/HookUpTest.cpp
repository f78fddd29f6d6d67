// The crew and cargo hook-up as a new helicopter shows it: the key help on both
// HUD lines, the airlock published on the crew point, the four door zones in
// the crew service's table and the cargo slot.
#include <gtest/gtest.h>

#include "MissionWorld.h"

namespace {

using missiontest::MissionWorld;
using missiontest::PadScenario;

TEST(HookUp, NewHelicopterShowsKeyHelpAndPublishesItsClosedAirlock) {
    missiontest::InOwnProcess([] {
        MissionWorld w(PadScenario());
        ASSERT_TRUE(w.Ready());
        VEXA550& h = w.Heli();
        EXPECT_STREQ(
            h.crewMessage,
            "Welcome aboard ! E=EVA 1,2=select Kvor D=Open/Close airlock S=info M=add crew");
        EXPECT_STREQ(
            h.cargoMessage,
            "Cargo key: C/SHF+C = grapple/release, 9/SHF+9 = snc editor add cargo, 8=infos "
            "on cargos");
        EXPECT_DOUBLE_EQ(h.crewMessageTime, 15);
        EXPECT_DOUBLE_EQ(h.cargoMessageTime, 15);
        EXPECT_EQ(h.selectedCrewSlot, 0);
        EXPECT_EQ(h.selectedCargoSlot, -1);
        EXPECT_EQ(h.addCrew.addCrewStep, 0);

        // position (xMin, xMax, yMin), direction (yMax, zMin, zMax), rotation (open, reserved,
        // seats)
        const missiontest::CrewPoint p = missiontest::ReadCrewPoint(*w.Vessel("VEXA-1"));
        ASSERT_TRUE(p.found);
        EXPECT_EQ(p.pos.x, -3);
        EXPECT_EQ(p.pos.y, 0);
        EXPECT_EQ(p.pos.z, -6);
        EXPECT_EQ(p.dir.x, 6);
        EXPECT_EQ(p.dir.y, 3);
        EXPECT_EQ(p.dir.z, 6);
        EXPECT_EQ(p.rot.x, 0);  // closed
        EXPECT_EQ(p.rot.z, 6);  // free seats

        // The set-up EVA placement, until an airlock is chosen.
        EXPECT_DOUBLE_EQ(h.crew.evaPos.x, -1.88);
        EXPECT_DOUBLE_EQ(h.crew.evaPos.y, -1.2778);
        EXPECT_DOUBLE_EQ(h.crew.evaPos.z, 1.88);
        EXPECT_EQ(h.crew.seatLimit, 6);
        EXPECT_EQ(h.crew.zonesAdded, 4);
    });
}

TEST(HookUp, KeyHelpLastsFifteenSecondsOfHud) {
    missiontest::InOwnProcess([] {
        MissionWorld w(PadScenario());
        ASSERT_TRUE(w.Ready());
        w.Seconds(14.9);
        EXPECT_GT(w.Heli().crewMessageTime, 0);
        w.Seconds(0.2);
        EXPECT_EQ(w.Heli().crewMessageTime, 0);
        EXPECT_EQ(w.Heli().cargoMessageTime, 0);
        const auto shown = w.EndAndFindEvents({"\"type\":\"hud\"", "Welcome aboard !"});
        ASSERT_EQ(shown.size(), 2u);  // shown, then gone
        EXPECT_NE(shown[0].find("\"shown\":true"), std::string::npos);
        EXPECT_NE(shown[1].find("\"shown\":false"), std::string::npos);
    });
}

TEST(HookUp, CargoSlotSitsBelowTheCentreAndIsAlwaysShown) {
    missiontest::InOwnProcess(
        [] {
            MissionWorld w(PadScenario());
            ASSERT_TRUE(w.Ready());
            const CargoManager& c = w.Heli().cargo;
            ASSERT_EQ(c.enabled, 1)
                << "the cargo system's presence file is part of the simulator folder";
            EXPECT_EQ(c.slots[0].declared, 1);
            EXPECT_EQ(c.slots[0].open, 1);
            EXPECT_DOUBLE_EQ(c.slots[0].position.y, -2);
            EXPECT_DOUBLE_EQ(c.slots[0].position.z, 0.14);
            EXPECT_EQ(c.slots[0].visibilityMode, MESHVIS_ALWAYS);
            EXPECT_EQ(c.slots[1].declared, 0);
            EXPECT_DOUBLE_EQ(c.grappleRange, 15);
            EXPECT_DOUBLE_EQ(c.massLimit, 50000);
            EXPECT_DOUBLE_EQ(c.releaseSpeed, 0.1);
        });
}

}  // namespace
