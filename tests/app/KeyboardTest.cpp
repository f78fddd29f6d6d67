// The host's keyboard unit: a press is logged before the focus vessel acts on
// it, keys the vessel passes on reach the host's flight keys, attitude presses
// let go after their hold time, and F3 moves the focus.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "support/PreparedRun.h"
#include "ui/Keyboard.h"

namespace {

class KeyboardRun : public PreparedRun {
  public:
    explicit KeyboardRun(const char* scenario) {
        simhost::RunOptions o;
        o.scenario = scenario;
        Prepare(o);
    }
    void Key(const char* key, std::vector<std::string> mods = {}) {
        std::string error;
        EXPECT_TRUE(runner_->PressKey(key, mods, error)) << key << ": " << error;
    }
    void Hold(const char* key, double seconds, std::vector<std::string> mods = {}) {
        std::string error;
        EXPECT_TRUE(runner_->HoldKey(key, seconds, mods, error)) << key << ": " << error;
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) runner_->StepOnce();
    }
    VESSEL& Focus() { return *World().Focus()->Interface(); }
    std::string Log() {
        runner_.reset();
        std::ifstream in(dir_ / "events.jsonl");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

TEST(Keyboard, TheKeyIsLoggedBeforeWhatItCauses) {
    KeyboardRun run("FlightPad");
    ASSERT_TRUE(run.Ready());
    run.Key("K");
    run.Key("E", {"shift"});  // no row for Shift+E: the helicopter passes it on
    std::string log = run.Log();
    size_t key = log.find("\"type\":\"key\",\"vessel\":\"VEXA-1\",\"key\":\"K\",\"mods\":\"\"}");
    size_t start = log.find("\"action\":\"play\"");  // the start wave
    ASSERT_NE(key, std::string::npos) << log;
    ASSERT_NE(start, std::string::npos) << log;
    EXPECT_LT(key, start);
    EXPECT_EQ(log.find("\"type\":\"key-passed\",\"vessel\":\"VEXA-1\",\"key\":\"K\""),
              std::string::npos);
    EXPECT_NE(log.find("\"type\":\"key-passed\",\"vessel\":\"VEXA-1\",\"key\":\"E\""),
              std::string::npos)
        << log;
}

TEST(Keyboard, KeypadThrottlesMoveInStepsAndStayInRange) {
    KeyboardRun run("FlightPad");
    ASSERT_TRUE(run.Ready());
    run.Key("K");  // a running engine keeps the hover level (it sets 0.1)
    struct Case {
        const char* key;
        std::vector<std::string> mods;
        int presses;
        THGROUP_TYPE group;
        double level;
    };
    const double step = host::ui::Keyboard::kThrottleRate_per_s * host::ui::Keyboard::kPressHold_s;
    const Case cases[] = {
        {"NUMPAD0", {}, 2, THGROUP_HOVER, 0.1 + 2 * step},
        {"DECIMAL", {}, 1, THGROUP_HOVER, 0.1 + step},
        {"DECIMAL", {}, 10, THGROUP_HOVER, 0.0},
        {"NUMPAD0", {}, 30, THGROUP_HOVER, 1.0},
    };
    for (const Case& c : cases) {
        for (int i = 0; i < c.presses; ++i) run.Key(c.key, c.mods);
        EXPECT_NEAR(run.Focus().GetThrusterGroupLevel(c.group), c.level, 1e-9)
            << c.key << " x" << c.presses;
    }
}

TEST(Keyboard, AttitudeKeysFireForTheirHoldTimeInEitherMode) {
    KeyboardRun run("FlightPad");
    ASSERT_TRUE(run.Ready());
    VESSEL& h = run.Focus();
    run.Key("NUMPAD8");
    EXPECT_EQ(h.GetThrusterGroupLevel(THGROUP_ATT_PITCHDOWN), 1.0);
    run.Steps(10);  // 1/6 s: still held
    EXPECT_EQ(h.GetThrusterGroupLevel(THGROUP_ATT_PITCHDOWN), 1.0);
    run.Steps(6);  // past 1/4 s: let go
    EXPECT_EQ(h.GetThrusterGroupLevel(THGROUP_ATT_PITCHDOWN), 0.0);

    run.Key("NUMPAD4", {"ctrl"});  // a tenth of the power
    EXPECT_NEAR(h.GetThrusterGroupLevel(THGROUP_ATT_BANKLEFT), 0.1, 1e-9);

    run.Key("DIVIDE");  // translation: keypad 8 moves down instead of pitching
    run.Key("NUMPAD8");
    EXPECT_EQ(h.GetThrusterGroupLevel(THGROUP_ATT_PITCHDOWN), 0.0);
    run.Steps(20);
    EXPECT_EQ(h.GetThrusterGroupLevel(THGROUP_ATT_BANKLEFT), 0.0);
}

// A key held down acts in every step it is down (the helicopter leaves the
// keypad to the host): the hover throttle rises at its rate for the time it is
// held, an attitude group fires until the key comes up. Keypad 5 switches the
// kill-rotation mode on and off.
TEST(Keyboard, HeldKeysActEachStepTheyAreDownAndKeypadFiveTogglesKillRotation) {
    KeyboardRun run("FlightPad");
    ASSERT_TRUE(run.Ready());
    VESSEL& h = run.Focus();
    run.Key("K");  // the engine runs at a tenth of hover
    run.Hold("NUMPAD0", 0.5);
    run.Steps(60);
    EXPECT_NEAR(h.GetThrusterGroupLevel(THGROUP_HOVER),
                0.1 + host::ui::Keyboard::kThrottleRate_per_s * 0.5, 1e-9);

    run.Hold("NUMPAD2", 0.5);
    run.Steps(29);
    EXPECT_EQ(h.GetThrusterGroupLevel(THGROUP_ATT_PITCHUP), 1.0);
    run.Steps(2);
    EXPECT_EQ(h.GetThrusterGroupLevel(THGROUP_ATT_PITCHUP), 0.0);

    EXPECT_FALSE(h.GetNavmodeState(NAVMODE_KILLROT));
    run.Key("NUMPAD5");
    EXPECT_TRUE(h.GetNavmodeState(NAVMODE_KILLROT));
    run.Key("NUMPAD5");
    EXPECT_FALSE(h.GetNavmodeState(NAVMODE_KILLROT));
}

TEST(Keyboard, F3HandsTheFocusRoundTheVesselsThatTakeIt) {
    KeyboardRun run("VEXA550Pair");
    ASSERT_TRUE(run.Ready());
    host::World& w = run.World();
    ASSERT_EQ(w.Focus()->Name(), "VEXA-1");
    run.Key("F3");
    EXPECT_EQ(w.Focus()->Name(), "VEXA-2");
    run.Key("F3");
    EXPECT_EQ(w.Focus()->Name(), "VEXA-1");
}

}  // namespace
