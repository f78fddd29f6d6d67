// The airlock: its box and door on the crew point, and the scan that takes
// crew vessels walking into the open box aboard, at most every 0.25 s.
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

// Makes the next StepCrew scan at once.
void ScanNow(const CrewManager& crew) {
    // 1.0 s is well past the 0.25 s the timer has to exceed. The timer lives in the shared
    // airlockRecords table at the manager's recordIndex, not in CrewManager itself.
    airlockRecords[crew.recordIndex].scanTimer = 1.0;
}

// Time has to move before StepCrew is called, since the scan timer gathers the step's length. The
// result is 1 when a member came aboard, 0 when nobody did, and -1 when the library is not ready.
int StepAndScan(CrewSim& sim, CrewManager& crew) {
    sim.Step();
    return crew.StepCrew();
}

TEST(Airlock, ABoxOutOfOrderOrAStateOtherThanOpenOrClosedIsRefused) {
    InFreshProcess([] {
        CrewSim sim;
        CrewManager crew;
        OBJHANDLE ship = sim.Landed("Ship1", "Ship");
        EXPECT_EQ(crew.SetAirlockBox(0, -3, 0, -6, 6, 3, 6), 0);  // not bound
        ASSERT_EQ(crew.Bind(ship), 1);
        struct Case {
            int state;
            float box[6];
        };
        // The arguments after the state are the lower and upper limit of x, y and z in turn. The
        // first three cases each swap the limits of one axis, and the last two use a state that is
        // neither 0 nor 1.
        for (const Case& c : {Case{0, {0, -3, -6, 6, 3, 6}}, Case{0, {-3, 0, 6, -6, 3, 6}},
                              Case{0, {-3, 0, -6, 6, 6, 3}}, Case{2, {-3, 0, -6, 6, 3, 6}},
                              Case{-1, {-3, 0, -6, 6, 3, 6}}}) {
            EXPECT_EQ(crew.SetAirlockBox(c.state, c.box[0], c.box[1], c.box[2], c.box[3], c.box[4],
                                         c.box[5]),
                      0);
            // A refused call must change nothing: the airlock is still undefined and only the
            // bound flag is set.
            EXPECT_EQ(crew.stateFlags, kStateBound);
        }
        // Equal limits are in order and are accepted, although the scan finds nobody strictly
        // between them.
        EXPECT_EQ(crew.SetAirlockBox(1, -1, -1, -6, 6, 3, 6), 1);  // zero width is a box
        EXPECT_EQ(crew.stateFlags, kStateBound | kStateAirlockDefined);
        EXPECT_EQ(crew.IsAirlockOpen(), 1);
    });
}

// The crew point's rot.x carries the door's state, 1 for open and 0 for closed. It is written only
// when the door really changes.
TEST(Airlock, OpeningAnOpenAirlockPublishesNothing) {
    InFreshProcess([] {
        CrewSim sim;
        CrewManager crew;
        OBJHANDLE ship = ReadyShip(sim, crew, "Ship1", 0, 0, 0);
        EXPECT_EQ(crew.SetAirlockOpen(1), 1);
        EXPECT_EQ(ReadCrewPoint(ship).rot.x, 1);
        // Mark the published state: a second publish would overwrite the mark.
        VESSEL* v = CrewSim::I(ship);
        crewtest::CrewPoint p = ReadCrewPoint(ship);
        // Only rot.x is replaced, by a value the door never publishes; position, direction and the
        // rest of rot go back as they were read.
        v->SetAttachmentParams(airlockRecords[crew.recordIndex].crewPoint, p.pos, p.dir,
                               _V(7, p.rot.y, p.rot.z));
        EXPECT_EQ(crew.SetAirlockOpen(1), 1);
        EXPECT_EQ(ReadCrewPoint(ship).rot.x, 7);
        // The return value is 1 even for an ignored state, so it does not tell whether the door
        // moved.
        EXPECT_EQ(crew.SetAirlockOpen(2), 1);  // ignored, as the door can only open or close
        EXPECT_EQ(crew.IsAirlockOpen(), 1);
        EXPECT_EQ(crew.SetAirlockOpen(0), 1);
        // Closing is a real change, so it publishes and overwrites the 7.
        EXPECT_EQ(ReadCrewPoint(ship).rot.x, 0);
        EXPECT_EQ(crew.IsAirlockOpen(), 0);
    });
}

// Where the crew vessel stands against the box, one axis at a time.
struct BoxCase {
    const char* what;
    int axis;       // 0 x, 1 y, 2 z
    double lo, hi;  // box limits on that axis, relative to the crew vessel [m]
    bool inside;
};

// Names the case in test listings.
void PrintTo(const BoxCase& c, std::ostream* os) {
    *os << c.what;
}

class ScanBoxTest : public ::testing::TestWithParam<BoxCase> {};

// The box is built around the member's position in the ship's frame: half a metre either way on
// two axes, and the case's own limits on the third. For 'west of' the box begins 0.01 m beyond the
// member on x and ends 1 m beyond, so x alone keeps the member out.
TEST_P(ScanBoxTest, OnlyACrewVesselStrictlyInsideTheBoxComesAboard) {
    const BoxCase& c = GetParam();
    InFreshProcess([&] {
        CrewSim sim;
        CrewManager crew;
        OBJHANDLE ship = ReadyShip(sim, crew);
        OBJHANDLE member = sim.Landed("Kvor_Capt-John_Smith", "Kvor", -1.5, 4.5);
        VECTOR3 p = CrewSim::RelPos(ship, member);
        double lo[3] = {p.x - 0.5, p.y - 0.5, p.z - 0.5}, hi[3] = {p.x + 0.5, p.y + 0.5, p.z + 0.5};
        lo[c.axis] = p.data[c.axis] + c.lo;
        hi[c.axis] = p.data[c.axis] + c.hi;
        ASSERT_EQ(crew.SetAirlockBox(1, lo[0], hi[0], lo[1], hi[1], lo[2], hi[2]), 1);
        ScanNow(crew);
        EXPECT_EQ(StepAndScan(sim, crew), c.inside ? 1 : 0);
        EXPECT_EQ(crew.CrewCount(), c.inside ? 1 : 0);
        // Coming aboard removes the crew vessel from the world, so its name is no longer found; a
        // member left outside must still exist.
        EXPECT_EQ(oapiGetObjectByName("Kvor_Capt-John_Smith") == nullptr, c.inside);
    });
}

// Each axis is tried on both sides, so a limit that is swapped or not checked shows up under its
// own name. With zero width both limits equal the member's x, and a strict comparison lets nobody
// in.
INSTANTIATE_TEST_SUITE_P(
    Faces, ScanBoxTest,
    ::testing::Values(BoxCase{"inside", 0, -0.5, 0.5, true}, BoxCase{"west of", 0, 0.01, 1, false},
                      BoxCase{"east of", 0, -1, -0.01, false}, BoxCase{"below", 1, 0.01, 1, false},
                      BoxCase{"above", 1, -1, -0.01, false}, BoxCase{"behind", 2, 0.01, 1, false},
                      BoxCase{"ahead of", 2, -1, -0.01, false},
                      BoxCase{"in a box of zero width", 0, 0, 0, false}));

TEST(Scan, ACrewVesselExactlyOnTheBoundaryIsOutside) {
    InFreshProcess([] {
        CrewSim sim;
        CrewManager crew;
        OBJHANDLE ship = ReadyShip(sim, crew);
        // Standing where the ship stands, heading north at longitude and latitude 0,
        // the member is exactly at x = 0 and z = 0 of the ship's frame.
        OBJHANDLE member = sim.Landed("Kvor_John_Smith", "Kvor");
        VECTOR3 p = CrewSim::RelPos(ship, member);
        // The boundary cases mean something only if these are exact zeros, hence ASSERT_EQ and no
        // tolerance.
        ASSERT_EQ(p.x, 0.0);
        ASSERT_EQ(p.z, 0.0);
        struct Box {
            float xMin, xMax, zMin, zMax;
        };
        // Each box has one face at 0, where the member stands, and holds the member well inside on
        // the other axes.
        for (const Box& b :
             {Box{-1, 0, -1, 1}, Box{0, 1, -1, 1}, Box{-1, 1, -1, 0}, Box{-1, 1, 0, 1}}) {
            ASSERT_EQ(crew.SetAirlockBox(1, b.xMin, b.xMax, -6, 6, b.zMin, b.zMax), 1);
            ScanNow(crew);
            EXPECT_EQ(StepAndScan(sim, crew), 0);
        }
        // The same member comes aboard once no face touches 0, which shows that the boundary alone
        // kept it out before.
        ASSERT_EQ(crew.SetAirlockBox(1, -1, 1, -6, 6, -1, 1), 1);
        ScanNow(crew);
        EXPECT_EQ(StepAndScan(sim, crew), 1);
    });
}

TEST(Scan, ComesOnceMoreThanAQuarterSecondHasGatheredAndOnlyWhileOpen) {
    InFreshProcess([] {
        CrewSim sim;  // steps of 1/16 s
        CrewManager crew;
        ReadyShip(sim, crew, "Ship1", 0, 0, 0);
        sim.Landed("Kvor_Capt-John_Smith", "Kvor", -1.5, 4.5);
        // The focus is on another vessel: the member who walks in takes it aboard.
        oapiSetFocusObject(sim.Landed("Elsewhere", "Ship", 100, 0));
        // The timer is already due, so for these twelve steps only the closed door holds the scan
        // back.
        ScanNow(crew);
        for (int i = 0; i < 12; ++i) EXPECT_EQ(StepAndScan(sim, crew), 0) << "closed, step " << i;
        crew.SetAirlockOpen(1);
        // Starting from zero, four steps of 1/16 s gather exactly 0.25 s, which is not yet more
        // than the limit. The fifth makes 0.3125 s and scans. Sixteenths are exact in binary, so
        // no rounding blurs the boundary.
        airlockRecords[crew.recordIndex].scanTimer = 0.0;
        for (int i = 0; i < 4; ++i) EXPECT_EQ(StepAndScan(sim, crew), 0) << "step " << i;  // 0.25 s
        EXPECT_EQ(StepAndScan(sim, crew), 1);
        // The vessel's name carries role and member: in Kvor_Capt-John_Smith the part before '-'
        // is the role, and the underscore in the rest becomes a space.
        EXPECT_EQ(std::string(crew.LastArrivalName()), "John Smith");
        EXPECT_EQ(std::string(crew.CrewRoleOf("John Smith")), "Capt");
        EXPECT_EQ(crew.CrewAgeOf("John Smith"), 41);
        EXPECT_EQ(crew.roster[0].pulse, 60);
        EXPECT_EQ(crew.roster[0].weight, 75);
        EXPECT_EQ(oapiGetFocusObject(), crew.hVessel);
    });
}

TEST(Scan, AFullShipLeavesTheCrewVesselOutsideUntilASeatIsFree) {
    InFreshProcess([] {
        CrewSim sim;
        CrewManager crew;
        OBJHANDLE ship = ReadyShip(sim, crew);
        crew.SetSeatLimit(1);
        crew.AddCrew("Ann", 30, 60, 70, "Sci");
        sim.Landed("Kvor_John_Smith", "Kvor", -1.5, 4.5);
        const double mass = oapiGetEmptyMass(ship);
        // Forty steps of 1/16 s make 2.5 s, enough for several scans, and each must leave the
        // member outside while Ann holds the only seat.
        for (int i = 0; i < 40; ++i) EXPECT_EQ(StepAndScan(sim, crew), 0);
        EXPECT_NE(oapiGetObjectByName("Kvor_John_Smith"), nullptr);
        // Ann came through AddCrew, which does not count as an arrival at the airlock.
        EXPECT_EQ(std::string(crew.LastArrivalName()), "");
        EXPECT_DOUBLE_EQ(oapiGetEmptyMass(ship), mass);

        crew.RemoveCrew("Ann");
        ScanNow(crew);
        EXPECT_EQ(StepAndScan(sim, crew), 1);
        EXPECT_EQ(std::string(crew.CrewNameAt(0)), "John Smith");
        // The vessel's name has no '-', so there is no role and the whole rest is the member's
        // name.
        EXPECT_EQ(std::string(crew.CrewRoleAt(0)), "");
        EXPECT_EQ(oapiGetObjectByName("Kvor_John_Smith"), nullptr);
    });
}

TEST(Scan, PassesOverVesselsThatCarryNoMemberOrNoNameAndTransferVesselsForOtherShips) {
    InFreshProcess([] {
        CrewSim sim;
        // KvorOne has the K-Vo point alone and KvorLast has it ahead of a Hand point. Neither
        // arrangement marks a vessel that carries a member, even though both names have the right
        // form.
        sim.Write("Config/Vessels/KvorOne.cfg",
                  "Size = 1\nMass = 75\nBEGIN_ATTACHMENT\nP 41 60 75  0 0 0  0 0 0  K-Vo\n"
                  "END_ATTACHMENT\n");
        sim.Write("Config/Vessels/KvorLast.cfg",
                  "Size = 1\nMass = 75\nBEGIN_ATTACHMENT\nP 41 60 75  0 0 0  0 0 0  K-Vo\n"
                  "P 0 0 0  0 0 1  0 1 0  Hand\nEND_ATTACHMENT\n");
        CrewManager crew;
        ReadyShip(sim, crew);
        // All inside the box, listed before the real member.
        sim.Landed("KvorTOtherShip", "Kvor", -1.5, 4.0);
        sim.Landed("Kvor_One_Point", "KvorOne", -1.0, 4.5);
        sim.Landed("Kvor_Wrong_Last", "KvorLast", -2.0, 4.5);
        sim.Landed("Crew_Ship", "Ship", -1.5, 30);
        // Crew vessels without a member name can never come aboard: they must
        // not bar the airlock to the member behind them.
        sim.Landed("Kvor_", "Kvor", -1.2, 4.5);
        sim.Landed("Kvor_Capt-", "Kvor", -1.8, 4.5);
        sim.Landed("Kvor_Capt-John_Smith", "Kvor", -1.5, 5.0);
        ScanNow(crew);
        // A single scan has to get past all the unsuitable vessels and reach the real member,
        // instead of stopping at the first one it cannot take.
        EXPECT_EQ(StepAndScan(sim, crew), 1);
        EXPECT_EQ(crew.CrewCount(), 1);
        EXPECT_EQ(std::string(crew.CrewNameAt(0)), "John Smith");
        for (std::string left :
             {"KvorTOtherShip", "Kvor_One_Point", "Kvor_Wrong_Last", "Kvor_", "Kvor_Capt-"})
            EXPECT_NE(oapiGetObjectByName(left.data()), nullptr) << left;
    });
}

// Before the library is ready, StepCrew and the door calls answer -1, which differs from the 0 of
// a scan that took nobody. Binding a ship is not enough to change that. SetAirlockIndex reports
// its refusal as 0 instead.
TEST(Scan, StepCrewRefusesUntilTheLibraryIsReady) {
    InFreshProcess([] {
        CrewSim sim;
        CrewManager crew;
        EXPECT_EQ(crew.StepCrew(), -1);
        ASSERT_EQ(crew.Bind(sim.Landed("Ship1", "Ship")), 1);
        EXPECT_EQ(crew.StepCrew(), -1);
        EXPECT_EQ(crew.SetAirlockOpen(1), -1);
        EXPECT_EQ(crew.IsAirlockOpen(), -1);
        EXPECT_EQ(crew.SetAirlockIndex(1), 0);
    });
}

}  // namespace
