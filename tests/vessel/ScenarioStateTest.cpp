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

struct NumberCase {
    const char* line;
    const char* saved;    // the line the field saves afterwards
    const char* warning;  // what the log says of the line; null: nothing
};

// Numbers as loading takes them: a position beyond 0..1 is taken at the end it
// passed, so that it agrees with the state on its line; the hover number is
// kept as it was read, any finite one; what cannot mean anything (nan, inf, a
// state beyond 32 bits) is refused and the field keeps its value. Each field
// saves what reads back the same. Before each line: GEAR 3 0.5, DOOR1 0 0.25,
// DOOR2 0 0.125, IGNITION 1, HOVER 0.75.
TEST_F(ScenarioStateTest, LoadedNumbersAreClampedKeptOrRefusedAndSavedAsTaken) {
    const char* clamped = "VEXA550: position beyond 0..1, taken at its end: ";
    const char* refused = "VEXA550: number refused, former value kept: ";
    const NumberCase cases[] = {
        {"DOOR2 1 1.00004", "  DOOR2 1 1.0000", clamped},
        {"DOOR1 2 -5", "  DOOR1 2 0.0000", clamped},
        {"GEAR 1 1e999", "  GEAR 1 1.0000", clamped},
        {"GEAR 1 -inf", "  GEAR 1 0.0000", clamped},
        {"GEAR 1 nan", "  GEAR 1 0.5000", refused},           // the state before it is still read
        {"DOOR2 9999999999 1", "  DOOR2 0 1.0000", refused},  // a state is not wrapped
        {"DOOR1 1 1", "  DOOR1 1 1.0000", nullptr},
        {"IGNITION 2147483648", "  IGNITION 1 ", refused},
        {"HOVER 2.5", "  HOVER 2.5000", nullptr},
        {"HOVER -5", "  HOVER -5.0000", nullptr},
        {"HOVER 1e50", "  HOVER 100000000000000007629769841091887003294964970946560.0000", nullptr},
        {"HOVER 1e51", "  HOVER 0.7500", refused},  // its text would not fit the line's value
        {"HOVER inf", "  HOVER 0.7500", refused},
        {"HOVER nan", "  HOVER 0.7500", refused},
    };
    int n = 0;
    for (const NumberCase& c : cases) {
        VEXA550& h = MakeSetUp("H" + std::to_string(++n));
        std::vector<std::string> warnings;
        host::EventLog log;
        log.SetListener([&](const host::Event& e) {
            if (e.Type() == "warning") warnings.push_back(e.Finish());
        });
        world_.SetEventLog(&log);
        h.gearState = Opening;
        h.gearPos = 0.5;
        h.door1Pos = 0.25;
        h.door2Pos = 0.125;
        h.hoverLevel = 0.75;
        Load(h, {c.line});
        world_.SetEventLog(nullptr);
        const std::vector<std::string> saved = Save(h);
        EXPECT_NE(std::find(saved.begin(), saved.end(), c.saved), saved.end()) << c.line;
        if (!c.warning) {
            EXPECT_TRUE(warnings.empty()) << c.line;
        } else {
            ASSERT_EQ(warnings.size(), 1u) << c.line;
            EXPECT_NE(warnings[0].find(std::string("test.scn:2: ") + c.warning + c.line),
                      std::string::npos)
                << warnings[0];
        }
    }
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
