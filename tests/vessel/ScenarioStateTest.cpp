// The helicopter's own scenario lines: what a save writes, and how lines are
// matched and read back.
#include <gtest/gtest.h>

#include <algorithm>

#include "HeliFixture.h"
#include "core/EventLog.h"
#include "scenario/ScenarioStream.h"

namespace {

class ScenarioStateTest : public HeliTest {
  protected:
    std::vector<std::string> Save(VEXA550& h) {
        host::ScenarioBlockWriter writer;
        h.clbkSaveState(&writer);
        return writer.lines;
    }
    void Load(VEXA550& h, std::initializer_list<const char*> lines) {
        host::ScenarioVessel block;
        block.name = h.GetName();
        block.className = "HeliProbe";
        int n = 1;
        for (const char* l : lines) block.lines.push_back({l, ++n, {}});
        host::ScenarioBlockReader reader(block, "test.scn");
        VESSELSTATUS2 status{};
        status.version = 2;
        h.clbkLoadStateEx(&reader, &status);
    }
};

TEST_F(ScenarioStateTest, SaveAfterCreationWritesTheSevenLinesInOrder) {
    VEXA550& h = MakeSetUp("H1");
    const std::vector<std::string> lines = Save(h);
    const std::vector<std::string> own = {
        "  GEAR 0 0.0000", "  DOOR1 0 0.0000", "  IGNITION 1 ",   "  DOOR2 0 0.0000",
        "  HOVER 0.0000",  "  DOOR3 0 0.0000", "  DOOR4 0 0.0000"};
    auto first = std::find(lines.begin(), lines.end(), own[0]);
    ASSERT_NE(first, lines.end());
    ASSERT_LT(first - lines.begin() + own.size(), lines.size() + 1);
    EXPECT_EQ(std::vector<std::string>(first, first + own.size()), own);
    EXPECT_EQ(lines.front().rfind("  STATUS ", 0), 0u);  // the host's lines come first
}

TEST_F(ScenarioStateTest, SaveWritesStatesAndFourDecimals) {
    VEXA550& h = MakeSetUp("H1");
    h.gearState = Opening;
    h.gearPos = 0.5;
    h.door3State = Closing;
    h.door3Pos = 0.123456;
    h.engineStopped = 0;
    h.hoverLevel = 0.58;
    const std::vector<std::string> lines = Save(h);
    for (const char* l : {"  GEAR 3 0.5000", "  DOOR3 2 0.1235", "  IGNITION 0 ", "  HOVER 0.5800"})
        EXPECT_NE(std::find(lines.begin(), lines.end(), l), lines.end()) << l;
}

TEST_F(ScenarioStateTest, KeysMatchByPrefixIgnoringCase) {
    VEXA550& h = MakeSetUp("H1");
    h.door1Pos = 0.7;
    Load(h, {"gear 1 1.0", "DOOR1 2", "Door4 3 0.25", "ignition 0", "HOVER 0.33", "DOOR2x 1 1.0",
             "DOOR3 -1 0.5"});
    EXPECT_EQ(h.gearState, Open);
    EXPECT_EQ(h.gearPos, 1.0);
    EXPECT_EQ(h.door1State, Closing);  // the state alone: the position keeps its value
    EXPECT_EQ(h.door1Pos, 0.7);
    EXPECT_EQ(h.door4State, Opening);
    EXPECT_EQ(h.door4Pos, 0.25);
    EXPECT_EQ(h.engineStopped, 0);
    EXPECT_EQ(h.hoverLevel, 0.33);
    EXPECT_EQ(h.door2State, Closed);  // "x 1 1.0" cannot be read: nothing changes
    EXPECT_EQ(h.door2Pos, 0.0);
    EXPECT_EQ(h.door3State, -1);  // taken as it is
    EXPECT_EQ(h.door3Pos, 0.5);
    // The gear's animation follows the loaded position at once.
    EXPECT_EQ(h.GetAnimation(h.animGear), 1.0);
}

// A number that cannot mean anything is refused at its line: the field keeps
// the value it had, the fields after it are still read, and a save writes what
// reads back the same.
TEST_F(ScenarioStateTest, NumbersThatCannotMeanAnythingKeepTheFormerValue) {
    VEXA550& h = MakeSetUp("H1");
    std::vector<std::string> warnings;
    host::EventLog log;
    log.SetListener([&](const host::Event& e) {
        if (e.Type() == "warning") warnings.push_back(e.Finish());
    });
    world_.SetEventLog(&log);
    h.gearState = Opening;
    h.gearPos = 0.5;
    h.door1Pos = 0.25;
    h.engineStopped = 1;
    h.hoverLevel = 0.75;
    h.door2Pos = 0.125;
    Load(h, {"GEAR 1 nan", "DOOR1 2 -5", "IGNITION 2147483648", "HOVER inf", "DOOR2 9999999999 1",
             "DOOR3 1 1.5", "HOVER -5", "DOOR4 1 1e999"});
    world_.SetEventLog(nullptr);
    EXPECT_EQ(h.gearState, Open);  // the state before the refused position is read
    EXPECT_EQ(h.gearPos, 0.5);
    EXPECT_EQ(h.door1State, Closing);
    EXPECT_EQ(h.door1Pos, 0.25);
    EXPECT_EQ(h.engineStopped, 1);
    EXPECT_EQ(h.hoverLevel, 0.75);
    EXPECT_EQ(h.door2State, Closed);  // a state beyond 32 bits is refused, not wrapped
    EXPECT_EQ(h.door2Pos, 1.0);
    EXPECT_EQ(h.door3Pos, 0.0);
    EXPECT_EQ(h.door4Pos, 0.0);
    ASSERT_EQ(warnings.size(), 8u);
    EXPECT_NE(warnings[2].find("test.scn:4: VEXA550: number refused, former value kept: IGNITION "
                               "2147483648"),
              std::string::npos)
        << warnings[2];
    const std::vector<std::string> saved = Save(h);
    for (const char* l : {"  GEAR 1 0.5000", "  IGNITION 1 ", "  HOVER 0.7500", "  DOOR1 2 0.2500"})
        EXPECT_NE(std::find(saved.begin(), saved.end(), l), saved.end()) << l;
}

TEST_F(ScenarioStateTest, SavedLinesLoadBackIntoAFreshHelicopter) {
    VEXA550& a = MakeSetUp("H1");
    a.door2State = Open;
    a.door2Pos = 1.0;
    a.gearState = Closing;
    a.gearPos = 0.25;
    a.engineStopped = 0;
    const std::vector<std::string> lines = Save(a);
    VEXA550& b = MakeSetUp("H2");
    host::ScenarioVessel block;
    for (const std::string& l : lines) block.lines.push_back({l.substr(2), 0, {}});
    host::ScenarioBlockReader reader(block, "saved.scn");
    VESSELSTATUS2 status{};
    status.version = 2;
    b.clbkLoadStateEx(&reader, &status);
    EXPECT_EQ(b.door2State, Open);
    EXPECT_EQ(b.door2Pos, 1.0);
    EXPECT_EQ(b.gearState, Closing);
    EXPECT_EQ(b.gearPos, 0.25);
    EXPECT_EQ(b.engineStopped, 0);
    // The spin-up state is not saved: the loaded rotor starts from rest.
    EXPECT_EQ(b.startTimer, 0.0);
    EXPECT_EQ(b.rotorSpeed, 0.0);
}

}  // namespace
