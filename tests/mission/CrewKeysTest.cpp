// The crew keys as the pilot uses them: the modifier rules, choosing a crew
// slot, EVA and ejection outcomes, the airlocks and their door, the crew count.
#include <gtest/gtest.h>

#include "MissionWorld.h"

namespace {

using missiontest::MissionWorld;
using missiontest::PadScenario;

// Each line gives role, name, age and two more numbers, split by dashes, and an underscore in a
// name is shown as a space. The members take slots 0, 1 and 2 in this order. The third line starts
// with the dash because Tom Hale has no role, which the tests use to check the texts and vessel
// names made without one.
const char kThreeAboard[] =
    "  KVORCREW Capt-John_Smith-41-60-75\n"
    "  KVORCREW Doc-Mary_Jones-35-62-58\n"
    "  KVORCREW -Tom_Hale-29-70-80\n";

// The steps build on each other: the airlock opened first lets the Alt+E EVA succeed, and the
// member who leaves then lowers the count that the S key reports at the end.
TEST(CrewKeys, OnlyShiftAndControlCountAndAltIsNeverLookedAt) {
    InOwnProcess([] {
        MissionWorld w(PadScenario(kThreeAboard));
        ASSERT_TRUE(w.Ready());
        VEXA550& h = w.Heli();
        w.Key("D");  // the airlock opens, so an EVA can go out
        // In the crew point the helicopter publishes, rot.x carries the airlock state, 1 for open
        // and 0 for closed. The test stops here if it is not open, since the EVA below would be
        // refused for that reason alone.
        ASSERT_EQ(missiontest::ReadCrewPoint(*w.Vessel("VEXA-1")).rot.x, 1);

        // Shift+E has no row: nothing happens, the host gets the key.
        const std::string before = w.CrewLine();
        EXPECT_EQ(w.KeyResult(OAPI_KEY_E, {OAPI_KEY_LSHIFT}), 0);
        EXPECT_EQ(h.crew.crewCount, 3);
        EXPECT_EQ(w.CrewLine(), before);
        // Alt+E is E; the member who left frees his slot, so slot 0 is chosen again.
        w.KeyResult(OAPI_KEY_1);
        // Slot 0 is the choice at the start, so one press moves to slot 1, Mary Jones. Only from a
        // slot other than 0 can the return to slot 0 after the EVA be seen.
        ASSERT_EQ(h.selectedCrewSlot, 1);
        EXPECT_EQ(w.KeyResult(OAPI_KEY_E, {OAPI_KEY_LALT}), 1);
        EXPECT_EQ(h.crew.crewCount, 2);
        EXPECT_EQ(w.CrewLine(), "EVA OK - Mary Jones left the ship");
        // The vessel that goes out is named "Kvor_" plus the role, a dash and the name, with the
        // underscores of the scenario line.
        EXPECT_NE(w.Vessel("Kvor_Doc-Mary_Jones"), nullptr);
        EXPECT_EQ(h.selectedCrewSlot, 0);

        // M is plain only, and passed on to the host also when it starts the dialog.
        EXPECT_EQ(w.KeyResult(OAPI_KEY_M, {OAPI_KEY_LSHIFT}), 0);
        EXPECT_EQ(h.addCrew.addCrewStep, 0);
        EXPECT_EQ(w.KeyResult(OAPI_KEY_M, {OAPI_KEY_RALT}), 0);
        // The result is 0 for both presses of M, so the step is what tells them apart: 0 while the
        // dialog is idle, 1 once Alt+M has started it.
        EXPECT_EQ(h.addCrew.addCrewStep, 1);

        // Ctrl+C, also with shift: the EVA mesh, on the crew line.
        EXPECT_EQ(w.KeyResult(OAPI_KEY_C, {OAPI_KEY_RCONTROL, OAPI_KEY_LSHIFT}), 1);
        EXPECT_EQ(w.CrewLine(), "Mesh changed");
        EXPECT_STREQ(h.crew.evaMesh, "mmu");

        // S counts the souls with any modifier.
        EXPECT_EQ(w.KeyResult(OAPI_KEY_S, {OAPI_KEY_RSHIFT, OAPI_KEY_RALT}), 1);
        // Three came aboard and one left, so 2 souls and 4 free seats make up the 6 seats.
        EXPECT_EQ(w.CrewLine(), "2 souls aboard ship VEXA-1, 4 seats available");
    });
}

// The rows are one walk and depend on their order: each press starts from the slot the row before
// it left, 0 to 1 to 2, held at 2, then back to 0 and held there. The texts are compared exactly,
// and key 1 puts two spaces after the slot number where key 2 puts one. With Tom Hale's empty role
// that makes three spaces in "Slot 2".
TEST(CrewKeys, KeysOneAndTwoWalkTheRosterAndStopAtItsEnds) {
    InOwnProcess([] {
        MissionWorld w(PadScenario(kThreeAboard));
        ASSERT_TRUE(w.Ready());
        const char* tail = " Selected for EVA or Transfer, please press \"E\" to EVA";
        const struct {
            DWORD key;
            int slot;
            std::string line;
        } presses[] = {
            {OAPI_KEY_1, 1, "Slot 1  Doc \"Mary Jones\" aged 35"},
            {OAPI_KEY_1, 2, "Slot 2   \"Tom Hale\" aged 29"},  // no role: an empty text
            {OAPI_KEY_1, 2, "Slot 2   \"Tom Hale\" aged 29"},  // the last slot is kept, shown again
            {OAPI_KEY_2, 1, "Slot 1 Doc \"Mary Jones\" aged 35"},
            {OAPI_KEY_2, 0, "Slot 0 Capt \"John Smith\" aged 41"},
            {OAPI_KEY_2, 0, "Slot 0 Capt \"John Smith\" aged 41"},
        };
        for (const auto& p : presses) {
            EXPECT_EQ(w.KeyResult(p.key), 1);
            EXPECT_EQ(w.Heli().selectedCrewSlot, p.slot);
            EXPECT_EQ(w.CrewLine(), p.line + tail);
        }
        // A plain key only: Ctrl+1 is not a crew key.
        EXPECT_EQ(w.KeyResult(OAPI_KEY_1, {OAPI_KEY_LCONTROL}), 0);
    });
}

TEST(CrewKeys, NobodyAboardToChooseEjectOrSendOut) {
    InOwnProcess([] {
        MissionWorld w(PadScenario());
        ASSERT_TRUE(w.Ready());
        // With the airlock open, a closed door cannot be the reason E is refused; the empty roster
        // is.
        w.Key("D");
        const struct {
            DWORD key;
            const char* line;
        } presses[] = {
            {OAPI_KEY_1, "Sorry no one aboard unable to select"},
            {OAPI_KEY_E, "Error, no one on board, unable to EVA"},
            {OAPI_KEY_S, "0 souls aboard ship VEXA-1, 6 seats available"},
        };
        for (const auto& p : presses) {
            EXPECT_EQ(w.KeyResult(p.key), 1);
            EXPECT_EQ(w.CrewLine(), p.line);
        }
        // A failed ejection writes nothing.
        EXPECT_EQ(w.KeyResult(OAPI_KEY_ESCAPE), 1);
        // This is still the text of the S row, so S has to stay the last row of the table above.
        EXPECT_EQ(w.CrewLine(), "0 souls aboard ship VEXA-1, 6 seats available");
    });
}

TEST(CrewKeys, AFailedEvaKeepsTheSlotAFailedEjectionGoesBackToSlotZero) {
    InOwnProcess([] {
        // Without the crew vessel class no member can leave: every launch fails.
        missiontest::SimRootWithout root({"Config/Vessels/Kvor.cfg"});
        // The root is declared before the world, so it is destroyed after it and the directory's
        // owner outlives the world that uses it.
        MissionWorld w(PadScenario(kThreeAboard), root.Dir());
        ASSERT_TRUE(w.Ready());
        VEXA550& h = w.Heli();
        w.KeyResult(OAPI_KEY_1);
        // Starting from slot 1 makes the two outcomes differ: a failed EVA leaves 1, a failed
        // ejection sets 0.
        ASSERT_EQ(h.selectedCrewSlot, 1);

        EXPECT_EQ(w.KeyResult(OAPI_KEY_E), 1);
        // The closed airlock is reported before any launch is tried. Only after D opens it does
        // the same key reach the missing vessel class and give the other error.
        EXPECT_EQ(w.CrewLine(), "Error, airlock is closed, unable to EVA");
        EXPECT_EQ(h.selectedCrewSlot, 1);
        w.Key("D");
        EXPECT_EQ(w.KeyResult(OAPI_KEY_E), 1);
        EXPECT_EQ(w.CrewLine(), "Misc error with KVOR install it again");
        EXPECT_EQ(h.selectedCrewSlot, 1);

        const std::string before = w.CrewLine();
        EXPECT_EQ(w.KeyResult(OAPI_KEY_ESCAPE), 1);
        // The choice goes back to 0 although nobody left: the count below is still 3.
        EXPECT_EQ(h.selectedCrewSlot, 0);
        EXPECT_EQ(h.crew.crewCount, 3);
        EXPECT_EQ(w.CrewLine(), before);  // a failed ejection writes nothing
    });
}

TEST(CrewKeys, EjectionNamesTheMemberAndGoesBackToSlotZero) {
    InOwnProcess([] {
        MissionWorld w(PadScenario(kThreeAboard));
        ASSERT_TRUE(w.Ready());
        VEXA550& h = w.Heli();
        w.KeyResult(OAPI_KEY_1);
        w.KeyResult(OAPI_KEY_1);
        // Two presses of key 1 have led from slot 0 to slot 2, so Tom Hale is the one ejected.
        EXPECT_EQ(w.KeyResult(OAPI_KEY_ESCAPE), 1);  // no airlock needed
        EXPECT_EQ(w.CrewLine(), "Tom Hale EJECTED");
        EXPECT_EQ(h.selectedCrewSlot, 0);
        EXPECT_EQ(h.crew.crewCount, 2);
        // Without a role the vessel name has no dash either: "Kvor_" is followed directly by the
        // name.
        EXPECT_NE(w.Vessel("Kvor_Tom_Hale"), nullptr);
    });
}

// The rows are one walk through the airlocks, 0, 1, 2, 3, 3, 2, so their order matters. MINUS goes
// one forward and stays at 3, the last; key 0 goes one back and, in the first row, stays at 0.
// Each choice must replace the box and the EVA placement together, while the open state set by D
// before the loop carries through.
TEST(Airlocks, EachChoiceGivesItsBoxAndEvaPlacementAndKeepsTheOpenState) {
    InOwnProcess([] {
        MissionWorld w(PadScenario());
        ASSERT_TRUE(w.Ready());
        VEXA550& h = w.Heli();
        w.Key("D");  // open, and door 1 opens
        const struct {
            DWORD key;
            int airlock;
            const char* name;
            float box[6];  // xMin, xMax, yMin, yMax, zMin, zMax
            VECTOR3 evaPos, evaRot;
        } choices[] = {
            {OAPI_KEY_0,
             0,
             "Left Front Airlock Selected",
             {0.9f, 2.5f, -4, 3, 4.6f, 6},
             {{-1.88, -1.2778, 5.0}},
             {{0, 0, 0}}},
            {OAPI_KEY_MINUS,
             1,
             "Right Front Airlock Selected",
             {0, 3, -6, 6, 4.6f, 6},
             {{1.88, -1.2778, 5.0}},
             {{0, 0, 0}}},
            {OAPI_KEY_MINUS,
             2,
             "Left Rear Airlock Selected",
             {-1, 3, -6, 6, 3, 4.5f},
             {{-1.5, -1.2778, 3.7}},
             {{0, 3, 0}}},
            {OAPI_KEY_MINUS,
             3,
             "Right Rear Airlock Selected",
             {0.9f, 2.5f, -6, 6, 3, 4.5f},
             {{1.5, -1.2778, 3.7}},
             {{0, 3, 0}}},
            {OAPI_KEY_MINUS,
             3,
             "Right Rear Airlock Selected",
             {0.9f, 2.5f, -6, 6, 3, 4.5f},
             {{1.5, -1.2778, 3.7}},
             {{0, 3, 0}}},
            {OAPI_KEY_0,
             2,
             "Left Rear Airlock Selected",
             {-1, 3, -6, 6, 3, 4.5f},
             {{-1.5, -1.2778, 3.7}},
             {{0, 3, 0}}},
        };
        for (const auto& c : choices) {
            // Any modifier: the same choice.
            EXPECT_EQ(w.KeyResult(c.key, {OAPI_KEY_LCONTROL}), 1) << c.name;
            EXPECT_EQ(h.selectedAirlock, c.airlock);
            EXPECT_EQ(h.activeAirlock, c.airlock);
            EXPECT_EQ(w.CrewLine(), c.name);
            const missiontest::CrewPoint p = missiontest::ReadCrewPoint(*w.Vessel("VEXA-1"));
            // The box travels in the two vectors of the crew point: pos holds xMin, xMax and yMin,
            // dir holds yMax, zMin and zMax. For the first row that is pos 0.9, 2.5, -4 and dir 3,
            // 4.6, 6.
            const double published[6] = {p.pos.x, p.pos.y, p.pos.z, p.dir.x, p.dir.y, p.dir.z};
            // The comparison is exact, so the table needs float literals: 0.9f widened to double
            // is not equal to the double 0.9.
            for (int i = 0; i < 6; ++i) EXPECT_EQ(published[i], c.box[i]) << c.name << " " << i;
            EXPECT_EQ(p.rot.x, 1) << "the airlock stays open across a choice";
            for (int i = 0; i < 3; ++i) {
                EXPECT_DOUBLE_EQ(h.crew.evaPos.data[i], c.evaPos.data[i]) << c.name;
                EXPECT_DOUBLE_EQ(h.crew.evaRot.data[i], c.evaRot.data[i]) << c.name;
            }
        }
    });
}

TEST(Airlocks, KeyZeroAtTheFirstAirlockAppliesItAgain) {
    InOwnProcess([] {
        MissionWorld w(PadScenario());
        ASSERT_TRUE(w.Ready());
        // Before any choice the set-up box is published; key 0 at airlock 0 replaces it.
        ASSERT_EQ(missiontest::ReadCrewPoint(*w.Vessel("VEXA-1")).pos.x, -3);
        EXPECT_EQ(w.KeyResult(OAPI_KEY_0), 1);
        EXPECT_EQ(w.Heli().selectedAirlock, 0);
        EXPECT_EQ(w.CrewLine(), "Left Front Airlock Selected");
        const missiontest::CrewPoint p = missiontest::ReadCrewPoint(*w.Vessel("VEXA-1"));
        EXPECT_FLOAT_EQ(p.pos.x, 0.9f);
        // D was never pressed here, and choosing an airlock does not open it.
        EXPECT_EQ(p.rot.x, 0);
        EXPECT_DOUBLE_EQ(w.Heli().crew.evaPos.z, 5.0);
    });
}

TEST(Airlocks, KeyDMovesTheActiveAirlocksDoorAndNamesIt) {
    InOwnProcess([] {
        MissionWorld w(PadScenario());
        ASSERT_TRUE(w.Ready());
        VEXA550& h = w.Heli();
        // Pointers to the helicopter's own fields, so each read below sees the state after the
        // latest key press; copies would keep the states from before the loop.
        DoorState* const doors[] = {&h.door1State, &h.door2State, &h.door3State, &h.door4State};
        const struct {
            const char* open;
            const char* closed;
        } texts[] = {
            {"Left Front Airlock is now open", "Left Airlock is now closed"},
            {"Right Front Airlock is now open", "Right Front Airlock is now closed"},
            {"Left Rear Airlock is now open", "Left Rear Airlock is now closed"},
            {"Right Rear Airlock is now open", "Right Rear Airlock is now closed"},
        };
        for (int airlock = 0; airlock < 4; ++airlock) {
            // Airlock 0 is active from the start, so MINUS is pressed only from the second round
            // on, one airlock further each time.
            if (airlock > 0) w.KeyResult(OAPI_KEY_MINUS);
            ASSERT_EQ(h.activeAirlock, airlock);
            // D is passed on to the host as well.
            EXPECT_EQ(w.KeyResult(OAPI_KEY_D), 0);
            EXPECT_EQ(w.CrewLine(), texts[airlock].open);
            EXPECT_EQ(*doors[airlock], Opening);
            EXPECT_EQ(w.KeyResult(OAPI_KEY_D), 0);
            EXPECT_EQ(w.CrewLine(), texts[airlock].closed);
            // No step runs between the two presses, so the door turns from Opening to Closing at
            // once, without having to reach Open.
            EXPECT_EQ(*doors[airlock], Closing);
            // The airlock is closed again at the end of each round. As a choice keeps the open
            // state, the next round needs this for its first D to open and not close.
            EXPECT_EQ(missiontest::ReadCrewPoint(*w.Vessel("VEXA-1")).rot.x, 0);
        }
    });
}

}  // namespace
