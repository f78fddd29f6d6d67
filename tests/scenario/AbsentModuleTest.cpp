// Vessels the host cannot fly as their makers meant: a class whose module is not
// here becomes a plain vessel from its configuration (one warning a class) and
// keeps every line it did not take; a vessel of another body, or hung from a
// parent that cannot hold it, is kept but not flown. A save gives all of it back.
#include <gtest/gtest.h>

#include "ScenarioFixture.h"
#include "scenario/ScenarioFile.h"
#include "scenario/ScenarioIo.h"
#include "support/EventRecorder.h"

namespace {

const char* kScenario = R"(BEGIN_ENVIRONMENT
  System Sol
  Date MJD 51982.0000000000
END_ENVIRONMENT

BEGIN_FOCUS
  Ship G1
END_FOCUS

BEGIN_SHIPS
Moonbase:Bare
  STATUS Landed Moon
  BASE Brighton Beach:1
  HEADING 0.00 ; facing north

  ; pads are counted from 1
END
G1:Glider
  STATUS Orbiting Earth
  RPOS 0 6471000 0
  RVEL 7800 0 0
  PRPLEVEL 0:0.736 1:1.000
  INTERNAL: v1.0
  ; the tanks
    TANK  1 0.0000 130000 170.00
    SW END  
   END INTERNAL 
  GEAR 1 1.0000
  DOCKINFO 0:0,S1
END
Pod:Load
  STATUS Orbiting Earth
  ATTACHED 0:0,G1
END
G2:glider
  STATUS Orbiting Earth
  RPOS 0 6481000 0
  RVEL 7800 0 0
END
S1:Station
  STATUS Orbiting Earth
  RPOS 10 6471000 0
  RVEL 7800 0 0
  IDS 0:588 100
  DOCKINFO 0:0,G1
  XPDR 466
END
END_SHIPS
)";

class AbsentModule : public ::testing::Test {
  protected:
    AbsentModule() {
        dir.Write("Config/Vessels/Glider.cfg",
                  "ClassName = Glider\nModule = NotHere\nMass = 9000 ; kg\nSize = 10\n");
        dir.Write("Config/Vessels/Station.cfg",
                  "Mass = 4e5\nSize = 50\nMaxFuel = 5000\nEnableFocus = FALSE\n"
                  "BEGIN_DOCKLIST\n0 0 20  0 0 1  0 1 0  588\nEND_DOCKLIST\n");
    }
    struct Run {
        bool loaded = false;
        std::string error, saved;
        std::vector<std::string> warnings, notFlown, notLinked;
    };
    Run LoadAndSave(const std::string& text, bool strict = false) {
        host::World world;
        world.strictModules = strict;
        EventRecorder events(world);
        host::Scenario scenario;
        Run r;
        EXPECT_TRUE(host::ParseScenario(text, "absent.scn", scenario, r.error)) << r.error;
        r.loaded = host::LoadScenario(world, scenario, r.error);
        if (r.loaded) r.saved = host::FormatWorldScenario(world);
        r.warnings = events.OfType("warning");
        r.notFlown = events.OfType("not-flown");
        r.notLinked = events.OfType("not-linked");
        return r;
    }
    scenariotest::SimDir dir;
};

TEST_F(AbsentModule, StandInsKeepTheirLinesAndHeldVesselsComeBackInPlace) {
    const Run first = LoadAndSave(kScenario);
    ASSERT_TRUE(first.loaded) << first.error;
    // One warning for the class, whatever the letter case its vessels name it in.
    ASSERT_EQ(first.warnings.size(), 1u) << first.warnings[1];
    EXPECT_NE(first.warnings[0].find("class Glider: module NotHere is not here"), std::string::npos)
        << first.warnings[0];
    ASSERT_EQ(first.notFlown.size(), 2u);
    EXPECT_NE(first.notFlown[0].find("\"vessel\":\"Moonbase\",\"why\":\"of Moon\""),
              std::string::npos)
        << first.notFlown[0];
    EXPECT_NE(first.notFlown[1].find("\"vessel\":\"Pod\""), std::string::npos) << first.notFlown[1];
    EXPECT_EQ(first.notLinked.size(), 2u);  // the dock, seen from both sides

    const std::string& s = first.saved;
    // The stand-in's lines the host did not take, as they stood, after its own.
    EXPECT_NE(s.find("  PRPLEVEL 0:0.736 1:1.000\n  INTERNAL: v1.0\n  ; the tanks\n"
                     "    TANK  1 0.0000 130000 170.00\n    SW END  \n   END INTERNAL \n"
                     "  GEAR 1 1.0000\n  DOCKINFO 0:0,S1\nEND\n"),
              std::string::npos)
        << s;
    // Held vessels stand where they stood, their blocks unchanged.
    EXPECT_EQ(s.find("BEGIN_SHIPS\nMoonbase:Bare\n  STATUS Landed Moon\n  BASE Brighton Beach:1\n"
                     "  HEADING 0.00 ; facing north\n\n  ; pads are counted from 1\nEND\n"
                     "G1:Glider\n"),
              s.find("BEGIN_SHIPS"))
        << s;
    EXPECT_NE(s.find("END\nPod:Load\n  STATUS Orbiting Earth\n  ATTACHED 0:0,G1\nEND\nG2:glider\n"),
              std::string::npos)
        << s;
    // The plain station: its fuel from MaxFuel, its ports' channels and the link kept.
    EXPECT_NE(s.find("  PRPLEVEL 0:1.000000\n  IDS 0:588 100\n  XPDR 466\n  DOCKINFO 0:0,G1\n"),
              std::string::npos)
        << s;

    const Run second = LoadAndSave(first.saved);
    ASSERT_TRUE(second.loaded) << second.error;
    EXPECT_EQ(second.saved, first.saved);
    EXPECT_EQ(second.warnings.size(), 1u);
}

// Without a focus line the first vessel that may take the focus has it.
TEST_F(AbsentModule, TheDefaultFocusPassesOverAClassThatRefusesIt) {
    const Run r = LoadAndSave(
        "BEGIN_SHIPS\nS1:Station\n  STATUS Orbiting Earth\n  RPOS 0 7000000 0\nEND\n"
        "B1:Bare\n  STATUS Orbiting Earth\n  RPOS 0 7100000 0\nEND\nEND_SHIPS\n");
    ASSERT_TRUE(r.loaded) << r.error;
    EXPECT_NE(r.saved.find("BEGIN_FOCUS\n  Ship B1\nEND_FOCUS\n"), std::string::npos) << r.saved;
}

// A vessel kept but not flown keeps its name: another of that name would make a
// save with two blocks of one name.
TEST_F(AbsentModule, AHeldVesselKeepsItsName) {
    const Run r = LoadAndSave(
        "BEGIN_SHIPS\nM1:Bare\n  STATUS Landed Moon\nEND\n"
        "M1:Bare\n  STATUS Orbiting Earth\n  RPOS 0 7000000 0\nEND\nEND_SHIPS\n");
    EXPECT_FALSE(r.loaded);
    EXPECT_EQ(r.error, "absent.scn:5: a vessel named M1 exists already");
}

TEST_F(AbsentModule, StrictMakesItAnError) {
    const Run r = LoadAndSave(kScenario, true);
    EXPECT_FALSE(r.loaded);
    EXPECT_NE(r.error.find("absent.scn:18: cannot load module Modules\\NotHere.dll"),
              std::string::npos)
        << r.error;
}

}  // namespace
