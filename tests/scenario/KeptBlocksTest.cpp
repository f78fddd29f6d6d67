// What the host has no use for in a scenario comes back in its place on save:
// the simulator's screen blocks line for line, its environment settings, and a
// date left open ("Date MJD ;") is filled by the run and said so once.
#include <gtest/gtest.h>

#include "ScenarioFixture.h"
#include "scenario/ScenarioFile.h"
#include "scenario/ScenarioIo.h"
#include "support/EventRecorder.h"

namespace {

const char* kScenario =
    "BEGIN_HYPERDESC\n"
    "<h1>Entry; and landing</h1>\n"
    "END_HYPERDESC\n"
    "\n"
    "BEGIN_ENVIRONMENT\n"
    "  System Sol\n"
    "  Date MJD ;\n"
    "  Script challenges/challenge4\n"
    "END_ENVIRONMENT\n"
    "\n"
    "BEGIN_FOCUS\n"
    "  Ship B1\n"
    "END_FOCUS\n"
    "\n"
    "BEGIN_CAMERA\r\n"
    "  TARGET B1\r\n"
    "  POS 2.84 0.43 -37.59 ; metres\r\n"
    "END_CAMERA\r\n"
    "\n"
    "BEGIN_MFD Left\n"
    "  TYPE Orbit\n"
    "\n"
    "  REF Earth\n"
    "END_MFD\n"
    "BEGIN_PANEL\n"
    "END_PANEL\n"
    "\n"
    "BEGIN_SHIPS\n"
    "B1:Bare\n"
    "  STATUS Orbiting Earth\n"
    "  RPOS 0 7000000 0\n"
    "END\n"
    "END_SHIPS\n"
    "\n"
    "BEGIN_ExtMFD\n"
    "END\n";

struct Loaded {
    std::string saved;
    std::vector<std::string> warnings, dates;
};

Loaded LoadAndSave(const std::string& text, const host::ScenarioDate& date = {}) {
    host::World world;
    EventRecorder events(world);
    host::Scenario scenario;
    std::string error;
    EXPECT_TRUE(host::ParseScenario(text, "kept.scn", scenario, error)) << error;
    EXPECT_TRUE(host::LoadScenario(world, scenario, error, date)) << error;
    return {host::FormatWorldScenario(world), events.OfType("warning"), events.OfType("date")};
}

TEST(KeptBlocks, ComeBackInTheirPlaceWithoutWarnings) {
    scenariotest::SimDir dir;
    const Loaded first = LoadAndSave(kScenario);
    EXPECT_TRUE(first.warnings.empty()) << first.warnings.front();
    // The host's description block goes before the environment, the first of
    // its own blocks the file has; the others stand where they stood.
    const std::string head =
        "BEGIN_HYPERDESC\n<h1>Entry; and landing</h1>\nEND_HYPERDESC\n\n"
        "BEGIN_DESC\nEND_DESC\n\n"
        "BEGIN_ENVIRONMENT\n  System Sol\n  Date MJD 51544.5000000000\n"
        "  Script challenges/challenge4\nEND_ENVIRONMENT\n\n"
        "BEGIN_FOCUS\n  Ship B1\nEND_FOCUS\n\n"
        "BEGIN_CAMERA\n  TARGET B1\n  POS 2.84 0.43 -37.59 ; metres\nEND_CAMERA\n\n"
        "BEGIN_MFD Left\n  TYPE Orbit\n\n  REF Earth\nEND_MFD\n\n"
        "BEGIN_PANEL\nEND_PANEL\n\n"
        "BEGIN_SHIPS\nB1:Bare\n";
    EXPECT_EQ(first.saved.substr(0, head.size()), head) << first.saved;
    const std::string tail = "END_SHIPS\n\nBEGIN_ExtMFD\nEND\n";
    ASSERT_GE(first.saved.size(), tail.size());
    EXPECT_EQ(first.saved.substr(first.saved.size() - tail.size()), tail) << first.saved;

    const Loaded second = LoadAndSave(first.saved);
    EXPECT_EQ(second.saved, first.saved);
    EXPECT_TRUE(second.warnings.empty()) << second.warnings.front();

    // The host's own blocks are written once even when the file opens one twice.
    const Loaded twice = LoadAndSave(std::string(kScenario) + "BEGIN_SHIPS\nEND_SHIPS\n");
    EXPECT_EQ(twice.saved, first.saved);
}

TEST(KeptBlocks, AnOpenDateIsFilledByTheRunAndSaidSoOnce) {
    scenariotest::SimDir dir;
    const Loaded fixed = LoadAndSave(kScenario);
    ASSERT_EQ(fixed.dates.size(), 1u);
    EXPECT_NE(fixed.dates[0].find("\"mjd\":51544.5"), std::string::npos) << fixed.dates[0];
    EXPECT_NE(fixed.dates[0].find("\"from\":\"fixed\""), std::string::npos) << fixed.dates[0];

    host::ScenarioDate today;
    today.fallback = 61000.25;
    today.fallbackName = "today";
    const Loaded now = LoadAndSave(kScenario, today);
    EXPECT_NE(now.saved.find("  Date MJD 61000.2500000000\n"), std::string::npos);
    ASSERT_EQ(now.dates.size(), 1u);
    EXPECT_NE(now.dates[0].find("\"from\":\"today\""), std::string::npos) << now.dates[0];

    // A date given to the run wins over the scenario's own; a scenario that
    // has its date and none given says nothing.
    host::ScenarioDate given;
    given.given = 52000.5;
    std::string dated = fixed.saved;
    const Loaded over = LoadAndSave(dated, given);
    EXPECT_NE(over.saved.find("  Date MJD 52000.5000000000\n"), std::string::npos);
    ASSERT_EQ(over.dates.size(), 1u);
    EXPECT_NE(over.dates[0].find("\"from\":\"option\""), std::string::npos) << over.dates[0];
    EXPECT_TRUE(LoadAndSave(dated).dates.empty());
}

TEST(KeptBlocks, TwoBlocksOfTheSameKindAreSavedAsOne) {
    scenariotest::SimDir dir;
    const Loaded first = LoadAndSave(
        "BEGIN_ENVIRONMENT\n  Script one\nEND_ENVIRONMENT\n"
        "BEGIN_SHIPS\nB1:Bare\n  STATUS Orbiting Earth\n  RPOS 0 7000000 0\nEND\nEND_SHIPS\n"
        "BEGIN_ENVIRONMENT\n  System Sol\nEND_ENVIRONMENT\n"
        "BEGIN_SHIPS\nB2:Bare\n  STATUS Orbiting Earth\n  RPOS 0 0 7000000\nEND\nEND_SHIPS\n");
    auto count = [](const std::string& text, const std::string& piece) {
        size_t n = 0;
        for (size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1))
            ++n;
        return n;
    };
    EXPECT_EQ(count(first.saved, "BEGIN_ENVIRONMENT\n"), 1u) << first.saved;
    EXPECT_EQ(count(first.saved, "  Script one\n"), 1u) << first.saved;
    EXPECT_EQ(count(first.saved, "BEGIN_SHIPS\n"), 1u) << first.saved;
    EXPECT_EQ(count(first.saved, "B1:Bare\n"), 1u) << first.saved;
    EXPECT_EQ(count(first.saved, "B2:Bare\n"), 1u) << first.saved;
    EXPECT_EQ(LoadAndSave(first.saved).saved, first.saved);
}

// The simulator's other spellings of the date: a Julian date, a Julian epoch year.
TEST(KeptBlocks, DatesAsJulianDatesAndEpochs) {
    struct Case {
        const char* line;
        double mjd;
    } cases[] = {
        {"Date MJD 51982.25", 51982.25},
        {"date jd 2451545.0", 51544.5},
        {"Date JE 2001.0", 51909.75},
    };
    for (const Case& c : cases) {
        host::Scenario s;
        std::string error;
        const std::string text =
            std::string("BEGIN_ENVIRONMENT\n  ") + c.line + "\nEND_ENVIRONMENT\n";
        ASSERT_TRUE(host::ParseScenario(text, "t.scn", s, error)) << error;
        ASSERT_TRUE(s.mjd.has_value()) << c.line;
        EXPECT_DOUBLE_EQ(*s.mjd, c.mjd) << c.line;
    }
    host::Scenario s;
    std::string error;
    EXPECT_FALSE(host::ParseScenario("BEGIN_ENVIRONMENT\n  Date JD 1e30\nEND_ENVIRONMENT\n",
                                     "t.scn", s, error));
    EXPECT_EQ(error, "t.scn:2: Date needs an MJD number");
}

// Each kept block ends at the first line after it that closes it by name, or
// (for the simulator's external MFDs) at its plain END: blocks of one name
// follow each other, and an END_ line of an earlier block closes no later one.
TEST(KeptBlocks, EachBlockEndsAtItsOwnClosingLine) {
    scenariotest::SimDir dir;
    std::string text =
        "BEGIN_SHIPS\nB1:Bare\n  STATUS Orbiting Earth\n  RPOS 0 7000000 0\nEND\n"
        "END_SHIPS\n";
    for (int i = 0; i < 3; ++i) {
        text += "BEGIN_MFD Left\n  TYPE Orbit " + std::to_string(i) + "\nEND_MFD\n";
        text += "BEGIN_ExtMFD\n  TYPE Map " + std::to_string(i) + "\nEND\n";
    }
    text += "BEGIN_PANEL\nEND_panel\n";
    const Loaded loaded = LoadAndSave(text);
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i);
        EXPECT_NE(loaded.saved.find("BEGIN_MFD Left\n  TYPE Orbit " + n +
                                    "\nEND_MFD\n"
                                    "\nBEGIN_ExtMFD\n  TYPE Map " +
                                    n + "\nEND\n"),
                  std::string::npos)
            << loaded.saved;
    }
    EXPECT_NE(loaded.saved.find("BEGIN_PANEL\nEND_panel\n"), std::string::npos) << loaded.saved;
    EXPECT_TRUE(loaded.warnings.empty());
}

TEST(KeptBlocks, ABlockWithoutItsEndNamesItsFirstLine) {
    struct Case {
        const char* text;
        const char* error;
    } cases[] = {
        {"BEGIN_CAMERA\n  MODE Extern\n", "t.scn:1: block is not closed"},
        {"BEGIN_FOCUS\nEND_FOCUS\n\nBEGIN_MFD Left\n  TYPE Orbit\nEND_HUD\n",
         "t.scn:4: block is not closed"},
        // A vessel's END further on does not close it.
        {"BEGIN_MFD Left\n  TYPE Orbit\nBEGIN_SHIPS\nB1:Bare\nEND\nEND_SHIPS\n",
         "t.scn:1: block is not closed"},
        // The ships' block is named where it opens, not at its last vessel.
        {"BEGIN_FOCUS\nEND_FOCUS\nBEGIN_SHIPS\nB1:Bare\nEND\nB2:Bare\nEND\n",
         "t.scn:3: BEGIN_SHIPS has no END_SHIPS line"},
    };
    for (const Case& c : cases) {
        host::Scenario s;
        std::string error;
        EXPECT_FALSE(host::ParseScenario(c.text, "t.scn", s, error)) << c.text;
        EXPECT_EQ(error, c.error);
    }
}

}  // namespace
