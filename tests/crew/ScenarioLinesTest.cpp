// The roster's scenario lines: written one per member, read back with their
// ranges, and the first line of a block starting the roster afresh.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "CrewFixture.h"
#include "CrewManager.h"
#include "CrewVesselRecord.h"
#include "scenario/ScenarioStream.h"

namespace {

using crewtest::CrewSim;
using crewtest::InFreshProcess;
using crewtest::ReadCrewPoint;
using crewtest::ReadyShip;

std::vector<std::string> Written(const CrewManager& crew, int* result = nullptr) {
    host::ScenarioBlockWriter w;
    int r = crew.WriteCrewState(&w);
    if (result) *result = r;
    return w.lines;
}

TEST(CrewLines, EachMemberIsWrittenAsRoleNameAgePulseWeight) {
    InFreshProcess([] {
        CrewSim sim;
        CrewManager crew;
        ReadyShip(sim, crew);
        int r = -1;
        EXPECT_TRUE(Written(crew, &r).empty());
        EXPECT_EQ(r, 0);
        EXPECT_EQ(crew.WriteCrewState(nullptr), 0);
        crew.AddCrew("John Smith", 41, 60, 75, "Capt");
        crew.AddCrew("John Smith", 41, 0, 75, nullptr);
        EXPECT_EQ(Written(crew, &r),
                  (std::vector<std::string>{"  KVORCREW Capt-John_Smith-41-60-75",
                                            "  KVORCREW -John_Smith-41-0-75"}));
        EXPECT_EQ(r, 1);
    });
}

struct LineCase {
    const char* line;
    bool taken;
    const char* role = "";
    const char* name = "";
    int age = 0, pulse = 0, weight = 0;
};

// Names the case in test listings.
void PrintTo(const LineCase& c, std::ostream* os) {
    *os << c.line;
}

class ReadLineTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(ReadLineTest, RestoresAMemberOnlyFromAWholeLineInRange) {
    const LineCase& c = GetParam();
    InFreshProcess([&] {
        CrewSim sim;
        CrewManager crew;
        OBJHANDLE ship = ReadyShip(sim, crew);
        const double empty = oapiGetEmptyMass(ship);
        EXPECT_EQ(crew.ReadCrewStateLine(c.line), c.taken ? 1 : 0);
        ASSERT_EQ(crew.CrewCount(), c.taken ? 1 : 0);
        EXPECT_EQ(crew.linesRead, c.taken ? 1 : 0);
        if (!c.taken) {
            EXPECT_EQ(crew.roster[0].name[0], '\0');
            EXPECT_DOUBLE_EQ(oapiGetEmptyMass(ship), empty);
            return;
        }
        EXPECT_EQ(std::string(crew.CrewRoleAt(0)), c.role);
        EXPECT_EQ(std::string(crew.CrewNameAt(0)), c.name);
        EXPECT_EQ(crew.CrewAgeAt(0), c.age);
        EXPECT_EQ(crew.roster[0].pulse, c.pulse);
        EXPECT_EQ(crew.roster[0].weight, c.weight);
        EXPECT_DOUBLE_EQ(oapiGetEmptyMass(ship), empty + c.weight);
    });
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ReadLineTest,
    ::testing::Values(
        LineCase{"KVORCREW Capt-John_Smith-41-60-75", true, "Capt", "John Smith", 41, 60, 75},
        LineCase{"kvorcrew capt-JOHN_SMITH-41-60-75", true, "capt", "JOHN SMITH", 41, 60, 75},
        LineCase{"KVORCREW -John_Smith-41-60-75", true, "", "John Smith", 41, 60, 75},
        LineCase{"KVORCREW Pilot-John-41-60-75", true, "Pilo", "John", 41, 60, 75},
        // Roles as lines hold them, older ones too: four characters up to the first '-'.
        LineCase{"KVORCREW N_r-John-41-60-75", true, "N_r", "John", 41, 60, 75},
        LineCase{"KVORCREW Dr.-John-41-60-75", true, "Dr.", "John", 41, 60, 75},
        LineCase{"KVORCREW C_3PO-John-41-60-75", true, "C_3P", "John", 41, 60, 75},
        LineCase{"KVORCREW Ing\xc3\xa9nieur-John-41-60-75", true, "Ing\xc3\xa9", "John", 41, 60,
                 75},
        // A ':' would make the crew vessel's name split its scenario line.
        LineCase{"KVORCREW C:pt-John-41-60-75", true, "C_pt", "John", 41, 60, 75},
        LineCase{"KVORCREW   Sci-Ann_Lee-1-180-300 more", true, "Sci", "Ann Lee", 1, 180, 300},
        LineCase{"KVORCREW Sci-Abcdefghijklmnopqrstuvwxyz1234-140-60-5", true, "Sci",
                 "Abcdefghijklmnopqrstuvwxy", 140, 60, 5},
        // A pulse of 0 is one AddCrew keeps, so a saved member with it loads again.
        LineCase{"KVORCREW Capt-John_Smith-41-0-75", true, "Capt", "John Smith", 41, 0, 75},
        LineCase{"KVORCREW Capt-John_Smith-0-60-75", false},
        LineCase{"KVORCREW Capt-John_Smith-141-60-75", false},
        LineCase{"KVORCREW Capt-John_Smith-41-181-75", false},
        LineCase{"KVORCREW Capt-John_Smith-41--1-75", false},
        LineCase{"KVORCREW Capt-John_Smith-41-60-4", false},
        LineCase{"KVORCREW Capt-John_Smith-41-60-301", false},
        LineCase{"KVORCREW Capt-John_Smith-41-60", false},
        LineCase{"KVORCREW Capt--41-60-75", false}, LineCase{"KVORCREW Capt", false},
        LineCase{"KVORCREW", false}, LineCase{"GEAR 1", false}));

TEST(CrewLines, ASavedRosterLoadsBackIntoAnotherVesselExactly) {
    InFreshProcess([] {
        CrewSim sim;
        CrewManager from, to;
        ReadyShip(sim, from, "Ship1");
        from.AddCrew("John Smith", 41, 60, 75, "Capt");
        from.AddCrew("Ann Lee", 35, 0, 61, nullptr);
        from.AddCrew("Max", 130, 180, 300, "Tech");
        OBJHANDLE ship2 = ReadyShip(sim, to, "Ship2", 30, 0);
        to.SetSeatLimit(6);
        const double empty = oapiGetEmptyMass(ship2);
        for (const std::string& line : Written(from))
            EXPECT_EQ(to.ReadCrewStateLine(line.c_str() + 2), 1) << line;
        ASSERT_EQ(to.CrewCount(), 3);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(std::string(to.CrewNameAt(i)), from.CrewNameAt(i));
            EXPECT_EQ(std::string(to.CrewRoleAt(i)), from.CrewRoleAt(i));
            EXPECT_EQ(to.roster[i].pulse, from.roster[i].pulse);
            EXPECT_EQ(to.roster[i].weight, from.roster[i].weight);
        }
        EXPECT_DOUBLE_EQ(oapiGetEmptyMass(ship2), empty + 75 + 61 + 300);
        crewtest::CrewPoint p = ReadCrewPoint(ship2);
        EXPECT_EQ(p.rot.z, 3);
        EXPECT_EQ(p.rot.y, 0);
    });
}

struct RoleCase {
    const char* given;   // as AddCrew is given it (the add-crew dialog passes what was typed)
    const char* stored;  // the role code aboard, in the crew line and in the crew vessel's name
};

// Names the case in test listings.
void PrintTo(const RoleCase& c, std::ostream* os) {
    *os << c.given;
}

class RoleCodeTest : public ::testing::TestWithParam<RoleCase> {};

// A role code goes into the crew line and into the crew vessel's name. What
// would cut or garble them (';' a comment, ':' the name:class split, '-' the
// field end, a blank, a control character) becomes '_'; everything else is
// kept as given, to four characters. The role comes back the same from the
// line, from a walk back in through the airlock (whose scan reads '_' of the
// vessel's name as blanks) and from a transfer, and names its identity file.
TEST_P(RoleCodeTest, ARoleComesBackFromTheLineAndFromOutsideAsItWasStored) {
    const RoleCase& c = GetParam();
    InFreshProcess([&] {
        CrewSim sim;
        // A file name's code ends at its first full stop: "Dr." names no file.
        const bool named = std::string(c.stored).find('.') == std::string::npos;
        if (named)
            sim.Write(std::string("Config/KVORIdConfig/Hero-nurse-") + c.stored + ".cfg", "");
        CrewManager from, to;
        ReadyShip(sim, from, "Ship1");
        ASSERT_EQ(from.AddCrew("John", 41, 60, 75, c.given), 1);
        EXPECT_STREQ(from.CrewRoleAt(0), c.stored);
        const std::vector<std::string> lines = Written(from);
        ASSERT_EQ(lines, std::vector<std::string>{std::string("  KVORCREW ") + c.stored +
                                                  "-John-41-60-75"});
        ReadyShip(sim, to, "Ship2", 30, 0);
        ASSERT_EQ(to.ReadCrewStateLine(lines[0].c_str() + 2), 1);
        EXPECT_STREQ(to.CrewRoleAt(0), c.stored);

        // Out on EVA inside the own airlock box, and back in at the next scan.
        ASSERT_EQ(from.SetEvaPlacement(_V(-1.5, 0, 4.5), _V(0, 0, 0)), 1);
        ASSERT_EQ(from.SendOnEva("John"), 1);
        const std::string vessel = std::string("Kvor_") + c.stored + "-John";
        EXPECT_NE(oapiGetObjectByName(vessel.c_str()), nullptr) << vessel;
        EXPECT_EQ(std::string(recordBuffer.mesh), named ? "kvor/Hero" : "kvor/kvor");
        int back = 0;
        for (int i = 0; i < 40 && back == 0; ++i) {
            sim.Step();
            back = from.StepCrew();
        }
        ASSERT_EQ(back, 1);
        EXPECT_STREQ(from.CrewRoleAt(0), c.stored);
    });
}

INSTANTIATE_TEST_SUITE_P(
    Roles, RoleCodeTest,
    ::testing::Values(RoleCase{"Capt", "Capt"}, RoleCase{"N_r", "N_r"}, RoleCase{"Dr.", "Dr."},
                      RoleCase{"C_3PO", "C_3P"}, RoleCase{"C;pt", "C_pt"}, RoleCase{"C:pt", "C_pt"},
                      RoleCase{"C-pt", "C_pt"}, RoleCase{"C pt", "C_pt"},
                      RoleCase{"C\tp\x01", "C_p_"},
                      // A letter of the simulator's Windows code page is one byte.
                      RoleCase{"Ing\xe9nieur", "Ing\xe9"},
                      // In UTF-8 a letter is a whole sequence: never cut inside one,
                      // and only as many as fit the role's field.
                      RoleCase{"Ing\xc3\xa9nieur", "Ing\xc3\xa9"},
                      RoleCase{"\xc3\x89\xc3\x89\xc3\x89\xc3\x89", "\xc3\x89\xc3\x89\xc3\x89"},
                      RoleCase{"\xe2\x82\xac\xe2\x82\xac\xe2\x82\xac",
                               "\xe2\x82\xac\xe2\x82\xac"}));

TEST(CrewLines, TheFirstLineStartsTheRosterAfreshAndTheSeatLimitHolds) {
    InFreshProcess([] {
        CrewSim sim;
        CrewManager crew;
        OBJHANDLE ship = ReadyShip(sim, crew);
        const double empty = oapiGetEmptyMass(ship);
        crew.AddCrew("Old One", 41, 60, 75, "");
        crew.AddCrew("Old Two", 41, 60, 80, "");
        EXPECT_EQ(crew.ReadCrewStateLine("GEAR 1"), 0);
        EXPECT_EQ(crew.CrewCount(), 0);
        EXPECT_DOUBLE_EQ(oapiGetEmptyMass(ship), empty);
        EXPECT_EQ(ReadCrewPoint(ship).rot.z, 8);
        crew.SetSeatLimit(6);
        for (int i = 0; i < 6; ++i) EXPECT_EQ(crew.ReadCrewStateLine("KVORCREW -M-30-60-70"), 1);
        EXPECT_EQ(crew.ReadCrewStateLine("KVORCREW -Seventh-30-60-70"), 0);
        EXPECT_EQ(crew.CrewCount(), 6);
        EXPECT_EQ(crew.ReadCrewStateLine(nullptr), 0);
    });
}

}  // namespace
