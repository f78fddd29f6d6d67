// The crew handling of every step: door zones clicked from outside, and the
// add-crew dialog with its three boxes.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "ActionZoneTable.h"
#include "MissionWorld.h"
#include "ui/UiState.h"

namespace {

using missiontest::MissionWorld;
using missiontest::PadScenario;

DoorState DoorStateOf(VEXA550& h, int door) {
    const DoorState states[] = {h.door1State, h.door2State, h.door3State, h.door4State};
    return states[door - 1];
}

TEST(DoorZones, EachZoneMovesItsDoorAndFlipsTheSingleAirlock) {
    InOwnProcess([] {
        MissionWorld w(PadScenario());
        ASSERT_TRUE(w.Ready());
        VEXA550& h = w.Heli();
        ASSERT_EQ(h.selectedAirlock, 0);
        int airlockOpen = 0;
        // Zone n belongs to door n + 1; whichever door is clicked, the one airlock flips.
        for (int zone : {2, 0, 3, 1, 2}) {
            const int door = zone + 1;
            const DoorState before = DoorStateOf(h, door);
            w.MustDo("zone VEXA-1 " + std::to_string(zone));
            w.Steps(1);
            airlockOpen = 1 - airlockOpen;
            EXPECT_EQ(DoorStateOf(h, door), ToggleDoor(before)) << "zone " << zone;
            EXPECT_EQ(missiontest::ReadCrewPoint(*w.Vessel("VEXA-1")).rot.x, airlockOpen)
                << "zone " << zone;
        }
        // Door 3 was clicked twice: it went back to closing.
        EXPECT_EQ(h.door3State, Closing);
        EXPECT_EQ(h.door1State, Opening);
    });
}

// Only the four door zones move doors: a zone id past them (another client of
// the service may record any id for this vessel) moves nothing and leaves the
// airlock as it is.
TEST(DoorZones, AZoneIdPastTheFourDoorsMovesNothing) {
    InOwnProcess([] {
        MissionWorld w(PadScenario());
        ASSERT_TRUE(w.Ready());
        VEXA550& h = w.Heli();
        w.MustDo("zone VEXA-1 0");  // the library finds the service's table
        w.Steps(1);
        ASSERT_NE(h.crew.zoneTable, nullptr);
        const DoorState before[] = {h.door1State, h.door2State, h.door3State, h.door4State};
        const double airlock = missiontest::ReadCrewPoint(*w.Vessel("VEXA-1")).rot.x;
        for (int zone : {4, 5, -1}) {
            h.crew.zoneTable->activatedVessel = ZoneHandle(h.GetHandle());
            h.crew.zoneTable->activatedZone = zone;
            w.Steps(1);
            EXPECT_EQ(h.crew.zoneTable->activatedVessel, 0u) << "zone " << zone;
            for (int door = 1; door <= 4; ++door)
                EXPECT_EQ(DoorStateOf(h, door), before[door - 1]) << "zone " << zone;
            EXPECT_EQ(missiontest::ReadCrewPoint(*w.Vessel("VEXA-1")).rot.x, airlock);
        }
    });
}

TEST(DoorZones, DoorClickedWhileClosingReopensFromWhereItIs) {
    InOwnProcess([] {
        MissionWorld w(PadScenario());
        ASSERT_TRUE(w.Ready());
        VEXA550& h = w.Heli();
        w.MustDo("zone VEXA-1 2");
        w.Seconds(4.5);  // a full travel takes 4 s
        ASSERT_EQ(h.door3State, Open);
        w.MustDo("zone VEXA-1 2");
        w.Seconds(2.8);  // 0.25 a second: from 1 down to 0.3
        ASSERT_EQ(h.door3State, Closing);
        const double at = h.door3Pos;
        EXPECT_NEAR(at, 0.3, 0.01);
        w.MustDo("zone VEXA-1 2");
        w.Steps(1);
        EXPECT_EQ(h.door3State, Opening);
        EXPECT_NEAR(h.door3Pos, at + 0.25 * missiontest::kStepS, 1e-9);
    });
}

// The dialog up to its function box; each box opens on the step after the text before it.
void AnswerNameAndAge(MissionWorld& w, const std::string& age) {
    w.Key("M");
    w.Steps(1);
    w.MustDo("input John Smith");
    w.Steps(1);
    w.MustDo("input " + age);
    w.Steps(1);
}

TEST(AddCrewDialog, TypedAgesAreReadLikeAtoiAndClampedTo5To100) {
    const struct {
        const char* typed;
        int age;
    } cases[] = {{"3", 5}, {"abc", 5}, {"250", 100}, {"41 years", 41}, {" -7", 5}, {"100", 100}};
    for (const auto& c : cases) {
        InOwnProcess([&c] {
            MissionWorld w(PadScenario());
            ASSERT_TRUE(w.Ready());
            AnswerNameAndAge(w, c.typed);
            w.MustDo("input Capt");
            w.Steps(1);
            VEXA550& h = w.Heli();
            ASSERT_EQ(h.crew.crewCount, 1) << c.typed;
            EXPECT_EQ(h.crew.roster[0].age, c.age) << c.typed;
            EXPECT_STREQ(h.crew.roster[0].roleCode, "Capt");
            EXPECT_EQ(h.crew.roster[0].weight, 70);
            EXPECT_EQ(h.crew.roster[0].pulse, 70);
            EXPECT_EQ(w.CrewLine(),
                      "Crew \"John Smith\" aged " + std::to_string(c.age) + " added to vessel");
            EXPECT_EQ(h.addCrew.addCrewStep, 0);
        });
    }
}

TEST(AddCrewDialog, TextsOfOneOrMoreThan38CharactersAreRefusedAndTheBoxWaits) {
    InOwnProcess([] {
        MissionWorld w(PadScenario());
        ASSERT_TRUE(w.Ready());
        VEXA550& h = w.Heli();
        w.Key("M");
        w.Steps(1);
        ASSERT_EQ(h.addCrew.addCrewStep, 2);
        // The box: no initial text, 30 characters wide, and the step's address to the callback.
        EXPECT_EQ(w.World().Ui().inputBox.initialText, "");
        EXPECT_EQ(w.World().Ui().inputBox.visibleWidth, 30);
        EXPECT_EQ(w.World().Ui().inputBox.userData, &h.addCrew.addCrewStep);
        const std::string tooLong(39, 'a');
        for (const std::string& refused : {std::string("J"), tooLong}) {
            w.MustDo("input " + refused);
            w.Steps(3);
            EXPECT_EQ(h.addCrew.addCrewStep, 2) << refused;
            EXPECT_TRUE(w.World().Ui().inputBox.open) << refused;
            EXPECT_EQ(w.World().Ui().inputBox.title, "Enter new crew's name (or escape)");
        }
        w.MustDo("input Jo");  // two characters are enough
        w.Steps(1);
        EXPECT_STREQ(h.addCrew.addCrewName, "Jo");
        EXPECT_EQ(w.World().Ui().inputBox.title, "Enter crew's age");
    });
}

TEST(AddCrewDialog, EscapeLeavesTheDialogWaitingUntilMStartsItAgain) {
    InOwnProcess([] {
        MissionWorld w(PadScenario());
        ASSERT_TRUE(w.Ready());
        VEXA550& h = w.Heli();
        AnswerNameAndAge(w, "30");
        w.MustDo("input-escape");
        w.Seconds(1);
        EXPECT_EQ(h.addCrew.addCrewStep, 6);
        EXPECT_FALSE(w.World().Ui().inputBox.open);
        // M clears the record: the name typed before is gone.
        w.Key("M");
        EXPECT_EQ(h.addCrew.addCrewStep, 1);
        EXPECT_STREQ(h.addCrew.addCrewName, "");
        w.Steps(1);
        EXPECT_EQ(w.World().Ui().inputBox.title, "Enter new crew's name (or escape)");
    });
}

// A member through the three boxes of the dialog.
void AddTyped(MissionWorld& w, const std::string& name, const std::string& role) {
    w.Key("M");
    w.Steps(1);
    w.MustDo("input " + name);
    w.Steps(1);
    w.MustDo("input 30");
    w.Steps(1);
    w.MustDo("input " + role);
    w.Steps(1);
}

// A typed function keeps what it is made of, letters beyond ASCII too (the
// scenario file holds them as typed, here in UTF-8); what would cut the crew
// line or split a vessel's "name:class" line becomes '_', so that the save,
// with the crew vessel of a member out on EVA, loads again.
TEST(AddCrewDialog, TypedFunctionsSurviveASaveAndALoad) {
    const struct {
        const char *name, *typed, *role;
    } members[] = {{"Cal", "C:pt", "C_pt"}, {"Nan", "N_r", "N_r"},
                   {"Dre", "Dr.", "Dr."},   {"Ivo", "Ing\xc3\xa9", "Ing\xc3\xa9"},
                   {"Cid", "C;pt", "C_pt"}, {"Cyd", "C- pt", "C__p"}};
    char tmpl[] = "/tmp/vexa-roles-XXXXXX";
    const std::string saved = std::string(::mkdtemp(tmpl)) + "/Roles.scn";
    InOwnProcess([&] {
        MissionWorld w(PadScenario());
        ASSERT_TRUE(w.Ready());
        for (const auto& m : members) AddTyped(w, m.name, m.typed);
        VEXA550& h = w.Heli();
        ASSERT_EQ(h.crew.crewCount, 6);
        for (int i = 0; i < 6; ++i) EXPECT_STREQ(h.crew.roster[i].roleCode, members[i].role);
        w.Key("D");  // the airlock opens
        w.Key("E");  // Cal, in slot 0, goes out
        ASSERT_EQ(w.CrewLine(), "EVA OK - Cal left the ship");
        const std::string block = w.SavedBlock(saved);
        for (int i = 1; i < 6; ++i)
            EXPECT_NE(block.find(std::string("  KVORCREW ") + members[i].role + "-" +
                                 members[i].name + "-30-70-70\n"),
                      std::string::npos)
                << block;
    });
    InOwnProcess([&] {
        std::ifstream in(saved);
        std::stringstream text;
        text << in.rdbuf();
        MissionWorld w(text.str());
        ASSERT_TRUE(w.Ready()) << text.str();
        EXPECT_NE(w.Vessel("Kvor_C_pt-Cal"), nullptr);
        VEXA550& h = w.Heli();
        ASSERT_EQ(h.crew.crewCount, 5);
        for (int i = 1; i < 6; ++i) {
            EXPECT_STREQ(h.crew.CrewRoleOf(members[i].name), members[i].role) << members[i].name;
        }
    });
    missiontest::fs::remove_all(missiontest::fs::path(saved).parent_path());
}

// A function typed in capitals or small letters names its identity role all
// the same: the member leaves with that role's crew mesh.
TEST(AddCrewDialog, ATypedFunctionFindsItsRoleWhateverItsLetterCase) {
    for (const char* typed : {"SCI", "sCi", "Sci"}) {
        InOwnProcess([&] {
            MissionWorld w(PadScenario());
            ASSERT_TRUE(w.Ready());
            AddTyped(w, "Ann Lee", typed);
            ASSERT_STREQ(w.Heli().crew.roster[0].roleCode, typed);
            w.Key("D");
            w.Key("E");
            ASSERT_EQ(w.CrewLine(), "EVA OK - Ann Lee left the ship") << typed;
            std::ifstream record(missiontest::fs::path(VEXA_SIMROOT) / "Config" / "Kvortmp.cfg",
                                 std::ios::binary);
            char bytes[104] = {};
            ASSERT_TRUE(record.read(bytes, sizeof bytes)) << "the crew service's record";
            EXPECT_STREQ(bytes + 40, "kvor/kvorSCI") << typed;
        });
    }
}

TEST(AddCrewDialog, AFullHelicopterRefusesTheSeventhMember) {
    InOwnProcess([] {
        std::string roster;
        for (const char* name : {"Ann", "Ben", "Cid", "Dan", "Eve", "Fay"})
            roster += std::string("  KVORCREW Crew-") + name + "-30-70-70\n";
        MissionWorld w(PadScenario(roster));
        ASSERT_TRUE(w.Ready());
        ASSERT_EQ(w.Heli().crew.crewCount, 6);
        AnswerNameAndAge(w, "30");
        w.MustDo("input Pax");
        w.Steps(1);
        EXPECT_EQ(w.CrewLine(), "ERROR: Crew not added (vessel full?)");
        EXPECT_EQ(w.Heli().crew.crewCount, 6);
        EXPECT_EQ(w.Heli().addCrew.addCrewStep, 0);
    });
}

}  // namespace

namespace {

TEST(AddCrewDialog, TheCallbackStoresOnlyForTheBoxThatWaits) {
    const struct {
        uint8_t step;
        const char* text;
        bool answer;
        uint8_t stepAfter;
        const char* stored;  // name|age|function afterwards
    } cases[] = {
        {2, "Jo", true, 3, "Jo||"},
        {4, "7", true, 5, "|7|"},  // each box its own text
        {6, "Sci", true, 7, "||Sci"},
        {2, "J", false, 2, "||"},  // too short
        {6, "S", false, 6, "||"},
        {4, "", false, 4, "||"},
        {0, "John", true, 0, "||"},
        {3, "John", true, 3, "||"},  // no box waits
        {7, "John", true, 7, "||"},
        {0, "J", false, 0, "||"},
        // 38 characters are kept whole; 39 are refused, in the age box too.
        {2, "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", true, 3,
         "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa||"},
        {4, "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", false, 4, "||"},
    };
    for (const auto& c : cases) {
        AddCrewRecord r = {};
        r.addCrewStep = c.step;
        char text[64];
        std::snprintf(text, sizeof text, "%s", c.text);
        EXPECT_EQ(AddCrewInputCallback(nullptr, text, &r.addCrewStep), c.answer)
            << int(c.step) << " '" << c.text << "'";
        EXPECT_EQ(r.addCrewStep, c.stepAfter) << int(c.step) << " '" << c.text << "'";
        EXPECT_EQ(std::string(r.addCrewName) + "|" + r.addCrewAge + "|" + r.addCrewRole, c.stored)
            << int(c.step) << " '" << c.text << "'";
    }
}

}  // namespace
