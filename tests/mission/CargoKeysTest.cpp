// The cargo keys as the pilot uses them: choosing a type and adding it, the
// modifier rules, grappling a barrel in range, releasing it, and the count.
#include <gtest/gtest.h>

#include "MissionWorld.h"

namespace {

using missiontest::BarrelEastOfPad;

using missiontest::MissionWorld;
using missiontest::PadScenario;

constexpr double kEmptyMassKg = 6400;

TEST(CargoKeys, NineChoosesATypeShiftNineAddsItControlNineDoesNothing) {
    InOwnProcess([] {
        MissionWorld w(PadScenario());
        ASSERT_TRUE(w.Ready());
        VEXA550& h = w.Heli();
        EXPECT_EQ(w.KeyResult(OAPI_KEY_9), 1);
        const std::string chosen = w.CargoLine();
        ASSERT_NE(chosen.find(" - selected"), std::string::npos) << chosen;
        EXPECT_NE(chosen, "none - selected");

        // Control, with or without shift, is no cargo key: result 0, nothing changes.
        for (auto held : {std::initializer_list<DWORD>{OAPI_KEY_LCONTROL},
                          std::initializer_list<DWORD>{OAPI_KEY_RCONTROL, OAPI_KEY_RSHIFT}}) {
            EXPECT_EQ(w.KeyResult(OAPI_KEY_9, held), 0);
            EXPECT_EQ(w.CargoLine(), chosen);
            EXPECT_EQ(h.cargo.cargoCount, 0);
        }

        EXPECT_EQ(w.KeyResult(OAPI_KEY_9, {OAPI_KEY_RSHIFT}), 1);
        EXPECT_EQ(w.CargoLine(), "Cargo added to ship");
        EXPECT_EQ(h.cargo.cargoCount, 1);
        EXPECT_DOUBLE_EQ(w.Vessel("VEXA-1")->GetEmptyMass(), kEmptyMassKg + h.cargo.slots[0].mass);

        // The only slot is taken; the text names the slot once one is chosen.
        EXPECT_EQ(w.KeyResult(OAPI_KEY_9, {OAPI_KEY_LSHIFT}), 1);
        EXPECT_EQ(w.CargoLine(), "Cargo not added (ship full or weight excess ?)");
        h.selectedCargoSlot = 0;
        EXPECT_EQ(w.KeyResult(OAPI_KEY_9, {OAPI_KEY_LSHIFT}), 1);
        EXPECT_EQ(w.CargoLine(), "Cargo not added (slot full ship full or weight excess ?)");
        EXPECT_EQ(h.cargo.cargoCount, 1);
    });
}

TEST(CargoKeys, NineWalksThroughTheCargoTypes) {
    InOwnProcess([] {
        MissionWorld w(PadScenario());
        ASSERT_TRUE(w.Ready());
        std::vector<std::string> seen;
        for (int i = 0; i < 5; ++i) {
            w.KeyResult(OAPI_KEY_9);
            seen.push_back(w.CargoLine());
        }
        // Four types in the cargo folder: the fifth press comes back to the first.
        EXPECT_EQ(seen[4], seen[0]);
        for (int i = 1; i < 4; ++i) EXPECT_NE(seen[i], seen[0]);
        EXPECT_EQ(w.Heli().cargoMessageTime, 15);
    });
}

TEST(CargoKeys, GrappleReleaseAndGrappleAgainABarrelInRange) {
    InOwnProcess([] {
        MissionWorld w(PadScenario("", BarrelEastOfPad("Barrel1", 10)));
        ASSERT_TRUE(w.Ready());
        VEXA550& h = w.Heli();
        w.Steps(1);
        EXPECT_EQ(w.KeyResult(OAPI_KEY_C), 1);
        EXPECT_EQ(w.CargoLine(), "Cargo grappled");
        w.Steps(1);
        EXPECT_EQ(w.Vessel("Barrel1"), nullptr) << "aboard, the barrel is slot data";
        EXPECT_DOUBLE_EQ(w.Vessel("VEXA-1")->GetEmptyMass(), kEmptyMassKg + 200);
        EXPECT_EQ(w.KeyResult(OAPI_KEY_8), 1);
        EXPECT_EQ(w.CargoLine(), "1 cargos aboard. Total cargos weight: 200kg");

        EXPECT_EQ(w.KeyResult(OAPI_KEY_C), 1);
        EXPECT_EQ(w.CargoLine(), "Can't grapple cargo,Ship full");

        EXPECT_EQ(w.KeyResult(OAPI_KEY_C, {OAPI_KEY_LSHIFT}), 1);
        EXPECT_EQ(w.CargoLine(), "Cargo released");
        EXPECT_DOUBLE_EQ(w.Vessel("VEXA-1")->GetEmptyMass(), kEmptyMassKg);
        EXPECT_EQ(w.KeyResult(OAPI_KEY_C, {OAPI_KEY_RSHIFT}), 1);
        EXPECT_EQ(w.CargoLine(), "Cargo not released (empty slot, no cargo aboard?)");
        EXPECT_EQ(w.KeyResult(OAPI_KEY_8), 1);
        EXPECT_EQ(w.CargoLine(), "0 cargos aboard. Total cargos weight: 0kg");

        // The released barrel stands beside the helicopter, in range again.
        w.Steps(2);
        EXPECT_EQ(w.KeyResult(OAPI_KEY_C), 1);
        EXPECT_EQ(w.CargoLine(), "Cargo grappled");
        EXPECT_EQ(h.cargo.cargoCount, 1);
    });
}

TEST(CargoKeys, GrappleOutcomesNameTheirReason) {
    const struct {
        const char* heliLines;
        bool barrel;
        int slot;
        const char* line;
    } cases[] = {
        {"", false, -1, "No cargo in range"},
        // The slot's doors closed, as a scenario line leaves them.
        {"  HOLK @@0,0,0,0,\n", true, 0, "Can't grapple cargo,doors closed "},
        {"  HOLK @@0,0,0,0,\n", true, -1, "Can't grapple cargo,Ship full"},
        {"  HOLK @@0,1,1,350,Crate,\n", true, 0, "Can't grapple cargo, slot not empty"},
    };
    for (const auto& c : cases) {
        InOwnProcess([&c] {
            MissionWorld w(PadScenario(c.heliLines, c.barrel ? BarrelEastOfPad("B", 8) : ""));
            ASSERT_TRUE(w.Ready());
            w.Heli().selectedCargoSlot = c.slot;
            w.Steps(1);
            EXPECT_EQ(w.KeyResult(OAPI_KEY_C), 1);
            EXPECT_EQ(w.CargoLine(), c.line) << c.heliLines;
        });
    }
}

}  // namespace
