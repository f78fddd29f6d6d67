// Saving and loading a world gives back the same world: a scenario with landed
// and flying vessels, a dock and an attachment is loaded, saved, loaded and
// saved again, and both saves are the same text. The helicopter's own lines
// ride along in its block.
#include <gtest/gtest.h>

#include "ScenarioFixture.h"
#include "scenario/ScenarioFile.h"
#include "scenario/ScenarioIo.h"

namespace {

const char* kScenario = R"(BEGIN_DESC
Two ships docked in flight, a pad, and a carrier with its load.
END_DESC

BEGIN_ENVIRONMENT
  System Sol
  Date MJD 51982.2500000000
END_ENVIRONMENT

BEGIN_FOCUS
  Ship Ship2
END_FOCUS

BEGIN_SHIPS
Pad:Dockable
  STATUS Landed Earth
  POS -80.6758250 28.5227500
  HEADING 135.00
  PRPLEVEL 0:0.750000
END
Ship1:Dockable
  STATUS Orbiting Earth
  RPOS 1000.000 6371500.000 -250.000
  RVEL 12.5000 0.0000 -3.0000
  AROT 10.000 20.000 -30.000
  VROT 0.0000 1.5000 0.0000
  PRPLEVEL 0:1.000000 1:0.500000
  DOCKINFO 0:1,Ship2
END
Ship2:Dockable
  STATUS Orbiting Earth
  RPOS 1000.000 6371500.000 -254.000
  RVEL 12.5000 0.0000 -3.0000
  AROT 10.000 20.000 -30.000
  VROT 0.0000 1.5000 0.0000
  DOCKINFO 1:0,Ship1
  AFCMODE 24
END
H1:VEXA550
  STATUS Landed Earth
  POS -80.6750000 28.5230000
  HEADING 90.00
  GEAR 3 0.5000
  DOOR1 1 1.0000
  IGNITION 1 
  HOVER 0.2500
END
Carrier:Carrier
  STATUS Landed Earth
  POS 10.0000000 -5.0000000
  HEADING 0.00
END
Load:Load
  STATUS Landed Earth
  POS 10.0000000 -5.0000000
  HEADING 0.00
  ATTACHED 0:0,Carrier
END
END_SHIPS
)";

std::string LoadAndSave(const std::string& text) {
    host::World world;
    host::Scenario scenario;
    std::string error;
    EXPECT_TRUE(host::ParseScenario(text, "round.scn", scenario, error)) << error;
    EXPECT_TRUE(host::LoadScenario(world, scenario, error)) << error;
    return host::FormatWorldScenario(world);
}

TEST(RoundTrip, LoadSaveLoadSaveGivesTheSameFileTwice) {
    scenariotest::SimDir dir;
    std::string first = LoadAndSave(kScenario);
    std::string second = LoadAndSave(first);
    EXPECT_EQ(first, second);
    for (const char* line :
         {"  Ship Ship2\n", "Ship1:Dockable\n  STATUS Orbiting Earth\n", "  DOCKINFO 0:1,Ship2\n",
          "  DOCKINFO 1:0,Ship1\n", "  ATTACHED 0:0,Carrier\n",
          "  PRPLEVEL 0:1.000000 1:0.500000\n", "  PRPLEVEL 0:0.750000\n", "  AFCMODE 24\n",
          "  GEAR 3 0.5000\n  DOOR1 1 1.0000\n  IGNITION 1 \n", "  VROT 0.0000 1.5000 0.0000\n",
          "Pad:Dockable\n  STATUS Landed Earth\n  POS -80.6758250 28.5227500\n"
          "  HEADING 135.00\n"})
        EXPECT_NE(first.find(line), std::string::npos) << line << "\n" << first;
    EXPECT_EQ(first.find("AFCMODE 7"), std::string::npos);  // the default is left out
    EXPECT_EQ(first.find("Ship2:Dockable\n  STATUS Orbiting Earth\n  RPOS"),
              first.find("Ship2:Dockable"))
        << first;
}

// Two ships docked through both their pairs of ports: the second link closes a
// loop whose ports cannot meet. Loaded again and again, the pair stays where
// the first link put it (the second ship 4 m ahead of the first), and both
// links are kept.
TEST(RoundTrip, ShipsDockedTwiceStayWhereTheyAreFromSaveToSave) {
    scenariotest::SimDir dir;
    const std::string text = R"(BEGIN_SHIPS
Ship1:Dockable
  STATUS Orbiting Earth
  RPOS 1000.000 6371500.000 -250.000
  RVEL 12.5000 0.0000 -3.0000
  AROT 0.000 0.000 0.000
  DOCKINFO 0:1,Ship2 1:0,Ship2
END
Ship2:Dockable
  STATUS Orbiting Earth
  RPOS 1000.000 6371500.000 -246.000
  RVEL 12.5000 0.0000 -3.0000
  AROT 0.000 0.000 0.000
  DOCKINFO 0:1,Ship1 1:0,Ship1
END
END_SHIPS
)";
    const std::string first = LoadAndSave(text);
    EXPECT_EQ(LoadAndSave(first), first);
    for (const char* block :
         {"Ship1:Dockable\n  STATUS Orbiting Earth\n"
          "  RPOS 1000.000 6371500.000 -250.000\n",
          "Ship2:Dockable\n  STATUS Orbiting Earth\n"
          "  RPOS 1000.000 6371500.000 -246.000\n",
          "  DOCKINFO 0:1,Ship2 1:0,Ship2\n", "  DOCKINFO 0:1,Ship1 1:0,Ship1\n"})
        EXPECT_NE(first.find(block), std::string::npos) << block << "\n" << first;
}

// A line that ends in stray carriage returns before its line end reads the same
// however often the scenario is saved: here in the block of a vessel landed on
// another body, which is written back as it was read.
TEST(RoundTrip, StrayCarriageReturnsAreNotLostOneASave) {
    scenariotest::SimDir dir;
    const std::string text =
        "BEGIN_SHIPS\nMoonbase:Bare\n  STATUS Landed Moon\r\r\r\n"
        "  BASE Brighton Beach:1\r\r\n  HEADING 0.00\nEND\nEND_SHIPS\n";
    const std::string first = LoadAndSave(text);
    EXPECT_EQ(LoadAndSave(first), first);
    EXPECT_NE(first.find("  STATUS Landed Moon\n  BASE Brighton Beach:1\n  HEADING"),
              std::string::npos)
        << first;
}

}  // namespace
