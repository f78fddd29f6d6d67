// The crew and cargo hook-up as a new helicopter shows it: the key help on both
// HUD lines, the airlock published on the crew point, the four door zones in
// the crew service's table and the cargo slot.
#include <gtest/gtest.h>

#include "MissionWorld.h"
#include "visual/VisualSet.h"

namespace {

using missiontest::MissionWorld;
using missiontest::PadScenario;

TEST(HookUp, NewHelicopterShowsKeyHelpAndPublishesItsClosedAirlock) {
    InOwnProcess([] {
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
    InOwnProcess([] {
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
    InOwnProcess(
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

namespace {

// A vertex of the cargo mesh (slot 0, mesh 24) in the vessel's current visual.
host::MeshVertex CargoVertexOfCurrentVisual(MissionWorld& w) {
    host::Vessel& v = *w.World().FindByName("VEXA-1");
    EXPECT_FALSE(v.visuals.empty());
    if (v.visuals.empty()) return {};
    const host::Mesh* shown = host::visual::ShownMesh(v, v.visuals.front(), 24);
    EXPECT_NE(shown, nullptr);
    if (!shown) return {};
    return shown->groups.at(0).vertices.at(0);
}

TEST(HookUp, EveryNewVisualShowsTheCargoTurnedByItsSlot) {
    InOwnProcess([] {
        MissionWorld w(PadScenario());
        ASSERT_TRUE(w.Ready());
        w.Steps(1);  // the first frame makes the first visual
        VEXA550& h = w.Heli();
        // The helicopter's own slot is not turned; turn it here by a quarter about y.
        h.cargo.slots[0].rotation.y = 90;
        w.Key("9", {"shift"});
        ASSERT_EQ(w.CargoLine(), "Cargo added to ship");
        host::Vessel& v = *w.World().FindByName("VEXA-1");
        const host::MeshVertex plain = v.meshes.entries.at(24).mesh->groups.at(0).vertices.at(0);
        const host::MeshVertex turned = CargoVertexOfCurrentVisual(w);
        // About y by +90 degrees: x' = z, z' = -x (left-handed frame).
        ASSERT_FALSE(plain.x == turned.x && plain.z == turned.z) << "the first visual is turned";

        w.MustDo("visual VEXA-1 new");
        const host::MeshVertex again = CargoVertexOfCurrentVisual(w);
        EXPECT_NEAR(again.x, turned.x, 1e-6);
        EXPECT_NEAR(again.y, turned.y, 1e-6);
        EXPECT_NEAR(again.z, turned.z, 1e-6);
    });
}

}  // namespace

namespace {

// The simulator's road for a scenario with cargo aboard: the cargo is loaded
// into its slot while the scenario is read, and each visual made afterwards
// is copied from the slot's mesh template, which must still be there.
TEST(HookUp, CargoLoadedWithTheScenarioIsInEveryVisualMadeAfterwards) {
    InOwnProcess([] {
        MissionWorld w(PadScenario("  HOLK @@0,1,1,200,Barrel,\n"));
        ASSERT_TRUE(w.Ready());
        ASSERT_EQ(w.Heli().cargo.slots[0].occupied, 1);
        host::Vessel& v = *w.World().FindByName("VEXA-1");
        const host::Mesh& barrel = *v.meshes.entries.at(24).mesh;
        ASSERT_EQ(barrel.name, "HOLK\\Barrel");
        w.Steps(1);  // the first frame makes the first visual
        for (int i = 0; i < 2; ++i) {
            w.MustDo("visual VEXA-1 new");
            const host::MeshVertex shown = CargoVertexOfCurrentVisual(w);
            const host::MeshVertex& plain = barrel.groups.at(0).vertices.at(0);
            EXPECT_EQ(shown.x, plain.x) << "visual " << i + 2;
            EXPECT_EQ(shown.y, plain.y) << "visual " << i + 2;
            EXPECT_EQ(shown.z, plain.z) << "visual " << i + 2;
        }
    });
}

}  // namespace
