// Docked vessels as a scenario holds them: a pair that stands port to port
// keeps the places read; a vessel docked to a plain vessel whose block places
// it by nothing else flies at its mate's port (from the mate's DOCKLIST), never
// standing landed where no line put it.
#include <gtest/gtest.h>

#include "ScenarioFixture.h"
#include "physics/VectorMath.h"
#include "scenario/ScenarioFile.h"
#include "scenario/ScenarioIo.h"

namespace {

const char* kScenario = R"(BEGIN_ENVIRONMENT
  System Sol
  Date MJD 51982.0000000000
END_ENVIRONMENT

BEGIN_SHIPS
Hub:Dockable
  STATUS Orbiting Earth
  RPOS 0 6771000 0
  RVEL 7700 0 0
  AROT 0 0 0
  DOCKINFO 1:0,Pod
END
Pod:Glider
  STATUS Orbiting Earth
  DOCKINFO 0:1,Hub
END
END_SHIPS
)";

TEST(DockedPlaces, AVesselPlacedOnlyByItsDockFliesAtItsMatesPort) {
    scenariotest::SimDir dir;
    dir.Write("Config/Vessels/Glider.cfg", "Module = NotHere\nSize = 3\n");
    host::World world;
    host::Scenario scenario;
    std::string error;
    ASSERT_TRUE(host::ParseScenario(kScenario, "docked.scn", scenario, error)) << error;
    ASSERT_TRUE(host::LoadScenario(world, scenario, error)) << error;
    host::Vessel* hub = world.FindByName("Hub");
    host::Vessel* pod = world.FindByName("Pod");
    ASSERT_TRUE(hub && pod);
    EXPECT_FALSE(pod->state.landed);
    // Hub's port 1 sits 2 m behind its centre (Dockable's DOCKLIST).
    const VECTOR3 port =
        operator+(hub->state.pos_m, host::physics::Mul(hub->state.R, _V(0, 0, -2)));
    EXPECT_LT(host::physics::Length(operator-(pod->state.pos_m, port)), 1e-6);
    host::Scenario saved;
    ASSERT_TRUE(host::ParseScenario(host::FormatWorldScenario(world), "saved", saved, error))
        << error;
    ASSERT_EQ(saved.vessels.size(), 2u);
    const host::ScenarioVessel& back = saved.vessels[1];
    ASSERT_EQ(back.name, "Pod");
    std::vector<std::string> lines;
    for (const host::ScenarioLine& l : back.lines) lines.push_back(l.text);
    EXPECT_EQ(lines[0], "STATUS Orbiting Earth");
    EXPECT_EQ(lines[1].substr(0, 5), "RPOS ");
    EXPECT_NE(std::find(lines.begin(), lines.end(), "DOCKINFO 0:1,Hub"), lines.end());
}

}  // namespace
