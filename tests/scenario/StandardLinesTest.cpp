// Reading the standard vessel lines into a vessel status, the lines that act on
// the vessel at once, the ones that wait for every vessel, and bad input.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "ScenarioFixture.h"
#include "VesselAPI.h"
#include "scenario/ScenarioFile.h"
#include "scenario/ScenarioIo.h"
#include "scenario/StandardLines.h"

namespace {

using scenariotest::SimDir;
using scenariotest::Warnings;

// Degrees to radians: the lines write angles in degrees, while the status holds them in radians.
constexpr double kRad = 0.017453292519943295;

// Each test gets its own world with two vessels, A and B, and feeds them single scenario lines.
// Both vessels' lines go into the one status, so a later line overwrites what an earlier one
// stored there.
class Lines : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* name : {"A", "B"}) {
            host::VesselCreation how;
            how.name = name;
            how.className = "Bare";
            std::string error;
            ASSERT_NE(world.CreateVessel(how, error), nullptr) << error;
        }
        a = world.FindByName("A");
        b = world.FindByName("B");
        // Two tanks, two thrusters, two docks and a parent point on A; a child point on B.
        for (double max : {500.0, 100.0}) {
            // The sizes differ so that a level, which is a fraction, can be told from a mass: 0.5
            // must give 250 kg in one tank and 50 kg in the other. Each pass also gives both
            // vessels a dock, so that links can name ports 0 and 1.
            a->propulsion.propellants.push_back(std::make_unique<host::Propellant>());
            a->propulsion.propellants.back()->maxMass_kg = max;
            a->propulsion.AddThruster();
            a->attach.docks.push_back(std::make_unique<host::DockPort>());
            b->attach.docks.push_back(std::make_unique<host::DockPort>());
        }
        a->attach.toParent.push_back(std::make_unique<host::AttachmentPoint>());
        // The point is put straight into the list, so its direction has to be set by hand.
        a->attach.toParent.back()->toParent = true;
        b->attach.toChild.push_back(std::make_unique<host::AttachmentPoint>());
        // The version tells the vessel interface which status layout it is given, so it must be
        // set before the first line is parsed.
        status.version = 2;
    }
    void Parse(host::Vessel* v, const char* text) {
        // The interface takes a writable line, so the literal is copied first. Text beyond 255
        // characters would be cut off.
        char line[256];
        std::snprintf(line, sizeof line, "%s", text);
        v->Interface()->ParseScenarioLineEx(line, &status);
    }

    // Members are built in this order and destroyed in reverse, so the directory is there before
    // the world and outlasts it.
    SimDir dir;
    host::World world;
    host::Vessel* a = nullptr;
    host::Vessel* b = nullptr;
    VESSELSTATUS2 status{};
};

TEST_F(Lines, FillTheStatusInItsUnits) {
    for (const char* l :
         {"STATUS Landed Earth", "POS -80.6758250 28.5227500", "HEADING 270.50", "ALT 2.450",
          "AROT 10.000 -20.000 30.000", "VROT 0.0000 1.5000 0.0000", "xpdr 466", "NAVFREQ 0 0"})
        Parse(a, l);
    // 1 is landed; the orbiting line below turns the same field to 0.
    EXPECT_EQ(status.status, 1);
    EXPECT_EQ(status.rbody, host::ToHandle(host::kPlanetId));
    // POS gives longitude first, then latitude.
    EXPECT_DOUBLE_EQ(status.surf_lng, -80.675825 * kRad);
    EXPECT_DOUBLE_EQ(status.surf_lat, 28.52275 * kRad);
    EXPECT_DOUBLE_EQ(status.surf_hdg, 270.5 * kRad);
    EXPECT_NEAR(status.arot.y, -20 * kRad, 1e-15);
    EXPECT_NEAR(status.vrot.y, 1.5 * kRad, 1e-15);
    EXPECT_EQ(status.xpdr, 466u);
    // The transponder line goes both into the status and onto the kept list, where its lower-case
    // keyword comes back in capitals. The other lines parsed so far, apart from NAVFREQ, are not
    // kept.
    EXPECT_EQ(a->keptLines, (std::vector<std::string>{"XPDR 466", "NAVFREQ 0 0"}));

    Parse(a, "STATUS Orbiting Earth");
    Parse(a, "RPOS 6371012.000 -3.500 0.250");
    Parse(a, "RVEL 0.0000 7.5000 -1.2500");
    EXPECT_EQ(status.status, 0);
    // Positions and velocities are stored as written, with no conversion and in the order x, y, z.
    EXPECT_DOUBLE_EQ(status.rpos.x, 6371012.0);
    EXPECT_DOUBLE_EQ(status.rvel.z, -1.25);
    // This also covers ALT, whose value is not checked above: it was at least recognised.
    EXPECT_TRUE(world.FindByName("A")->unknownLines.empty());
}

// The poles are on the planet: a latitude of exactly 90 degrees either way is read.
TEST_F(Lines, APositionAtEitherPoleIsRead) {
    Warnings warnings(world);
    for (double lat : {90.0, -90.0}) {
        // std::to_string writes 90.000000, so the limit itself is tested; a latitude of 95 is
        // refused in the bad lines below.
        Parse(a, ("POS 10.0000000 " + std::to_string(lat)).c_str());
        EXPECT_DOUBLE_EQ(status.surf_lat, lat * kRad) << lat;
    }
    EXPECT_TRUE(warnings.messages.empty());
}

TEST_F(Lines, LevelsActOnTheVesselAtOnce) {
    auto& tanks = a->propulsion.propellants;
    // One fraction applies to every tank: 0.5 of 500 kg and of 100 kg.
    Parse(a, "FUEL 0.5");
    EXPECT_DOUBLE_EQ(tanks[0]->mass_kg, 250);
    EXPECT_DOUBLE_EQ(tanks[1]->mass_kg, 50);
    Parse(a, "PRPLEVEL 1:0.250000");  // tanks left out are empty
    // Tank 0 held 250 kg from the FUEL line, so a zero here shows that it was emptied and not just
    // left alone.
    EXPECT_DOUBLE_EQ(tanks[0]->mass_kg, 0);
    EXPECT_DOUBLE_EQ(tanks[1]->mass_kg, 25);
    Parse(a, "THLEVEL 0:1.000000 1:0.300000");
    EXPECT_DOUBLE_EQ(a->propulsion.thrusters[1]->level, 0.3);
    Parse(a, "AFCMODE 24");
    EXPECT_EQ(a->params.adCtrlMode, 24u);
}

TEST_F(Lines, BadLinesAreReportedAndChangeNothing) {
    Warnings warnings(world);
    struct Case {
        const char* line;
        const char* message;
    } cases[] = {
        {"RPOS 1 2", "A: bad scenario line (RPOS x y z): RPOS 1 2"},
        {"RVEL 1 2 three", "A: bad scenario line (RVEL x y z): RVEL 1 2 three"},
        {"STATUS Hovering Earth",
         "A: bad scenario line (STATUS Landed|Orbiting BODY): STATUS Hovering Earth"},
        {"POS 10 95", "A: bad scenario line (POS longitude latitude): POS 10 95"},
        {"PRPLEVEL 0:1.5", "A: bad scenario line (PRPLEVEL index:level ...): PRPLEVEL 0:1.5"},
        {"THLEVEL 0-1", "A: bad scenario line (THLEVEL index:level ...): THLEVEL 0-1"},
        {"DOCKINFO 0:1", "A: bad scenario line (DOCKINFO port:port,vessel ...): DOCKINFO 0:1"},
        {"PRPLEVEL 7:0.5", "A: PRPLEVEL names tank 7, which the vessel lacks"},
        // Numbers that cannot mean anything: nan, inf, beyond light's speed, a
        // position far past the solar system, angles of many turns, huge indices.
        {"RVEL 1e308 0 0", "A: bad scenario line (RVEL x y z): RVEL 1e308 0 0"},
        {"RVEL 3e8 0 0", "(RVEL x y z)"},
        {"RPOS nan 6371012 0", "(RPOS x y z)"},
        {"RPOS 0 1e16 0", "(RPOS x y z)"},
        {"POS 1e308 10", "(POS longitude latitude)"},
        {"POS 10 nan", "(POS longitude latitude)"},
        {"HEADING inf", "(HEADING degrees)"},
        {"AROT 0 0 1e300", "(AROT a b c)"},
        {"VROT -inf 0 0", "(VROT x y z)"},
        {"AFCMODE 99999999999", "(AFCMODE bits)"},
        {"THLEVEL 99999999999999999999:0.5", "(THLEVEL index:level ...)"},
    };
    // Messages pile up over the cases, so the newest is the one compared. The expected text is
    // only a part of it, which lets the later cases give just the expected form. 3e8 m/s is
    // refused because light travels at 299792458 m/s.
    for (const Case& c : cases) {
        VESSELSTATUS2 before = status;
        Parse(a, c.line);
        EXPECT_EQ(std::memcmp(&before, &status, sizeof status), 0) << c.line;
        ASSERT_FALSE(warnings.messages.empty()) << c.line;
        EXPECT_NE(warnings.messages.back().find(c.message), std::string::npos)
            << warnings.messages.back();
    }
    EXPECT_DOUBLE_EQ(a->propulsion.propellants[0]->mass_kg, 0);
    // The DOCKINFO line without a vessel name must not leave a link waiting to be resolved.
    EXPECT_TRUE(a->pendingLinks.empty());
}

// A refused line of a scenario file is named by its file and line.
TEST(LinesOfAFile, ARefusedNumberNamesItsFileAndLineAndKeepsTheValue) {
    SimDir dir;
    host::World world;
    Warnings warnings(world);
    host::Scenario scenario;
    std::string error;
    ASSERT_TRUE(
        host::ParseScenario("BEGIN_SHIPS\nA:Bare\n  STATUS Orbiting Earth\n"
                            "  RPOS 7000000 0 0\n  RVEL 1e308 0 0\nEND\nEND_SHIPS\n",
                            "bad.scn", scenario, error))
        << error;
    // A refused line is a warning, not an error: the load still succeeds with the vessel's other
    // lines.
    ASSERT_TRUE(host::LoadScenario(world, scenario, error)) << error;
    ASSERT_FALSE(warnings.messages.empty());
    EXPECT_NE(warnings.messages[0].find("bad.scn:5: A: bad scenario line (RVEL x y z)"),
              std::string::npos)
        << warnings.messages[0];
    // The state is read back after a step, since an infinite or huge velocity would spoil the
    // position as soon as the vessel moves. The 1 m tolerance leaves room for the motion of that
    // step.
    world.Step();
    VESSELSTATUS2 s{};
    s.version = 2;
    world.FindByName("A")->Interface()->GetStatusEx(&s);
    EXPECT_TRUE(std::isfinite(s.rpos.x) && std::isfinite(s.rvel.x));
    EXPECT_NEAR(s.rpos.x, 7000000, 1);
}

TEST_F(Lines, UnknownLinesArePassedOverAndReportedOnceAfterLoading) {
    Warnings warnings(world);
    Parse(a, "GEAR 0 0.0000");
    Parse(a, "DOOR1 0 0.0000");
    Parse(a, "GEAR 1 1.0000");
    Parse(b, "GEAR 0 0.0000");  // another vessel reports its own
    EXPECT_TRUE(warnings.messages.empty());
    host::ReportPassedOverLines(world);
    // The second call must add nothing, which the count of two messages, one for each vessel,
    // confirms.
    host::ReportPassedOverLines(world);
    ASSERT_EQ(warnings.messages.size(), 2u);
    EXPECT_NE(warnings.messages[0].find(
                  "A: scenario lines not known to the host, passed over: GEAR DOOR1"),
              std::string::npos)
        << warnings.messages[0];
    // The quote right after GEAR shows that the list ends there, so A's DOOR1 has not slipped into
    // B's report.
    EXPECT_NE(
        warnings.messages[1].find("B: scenario lines not known to the host, passed over: GEAR\""),
        std::string::npos)
        << warnings.messages[1];
}

TEST_F(Lines, DocksAndAttachmentsWaitForEveryVessel) {
    Warnings warnings(world);
    Parse(a, "DOCKINFO 1:0,B");
    Parse(a, "ATTACHED 0:0,B");
    Parse(b, "DOCKINFO 0:1,A");
    Parse(b, "DOCKINFO 1:0,Nobody");
    EXPECT_EQ(a->attach.docks[1]->mate, 0u);  // nothing is linked while loading
    host::ResolveScenarioLinks(world);
    EXPECT_EQ(a->attach.docks[1]->mate, b->Id());
    EXPECT_EQ(a->attach.docks[1]->matePort, 0u);
    EXPECT_EQ(b->attach.docks[0]->mate, a->Id());
    EXPECT_EQ(b->attach.docks[1]->mate, 0u);
    // Only A has an ATTACHED line, yet both ends must point to each other.
    EXPECT_EQ(a->attach.toParent[0]->peer, b->Id());
    EXPECT_EQ(b->attach.toChild[0]->peer, a->Id());
    // The single warning is for the missing vessel; the docking stated from both sides is not
    // reported as a conflict.
    ASSERT_EQ(warnings.messages.size(), 1u);
    EXPECT_NE(warnings.messages[0].find("B: cannot apply DOCKINFO 1:0,Nobody: no such vessel"),
              std::string::npos);
    // Resolving uses up the waiting links.
    EXPECT_TRUE(a->pendingLinks.empty());
}

}  // namespace
