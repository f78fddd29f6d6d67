// Members leaving: EVA and ejection as a crew vessel beside the ship, with its
// record for the crew service; transfer into the airlock of a docked ship and
// the receiving ship's side of it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <ostream>
#include <string>

#include "CrewFixture.h"
#include "CrewManager.h"
#include "CrewVesselRecord.h"

namespace {

using crewtest::CrewSim;
using crewtest::InFreshProcess;
using crewtest::ReadyShip;
namespace fs = std::filesystem;

CrewVesselRecord ReadRecord(const char* path) {
    CrewVesselRecord r{};
    EXPECT_TRUE(ReadRecordFile(path, r)) << path;
    return r;
}

// v in the frame of the vessel h.
VECTOR3 InFrameOf(OBJHANDLE h, const VECTOR3& v) {
    MATRIX3 R;
    oapiGetRotationMatrix(h, &R);
    return _V(R.m11 * v.x + R.m21 * v.y + R.m31 * v.z, R.m12 * v.x + R.m22 * v.y + R.m32 * v.z,
              R.m13 * v.x + R.m23 * v.y + R.m33 * v.z);
}

VECTOR3 RelativeVelocity(OBJHANDLE ship, OBJHANDLE other) {
    VECTOR3 a, b;
    oapiGetGlobalVel(ship, &a);
    oapiGetGlobalVel(other, &b);
    return InFrameOf(ship, _V(b.x - a.x, b.y - a.y, b.z - a.z));
}

void ExpectNear(const VECTOR3& got, const VECTOR3& want, double tol = 1e-9) {
    EXPECT_NEAR(got.x, want.x, tol);
    EXPECT_NEAR(got.y, want.y, tol);
    EXPECT_NEAR(got.z, want.z, tol);
}

struct NameCase {
    const char* role;
    const char* name;
    bool nameTaken;
    const char* vessel;
    const char* recordText;
    const char* mesh;
};

// Names the case in test listings.
void PrintTo(const NameCase& c, std::ostream* os) {
    *os << c.vessel;
}

class EvaNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(EvaNameTest, TheCrewVesselIsNamedFromRoleAndNameAndTheRecordDescribesTheMember) {
    const NameCase& c = GetParam();
    InFreshProcess([&] {
        CrewSim sim;
        CrewManager crew;
        OBJHANDLE ship = ReadyShip(sim, crew);
        crew.AddCrew(c.name, 41, 60, 75, c.role);
        if (c.nameTaken)
            sim.Landed(
                std::string("Kvor_") + (c.role[0] ? std::string(c.role) + "-" : "") + "John_Smith",
                "Ship", 100, 0);
        const double mass = oapiGetEmptyMass(ship);
        ASSERT_EQ(crew.SendOnEva(c.name), 1);
        std::string vessel = c.vessel;  // the API takes names as writable text
        EXPECT_NE(oapiGetObjectByName(vessel.data()), nullptr) << c.vessel;
        EXPECT_EQ(crew.CrewCount(), 0);
        EXPECT_EQ(std::string(crew.LastDepartureName()), c.name);
        EXPECT_DOUBLE_EQ(oapiGetEmptyMass(ship), mass - 75);
        CrewVesselRecord r = ReadRecord("config\\Kvortmp.cfg");
        EXPECT_EQ(std::string(r.text), c.recordText);
        EXPECT_EQ(std::string(r.mesh), c.mesh);
        EXPECT_EQ(r.age, 41);
        EXPECT_EQ(r.pulse, 60);
        EXPECT_EQ(r.param, 100);
        EXPECT_EQ(r.weight, 75);
        EXPECT_EQ(r.zero, 0);
        EXPECT_EQ(r.ejectMark, 0);
        // Placed at the EVA position, (0, 0, 3) after binding.
        VECTOR3 p = CrewSim::RelPos(ship, oapiGetObjectByName(vessel.data()));
        ExpectNear(p, _V(0, 0, 3), 1e-6);
    });
}

INSTANTIATE_TEST_SUITE_P(
    Names, EvaNameTest,
    ::testing::Values(NameCase{"Capt", "John Smith", false, "Kvor_Capt-John_Smith",
                               "Kvor_Capt-John Smith", "kvor/kvorp"},
                      NameCase{"Capt", "John Smith", true, "Kvor_Capt-John_Smith1",
                               "Kvor_Capt-John Smith", "kvor/kvorp"},
                      NameCase{"", "John Smith", false, "Kvor_John_Smith", "Kvor_John Smith",
                               "kvor/kvor"}));

TEST(Eva, OutOfRangeAgeAndPulseAreWrittenAsTheirDefaults) {
    InFreshProcess([] {
        CrewSim sim;
        CrewManager crew;
        ReadyShip(sim, crew);
        crew.AddCrew("Old Man", 130, 150, 75, "Doc");
        ASSERT_EQ(crew.SendOnEva("old man"), 1);
        CrewVesselRecord r = ReadRecord("config\\Kvortmp.cfg");
        EXPECT_EQ(r.age, 41);
        EXPECT_EQ(r.pulse, 60);
        EXPECT_EQ(std::string(r.mesh), "kvor/kvorMED");
    });
}

TEST(Eva, AClosedAirlockStopsAnEvaButNotAnEjection) {
    InFreshProcess([] {
        CrewSim sim;
        CrewManager crew;
        OBJHANDLE ship = ReadyShip(sim, crew, "Ship1", 0, 0, 0);
        crew.AddCrew("John Smith", 41, 60, 75, "Capt");
        crew.AddCrew("Ann Lee", 35, 72, 61, "Sci");
        EXPECT_EQ(crew.SendOnEva("Ann Lee"), -1);
        EXPECT_EQ(std::string(crew.LastDepartureName()), "");
        EXPECT_EQ(crew.CrewCount(), 2);
        EXPECT_EQ(crew.SendOnEva("Nobody"), -1);  // the airlock is tested first
        EXPECT_EQ(crew.EjectCrew("Nobody"), -4);
        EXPECT_EQ(crew.EjectCrew(nullptr), -4);
        EXPECT_EQ(crew.EjectCrew(std::string(40, 'A').c_str()), -4);

        ASSERT_EQ(crew.EjectCrew("Ann Lee"), 1);
        EXPECT_EQ(std::string(crew.LastDepartureName()), "Ann Lee");
        OBJHANDLE member = oapiGetObjectByName("Kvor_Sci-Ann_Lee");
        ASSERT_NE(member, nullptr);
        EXPECT_EQ(ReadRecord("config\\Kvortmp.cfg").ejectMark, 1);
        EXPECT_EQ(airlockRecords[crew.recordIndex].ejectMark, 0);
        EXPECT_EQ(airlockRecords[crew.recordIndex].noDockTransfer, 0);
        // With the ship at rest the member moves away at 2 m/s along the ship's y axis.
        ExpectNear(RelativeVelocity(ship, member), _V(0, 2, 0));
        ExpectNear(CrewSim::RelPos(ship, member), _V(0, 0, 0), 1e-6);

        crew.RemoveCrew("John Smith");
        EXPECT_EQ(crew.EjectCrew("John Smith"), 0);  // nobody aboard
    });
}

TEST(Eva, ATurningShipPushesTheMemberForwardAndEvaRotationTurnsHim) {
    InFreshProcess([] {
        CrewSim sim;
        CrewManager crew;
        OBJHANDLE ship = sim.Flying("Ship1", "Ship");
        ASSERT_EQ(crew.Bind(ship), 1);
        ASSERT_EQ(crew.SetAirlockBox(1, -3, 0, -6, 6, 3, 6), 1);
        crew.AddCrew("John Smith", 41, 60, 75, "Capt");
        CrewSim::I(ship)->SetAngularVel(_V(0.1, 0, 0));
        ASSERT_EQ(crew.SetEvaPlacement(_V(-1.88, -1.2778, 1.88), _V(0, 0, PI / 2)), 1);
        ASSERT_EQ(crew.SendOnEva("John Smith"), 1);
        OBJHANDLE member = oapiGetObjectByName("Kvor_Capt-John_Smith");
        ASSERT_NE(member, nullptr);
        // 5 x 0.1 rad/s gives 0.5 m/s along z on top of the ship's own velocity.
        ExpectNear(RelativeVelocity(ship, member), _V(0, 0, 0.5));
        ExpectNear(CrewSim::RelPos(ship, member), _V(-1.88, -1.2778, 1.88), 1e-6);
        // A quarter turn about z: the member's x axis is the ship's -y axis.
        MATRIX3 Rs, Rm;
        oapiGetRotationMatrix(ship, &Rs);
        oapiGetRotationMatrix(member, &Rm);
        ExpectNear(_V(Rm.m11, Rm.m21, Rm.m31), _V(-Rs.m12, -Rs.m22, -Rs.m32));
        ExpectNear(_V(Rm.m13, Rm.m23, Rm.m33), _V(Rs.m13, Rs.m23, Rs.m33));
    });
}

// The push forward is 5 m per rad/s of pitch rate and of yaw rate, whatever
// their sense; a roll pushes nobody.
TEST(Eva, PitchAndYawRatesPushTheMemberForwardRollDoesNot) {
    const struct {
        VECTOR3 w;                       // [rad/s] the ship's angular velocity, its own frame
        double push_ms;                  // [m/s] along the ship's z
    } cases[] = {{{{0, 0.2, 0}}, 1.0},   // yawing
                 {{{0, -0.2, 0}}, 1.0},  // yawing the other way
                 {{{0, 0, 0.3}}, 0.0},   // rolling
                 {{{-0.1, 0.2, 0.5}}, 1.5}};
    for (const auto& c : cases) {
        InFreshProcess([&] {
            CrewSim sim;
            CrewManager crew;
            OBJHANDLE ship = sim.Flying("Ship1", "Ship");
            ASSERT_EQ(crew.Bind(ship), 1);
            ASSERT_EQ(crew.SetAirlockBox(1, -3, 0, -6, 6, 3, 6), 1);
            crew.AddCrew("John Smith", 41, 60, 75, "Capt");
            CrewSim::I(ship)->SetAngularVel(c.w);
            ASSERT_EQ(crew.SendOnEva("John Smith"), 1);
            OBJHANDLE member = oapiGetObjectByName("Kvor_Capt-John_Smith");
            ASSERT_NE(member, nullptr);
            ExpectNear(RelativeVelocity(ship, member), _V(0, 0, c.push_ms));
        });
    }
}

TEST(Eva, ACrewVesselTheHostRefusesIsAFailedLaunchAndTheMemberStays) {
    InFreshProcess([] {
        CrewSim sim({.crewClass = false});
        CrewManager crew;
        OBJHANDLE ship = ReadyShip(sim, crew);
        crew.AddCrew("John Smith", 41, 60, 75, "Capt");
        const double mass = oapiGetEmptyMass(ship);
        EXPECT_EQ(crew.SendOnEva("John Smith"), -6);
        EXPECT_EQ(crew.EjectCrew("John Smith"), -6);
        EXPECT_EQ(crew.CrewCount(), 1);
        EXPECT_EQ(std::string(crew.LastDepartureName()), "");
        EXPECT_DOUBLE_EQ(oapiGetEmptyMass(ship), mass);
    });
}

// Two ships in flight, Ship1's front port (0) docked to Ship2's rear port (1).
struct Docked {
    CrewSim sim;
    CrewManager c1, c2;
    OBJHANDLE s1, s2;
    explicit Docked(const std::string& name2 = "Ship2", bool bind2 = true) {
        s1 = sim.Flying("Ship1", "Ship");
        s2 = sim.Flying(name2, "Ship", _V(0, 0, 8));
        EXPECT_EQ(c1.Bind(s1), 1);
        EXPECT_EQ(c1.SetAirlockBox(1, -3, 0, -6, 6, 3, 6), 1);
        c1.AddCrew("John Smith", 41, 60, 75, "Capt");
        if (bind2) {
            EXPECT_EQ(c2.Bind(s2), 1);
            EXPECT_EQ(c2.SetAirlockBox(1, -3, 0, -6, 6, 3, 6), 1);
            c2.AddCrew("Bob Ray", 50, 65, 90, "Eng");
        }
        EXPECT_EQ(CrewSim::I(s1)->Dock(s2, 0, 1, 0), 0);
    }
};

// A record that cannot be written (a folder stands in its place) is a failed
// launch: the member stays aboard, no crew vessel goes out with whatever person
// the crew service read last.
TEST(Eva, ARecordThatCannotBeWrittenIsAFailedLaunchAndTheMemberStays) {
    for (const char* record : {"Config/Kvortmp.cfg", "Config/KvortmpT.cfg"}) {
        InFreshProcess([&] {
            const bool transfer = std::string(record) == "Config/KvortmpT.cfg";
            Docked d;
            if (!transfer) CrewSim::I(d.s1)->Undock(0);
            fs::create_directories(record);
            const double mass = oapiGetEmptyMass(d.s1);
            const DWORD vessels = oapiGetVesselCount();
            EXPECT_EQ(d.c1.SendOnEva("John Smith"), -6) << record;
            EXPECT_EQ(d.c1.CrewCount(), 1);
            EXPECT_EQ(std::string(d.c1.LastDepartureName()), "");
            EXPECT_DOUBLE_EQ(oapiGetEmptyMass(d.s1), mass);
            EXPECT_EQ(oapiGetVesselCount(), vessels) << "a crew vessel went out";
        });
    }
}

TEST(Transfer, AMemberPassesIntoTheDockedShipsAirlockAndIsTakenAboardThere) {
    InFreshProcess([] {
        Docked d;
        ASSERT_EQ(d.c1.SendOnEva("John Smith"), 2);
        EXPECT_EQ(d.c1.CrewCount(), 0);
        EXPECT_EQ(std::string(d.c1.LastDepartureName()), "John Smith");
        OBJHANDLE t = oapiGetObjectByName("KvorTShip2");
        ASSERT_NE(t, nullptr);
        ExpectNear(CrewSim::RelPos(d.s2, t), _V(-1.5, 0, 4.5), 1e-6);  // the box's centre
        ExpectNear(RelativeVelocity(d.s2, t), _V(0, 0, 0), 1e-9);
        CrewVesselRecord r = ReadRecord("config\\KvortmpT.cfg");
        EXPECT_EQ(std::string(r.text), "Kvor_Capt-John Smith");
        EXPECT_EQ(r.ejectMark, 0);
        VESSEL* tv = CrewSim::I(t);
        ATTACHMENTHANDLE last = tv->GetAttachmentHandle(true, tv->AttachmentCount(true) - 1);
        EXPECT_EQ(std::string(tv->GetAttachmentId(last)), "K-Vo");

        int arrived = 0;
        for (int i = 0; i < 40 && arrived == 0; ++i) {
            d.sim.Step();
            arrived = d.c2.StepCrew();
        }
        EXPECT_EQ(arrived, 2);
        // A member transferred in does not take the focus from the ship he left.
        EXPECT_EQ(oapiGetFocusObject(), d.s1);
        EXPECT_EQ(d.c2.CrewCount(), 2);
        EXPECT_EQ(std::string(d.c2.CrewNameAt(1)), "John Smith");
        EXPECT_EQ(std::string(d.c2.CrewRoleAt(1)), "Capt");
        EXPECT_EQ(d.c2.CrewAgeAt(1), 41);
        EXPECT_EQ(d.c2.roster[1].weight, 75);
        EXPECT_EQ(oapiGetObjectByName("KvorTShip2"), nullptr);
        EXPECT_FALSE(fs::exists("Config/KvortmpT.cfg"));
    });
}

TEST(Transfer, ASecondTransferWaitsUntilTheFirstIsAboard) {
    InFreshProcess([] {
        Docked d;
        ASSERT_EQ(d.c2.SetAirlockIndex(1), 1);  // Ship2's rear port, docked to Ship1
        ASSERT_EQ(d.c1.SendOnEva("John Smith"), 2);
        // Back the other way while John is on his way: the hand-over file is his.
        EXPECT_EQ(d.c2.SendOnEva("Bob Ray"), -6);
        EXPECT_EQ(d.c2.CrewCount(), 1);
        EXPECT_EQ(oapiGetObjectByName("KvorTShip1"), nullptr);
        EXPECT_EQ(std::string(ReadRecord("config\\KvortmpT.cfg").text), "Kvor_Capt-John Smith");

        int arrived = 0;
        for (int i = 0; i < 40 && arrived == 0; ++i) {
            d.sim.Step();
            arrived = d.c2.StepCrew();
        }
        ASSERT_EQ(arrived, 2);
        EXPECT_EQ(std::string(d.c2.CrewNameAt(1)), "John Smith");
        EXPECT_EQ(d.c2.CrewAgeAt(1), 41);
        EXPECT_EQ(d.c2.SendOnEva("Bob Ray"), 2);  // John is aboard: the way is free
    });
}

// The hand-over file vanished on the way (another program, a user): the module's
// record buffer still holds the sender's record, and the member arrives with it.
TEST(Transfer, AMemberWhoseFileVanishedArrivesWithTheSendersRecord) {
    InFreshProcess([] {
        Docked d;
        d.c1.AddCrew("Ann Lee", 35, 72, 61, "Sci");
        ASSERT_EQ(d.c1.SendOnEva("Ann Lee"), 2);
        ASSERT_TRUE(fs::remove("Config/KvortmpT.cfg"));
        int arrived = 0;
        for (int i = 0; i < 40 && arrived == 0; ++i) {
            d.sim.Step();
            arrived = d.c2.StepCrew();
        }
        ASSERT_EQ(arrived, 2);
        EXPECT_EQ(d.c2.CrewAgeOf("Ann Lee"), 35);
        EXPECT_EQ(std::string(d.c2.CrewRoleOf("Ann Lee")), "Sci");
        EXPECT_EQ(d.c2.roster[1].pulse, 72);
        EXPECT_EQ(d.c2.roster[1].weight, 61);
        EXPECT_EQ(oapiGetObjectByName("KvorTShip2"), nullptr);
    });
}

// Only a vessel that a receiving ship's scan would take as a transfer vessel
// (of the crew service's class, with two points to parents) holds the one
// hand-over file; a vessel that merely shares the name's beginning does not.
TEST(Transfer, OnlyAWaitingTransferVesselHoldsBackTheNextTransfer) {
    const struct {
        const char* name;
        const char* cls;
        int result;
    } cases[] = {{"KvorTanker", "Ship", 2},     // a plain tanker
                 {"KvorTanker", "KvorOne", 2},  // of the class family, one point to parents
                 {"KvorTanker", "Kvor", -6},    // would be taken by a ship named "anker"
                 {"KvorTShip9", "Kvor", -6}};   // waiting for another ship
    for (const auto& c : cases) {
        InFreshProcess([&] {
            Docked d;
            d.sim.Write("Config/Vessels/KvorOne.cfg",
                        "Size = 1\nMass = 75\nBEGIN_ATTACHMENT\nP 41 60 75  0 0 0  0 0 0  K-Vo\n"
                        "END_ATTACHMENT\n");
            d.sim.Flying(c.name, c.cls, _V(0, 0, 5000));
            EXPECT_EQ(d.c1.SendOnEva("John Smith"), c.result) << c.name << ":" << c.cls;
            EXPECT_EQ(oapiGetObjectByName("KvorTShip2") != nullptr, c.result == 2);
        });
    }
}

struct RefusedCase {
    const char* what;
    int expected;
};

// Names the case in test listings.
void PrintTo(const RefusedCase& c, std::ostream* os) {
    *os << c.what;
}

class TransferRefusedTest : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(TransferRefusedTest, LeavesTheMemberAboardAndWritesNoTransferFile) {
    const RefusedCase& c = GetParam();
    InFreshProcess([&] {
        const std::string what = c.what;
        const std::string longName(34, 'S');
        Docked d(what == "long name" ? longName : "Ship2", what != "no crew point");
        if (what == "closed") d.c2.SetAirlockOpen(0);
        if (what == "full") d.c2.SetSeatLimit(1);
        if (what == "name taken") d.sim.Flying("KvorTShip2", "Ship", _V(0, 0, 100));
        EXPECT_EQ(d.c1.SendOnEva("John Smith"), c.expected);
        EXPECT_EQ(d.c1.CrewCount(), 1);
        EXPECT_EQ(std::string(d.c1.LastDepartureName()), "");
        EXPECT_FALSE(fs::exists("Config/KvortmpT.cfg"));
    });
}

INSTANTIATE_TEST_SUITE_P(Cases, TransferRefusedTest,
                         ::testing::Values(RefusedCase{"closed", -2}, RefusedCase{"full", -3},
                                           RefusedCase{"no crew point", -5},
                                           RefusedCase{"long name", -6},
                                           RefusedCase{"name taken", -6}));

TEST(Transfer, DockedAtAnotherPortThanTheSelectedOneTheMemberGoesOnEva) {
    InFreshProcess([] {
        Docked d;
        ASSERT_EQ(d.c1.SetAirlockIndex(1), 1);
        EXPECT_EQ(d.c1.SendOnEva("John Smith"), 1);
        EXPECT_NE(oapiGetObjectByName("Kvor_Capt-John_Smith"), nullptr);
        EXPECT_EQ(oapiGetObjectByName("KvorTShip2"), nullptr);
    });
}

// The receiving side alone: a transfer vessel for Ship1 standing in its box,
// whose entrant point carries (41, 60, 75).
struct ReceiveCase {
    const char* what;
    int arrived;            // StepCrew's result
    const char* from = "";  // the member's name when he came aboard
};

// Names the case in test listings.
void PrintTo(const ReceiveCase& c, std::ostream* os) {
    *os << c.what;
}

class ReceiveTest : public ::testing::TestWithParam<ReceiveCase> {};

TEST_P(ReceiveTest, AWholeRecordOrTheBufferOfTheSameMemberBringsHimAboard) {
    const ReceiveCase& c = GetParam();
    InFreshProcess([&] {
        const std::string what = c.what;
        CrewSim sim;
        CrewManager crew;
        ReadyShip(sim, crew);
        if (what == "full") {
            crew.SetSeatLimit(1);
            crew.AddCrew("Bob Ray", 50, 65, 90, "Eng");
        }
        CrewVesselRecord r{};
        std::strcpy(r.text, "Kvor_Sci-Ann Lee");
        r.age = 35, r.pulse = 72, r.param = 100, r.weight = 61;
        if (what == "whole" || what == "full") WriteRecordFile("config\\KvortmpT.cfg", r);
        if (what == "nameless") {
            // The vessel's own numbers, but nobody who could come aboard: once
            // the file is used up, the buffer that it left must not keep the
            // vessel standing.
            std::strcpy(r.text, "Kvor_Sci-");
            r.age = 41, r.pulse = 60, r.weight = 75;
            WriteRecordFile("config\\KvortmpT.cfg", r);
        }
        if (what == "short" || what == "short, kept")
            sim.Write("Config/KvortmpT.cfg", std::string(50, 'x'));
        // What the buffer held before makes a person only where it is the
        // person on the vessel's entrant point.
        std::strcpy(recordBuffer.text, "Kvor_Old-Kept Person");
        recordBuffer.age = 70, recordBuffer.pulse = 60, recordBuffer.weight = 75;
        if (what == "missing, kept" || what == "short, kept") recordBuffer.age = 41;
        sim.Landed("KvorTShip1", "Kvor", -1.5, 4.5);

        int got = 0;
        for (int i = 0; i < 40 && got == 0; ++i) {
            sim.Step();
            got = crew.StepCrew();
        }
        EXPECT_EQ(got, c.arrived);
        for (const char* name : {"Ann Lee", "Kept Person"})
            EXPECT_EQ(crew.CrewAgeOf(name) > 0, name == std::string(c.from)) << name;
        if (c.arrived == 2) {
            EXPECT_EQ(crew.CrewAgeOf(c.from), c.from == std::string("Ann Lee") ? 35 : 41);
            EXPECT_EQ(oapiGetObjectByName("KvorTShip1"), nullptr);
        } else {
            // A full ship leaves the transfer vessel for later; one without its
            // record can never come aboard and is not left standing for ever.
            EXPECT_EQ(oapiGetObjectByName("KvorTShip1") != nullptr, what == "full");
        }
        // A full ship leaves the file for later; otherwise it is used once.
        EXPECT_EQ(fs::exists("Config/KvortmpT.cfg"), what == "full");
    });
}

INSTANTIATE_TEST_SUITE_P(Cases, ReceiveTest,
                         ::testing::Values(ReceiveCase{"whole", 2, "Ann Lee"},
                                           ReceiveCase{"missing", 0}, ReceiveCase{"short", 0},
                                           ReceiveCase{"missing, kept", 2, "Kept Person"},
                                           ReceiveCase{"short, kept", 2, "Kept Person"},
                                           ReceiveCase{"nameless", 0}, ReceiveCase{"full", 0}));

}  // namespace
