// Binding a vessel, the roster with its clamps and packing, the lookups, and
// the seats the vessel publishes on its crew point.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "CrewFixture.h"
#include "CrewManager.h"

namespace {

using crewtest::CrewSim;
using crewtest::InFreshProcess;
using crewtest::ReadCrewPoint;
using crewtest::ReadyShip;

// Each test runs in InFreshProcess, builds a CrewSim first and then a CrewManager, and binds it to
// a simulated vessel. ReadyShip leaves a vessel that can take crew; tests of the refusals call
// Bind and SetAirlockBox themselves, because AddCrew needs both. A roster change is then checked
// in up to three places that must agree: the roster slots, the vessel's empty mass and the crew
// point read back through ReadCrewPoint.
struct AddCase {
    const char* name;
    int age, pulse, weight;
    const char* role;
    const char* storedName;
    int storedAge, storedPulse, storedWeight;
    const char* storedRole;
};

// Names the case in test listings.
void PrintTo(const AddCase& c, std::ostream* os) {
    *os << c.name;
}

class AddCrewTest : public ::testing::TestWithParam<AddCase> {};

TEST_P(AddCrewTest, StoresTheSanitisedAndClampedMemberAndCountsHisWeight) {
    const AddCase& c = GetParam();
    // A failing ASSERT leaves only this lambda, not the test body around it.
    InFreshProcess([&] {
        CrewSim sim;
        CrewManager crew;
        OBJHANDLE ship = ReadyShip(sim, crew);
        // Taken before the member boards, so his weight shows as the difference.
        const double empty = oapiGetEmptyMass(ship);
        ASSERT_EQ(crew.AddCrew(c.name, c.age, c.pulse, c.weight, c.role), 1);
        EXPECT_EQ(std::string(crew.CrewNameAt(0)), c.storedName);
        EXPECT_EQ(crew.CrewAgeAt(0), c.storedAge);
        EXPECT_EQ(crew.roster[0].pulse, c.storedPulse);
        EXPECT_EQ(crew.roster[0].weight, c.storedWeight);
        EXPECT_EQ(std::string(crew.CrewRoleAt(0)), c.storedRole);
        EXPECT_DOUBLE_EQ(oapiGetEmptyMass(ship), empty + c.storedWeight);
        EXPECT_DOUBLE_EQ(crew.crewMass, c.storedWeight);
    });
}

// The cases sit on both sides of the ranges: age 1 to 140, pulse 0 to 180, weight 5 to 300, so
// Bob's 200/181/400 is stored as 140/180/300. Names are cut to 25 characters and roles to 4, and a
// null role is stored as an empty one. In names, '-', an apostrophe and bytes beyond ASCII become
// blanks, one per byte, which is why "Zo" plus a two-byte letter ends in two blanks.
INSTANTIATE_TEST_SUITE_P(
    Cases, AddCrewTest,
    ::testing::Values(AddCase{"Jean-Luc O'Neil", 30, 70, 80, "Capt", "Jean Luc O Neil", 30, 70, 80,
                              "Capt"},
                      AddCase{"Ann", 0, -5, 2, "Pilot", "Ann", 1, 0, 5, "Pilo"},
                      AddCase{"Bob", 200, 181, 400, nullptr, "Bob", 140, 180, 300, ""},
                      AddCase{"Abcdefghijklmnopqrstuvwxyz1234", 40, 0, 70, "",
                              "Abcdefghijklmnopqrstuvwxy", 40, 0, 70, ""},
                      // '-' and blanks would break the scenario line: they become '_'.
                      AddCase{"Eve", 40, 60, 70, "C-a pt", "Eve", 40, 60, 70, "C_a_"},
                      AddCase{"Zo\xc3\xab", 40, 60, 70, "Sci", "Zo  ", 40, 60, 70, "Sci"}));

TEST(Roster, AddCrewRefusesWithoutAirlockOrNameOrSeat) {
    InFreshProcess([] {
        CrewSim sim;
        CrewManager crew;
        OBJHANDLE ship = sim.Landed("Ship1", "Ship");
        ASSERT_EQ(crew.Bind(ship), 1);
        EXPECT_EQ(crew.AddCrew("Ann", 30, 60, 70, "Sci"), 0);  // bound, airlock not defined
        ASSERT_EQ(crew.SetAirlockBox(1, -3, 0, -6, 6, 3, 6), 1);
        ASSERT_EQ(crew.SetSeatLimit(6), 1);
        EXPECT_EQ(crew.AddCrew(nullptr, 30, 60, 70, "Sci"), 0);
        EXPECT_EQ(crew.AddCrew("", 30, 60, 70, "Sci"), 0);
        // Six members with the same name and no role are accepted; neither is a reason for
        // refusal.
        for (int i = 0; i < 6; ++i) EXPECT_EQ(crew.AddCrew("M", 30, 60, 70, ""), 1);
        // Read with the ship full, so that the refused seventh is shown to add no weight.
        const double mass = oapiGetEmptyMass(ship);
        EXPECT_EQ(crew.AddCrew("Seventh", 30, 60, 70, ""), 0);
        EXPECT_EQ(crew.CrewCount(), 6);
        EXPECT_DOUBLE_EQ(oapiGetEmptyMass(ship), mass);
    });
}

TEST(Roster, RemoveCrewMovesTheLastMemberIntoTheGapAndTakesHisWeightOff) {
    InFreshProcess([] {
        CrewSim sim;
        CrewManager crew;
        OBJHANDLE ship = ReadyShip(sim, crew);
        const char* names[] = {"Ann", "Bob", "Cid", "Dan", "Eve", "Fay"};
        // Age and weight follow the index, so a moved member can be told by his values: Cid is 22
        // and weighs 52, Fay is 25 and weighs 55.
        for (int i = 0; i < 6; ++i) crew.AddCrew(names[i], 20 + i, 60, 50 + i, "Sci");
        const double mass = oapiGetEmptyMass(ship);
        // Names are matched without regard to case.
        EXPECT_EQ(crew.RemoveCrew("cID"), 1);
        EXPECT_EQ(crew.CrewCount(), 5);
        // Fay moves from slot 5 to slot 2 and Eve stays in slot 4, so a slot number does not
        // identify a member across a removal.
        EXPECT_EQ(std::string(crew.CrewNameAt(2)), "Fay");
        EXPECT_EQ(crew.CrewAgeAt(2), 25);
        EXPECT_EQ(std::string(crew.CrewNameAt(4)), "Eve");
        EXPECT_DOUBLE_EQ(oapiGetEmptyMass(ship), mass - 52);
        EXPECT_DOUBLE_EQ(crew.crewMass, 50 + 51 + 53 + 54 + 55);
        // rot.z holds the free seats: a limit of 8 less the 5 still aboard gives 3.
        EXPECT_EQ(ReadCrewPoint(ship).rot.z, 8 - 5);
        for (const char* refused : {"Nobody", "", static_cast<const char*>(nullptr)})
            EXPECT_EQ(crew.RemoveCrew(refused), 0) << (refused ? refused : "(null)");
        // A name longer than a roster entry keeps must simply fail to match.
        EXPECT_EQ(crew.RemoveCrew(std::string(40, 'A').c_str()), 0);
        EXPECT_EQ(crew.CrewCount(), 5);
    });
}

TEST(Roster, LookupsOutsideTheRosterGiveTheirEmptyValues) {
    InFreshProcess([] {
        CrewSim sim;
        CrewManager crew;
        EXPECT_EQ(crew.CrewRoleOf("Ann"), nullptr);  // not initialised
        ReadyShip(sim, crew);
        crew.AddCrew("Ann", 30, 60, 70, "Sci");
        crew.AddCrew("Ann", 50, 60, 70, "Doc");  // names need not be unique: the first counts
        // Two members fill slots 0 and 1, so these are the nearest slots outside on either side.
        for (int slot : {-1, 2}) {
            EXPECT_EQ(std::string(crew.CrewNameAt(slot)), "");
            EXPECT_EQ(std::string(crew.CrewRoleAt(slot)), "");
            EXPECT_EQ(crew.CrewAgeAt(slot), -1);
        }
        EXPECT_EQ(crew.CrewAgeOf("ANN"), 30);
        EXPECT_EQ(std::string(crew.CrewRoleOf("ann")), "Sci");
        // A null name gives a null pointer, but an unknown name gives an empty string, so callers
        // must test for null before using the result as text.
        EXPECT_EQ(crew.CrewRoleOf(nullptr), nullptr);
        EXPECT_EQ(std::string(crew.CrewRoleOf("Bob")), "");
        EXPECT_EQ(crew.CrewAgeOf(std::string(40, 'A').c_str()), -1);
    });
}

TEST(Roster, TheCrewPointPublishesTheBoxAndTheFreeSeats) {
    InFreshProcess([] {
        CrewSim sim;
        CrewManager crew;
        OBJHANDLE ship = ReadyShip(sim, crew, "Ship1", 0, 0, 0);
        crewtest::CrewPoint p = ReadCrewPoint(ship);
        EXPECT_TRUE(p.pos.x == -3 && p.pos.y == 0 && p.pos.z == -6);
        EXPECT_TRUE(p.dir.x == 6 && p.dir.y == 3 && p.dir.z == 6);
        EXPECT_TRUE(p.rot.x == 0 && p.rot.y == 1000 && p.rot.z == 8);  // before any roster change

        EXPECT_EQ(crew.SetSeatLimit(0), 0);
        EXPECT_EQ(crew.SetSeatLimit(101), 0);
        ASSERT_EQ(crew.SetSeatLimit(6), 1);
        // The accepted limit changes rot.y from 1000 to 0.
        EXPECT_EQ(ReadCrewPoint(ship).rot.y, 0);
        for (int i = 0; i < 6; ++i) crew.AddCrew("M", 30, 60, 70, "");
        EXPECT_EQ(ReadCrewPoint(ship).rot.z, 0);
        // Another airlock selected with the ship full still publishes no free seat.
        ASSERT_EQ(crew.SetAirlockBox(1, 1, 2, -1, 1, 0, 1), 1);
        EXPECT_EQ(ReadCrewPoint(ship).rot.z, 0);
        EXPECT_EQ(ReadCrewPoint(ship).pos.x, 1);

        // A limit below the crew aboard is accepted and removes nobody; the free seats go
        // negative, 2 - 6 = -4.
        EXPECT_EQ(crew.SetSeatLimit(2), 1);
        EXPECT_EQ(ReadCrewPoint(ship).rot.z, -4);
        EXPECT_EQ(crew.SetSeatLimit(8), 0);  // the limit is below the count now
        EXPECT_EQ(crew.seatLimit, 2);
    });
}

TEST(Bind, RefusesANullHandleAndAMissingServiceAndArmsTheNotice) {
    InFreshProcess([] {
        CrewSim sim({.service = false});
        CrewManager crew;
        // The null handle is reported as -1 although the service is missing too, so that check
        // takes precedence over -999.
        EXPECT_EQ(crew.Bind(nullptr), -1);
        OBJHANDLE ship = sim.Landed("Ship1", "Ship");
        EXPECT_EQ(crew.Bind(ship), -999);
        EXPECT_EQ(crew.stateFlags, 0);
        // The notice runs for 20 seconds of system time from the failed Bind. The exact comparison
        // relies on that clock not advancing in between.
        EXPECT_DOUBLE_EQ(crew.noticeEnd, oapiGetSysTime() + 20);
        EXPECT_EQ(crew.serviceOutdated, 0);
        EXPECT_EQ(crew.SetAirlockBox(1, -3, 0, -6, 6, 3, 6), 0);
        EXPECT_EQ(crew.AddCrew("Ann", 30, 60, 70, "Sci"), 0);
        EXPECT_EQ(crew.CrewCount(), 0);
        EXPECT_EQ(crew.SendOnEva("Ann"), -6);
        crew.ShowServiceNotice("Test");
        EXPECT_EQ(std::string(oapiDebugString()),
                  "Test ERROR KVOR 2.0 not properly initialised in your code.");
    });
}

TEST(Bind, TheHundredthAndLaterVesselsShareTheLastAirlockRecord) {
    InFreshProcess([] {
        CrewSim sim;
        static CrewManager crews[101];
        for (int i = 0; i < 101; ++i) {
            OBJHANDLE h = sim.Flying("V" + std::to_string(i), "Ship", _V(0, 0, 20.0 * i));
            ASSERT_EQ(crews[i].Bind(h), 1);
        }
        // The index follows the order of binding and stops at 99, so V99 and V100 both get 99.
        EXPECT_EQ(crews[98].recordIndex, 98);
        EXPECT_EQ(crews[99].recordIndex, 99);
        EXPECT_EQ(crews[100].recordIndex, 99);
        // The shared record holds the handle of the vessel bound last, V100, in place of V99's.
        EXPECT_EQ(airlockRecords[99].hVessel, crews[100].hVessel);
    });
}

}  // namespace
