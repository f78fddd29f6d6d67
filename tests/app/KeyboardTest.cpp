// The host's keyboard unit: a press is logged before the focus vessel acts on
// it, keys the vessel passes on reach the host's flight keys, which act a little
// for a tap and for as long as a key is held, the navigation mode keys toggle
// their modes, and F3 moves the focus.
#include <gtest/gtest.h>


#include "support/PreparedRun.h"
#include "ui/KeyNames.h"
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
    host::ui::Keyboard& Keyboard() { return runner_->Keyboard(); }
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

TEST(Keyboard, ThrottlesMoveALittleATapAndSmoothlyWhileHeldAndStayInRange) {
    KeyboardRun run("FlightPad");
    ASSERT_TRUE(run.Ready());
    run.Key("K");  // a running engine keeps the hover level (it sets 0.1)
    // The helicopter has no main engine: one for the main throttle's keys.
    VESSEL& h = run.Focus();
    THRUSTER_HANDLE main = h.CreateThruster(_V(0, 0, -5), _V(0, 0, 1), 1000.0);
    h.CreateThrusterGroup(&main, 1, THGROUP_MAIN);
    using host::ui::Keyboard;
    const double tap = Keyboard::kThrottleRate_per_s * Keyboard::kThrottleTap_s;  // 1 %
    const double second = Keyboard::kThrottleRate_per_s;  // held for 60 steps of 1/60 s
    struct Case {
        const char* key;
        std::vector<std::string> mods;
        int taps;
        int heldSteps;  // after the taps, the last one held down this long
        THGROUP_TYPE group;
        double level;
    };
    const Case cases[] = {
        {"NUMPAD0", {}, 2, 0, THGROUP_HOVER, 0.1 + 2 * tap},
        {"DECIMAL", {}, 1, 0, THGROUP_HOVER, 0.1 + tap},
        {"NUMPAD0", {"ctrl"}, 1, 0, THGROUP_HOVER, 0.1 + tap + tap / 10},  // fine
        {"NUMPAD0", {}, 1, 60, THGROUP_HOVER, 0.1 + 2.1 * tap + second},
        {"DECIMAL", {"ctrl"}, 1, 60, THGROUP_HOVER, 0.1 + 2.0 * tap + 0.9 * second},
        {"DECIMAL", {}, 1, 600, THGROUP_HOVER, 0.0},
        {"NUMPAD0", {}, 1, 600, THGROUP_HOVER, 1.0},
        {"ADD", {"ctrl"}, 1, 120, THGROUP_MAIN, tap + 2 * second},
        {"ADD", {}, 1, 120, THGROUP_MAIN, tap + 2 * second},  // without Ctrl: no throttle
        {"SUBTRACT", {"ctrl"}, 3, 0, THGROUP_MAIN, 2 * second - 2 * tap},
    };
    for (const Case& c : cases) {
        for (int i = 0; i < c.taps; ++i) run.Key(c.key, c.mods);
        if (c.heldSteps > 0) {
            DWORD code = 0;
            ASSERT_TRUE(host::ui::KeyCodeByName(c.key, code));
            std::vector<DWORD> held;
            for (const std::string& m : c.mods) {
                DWORD mk = 0;
                ASSERT_TRUE(host::ui::ModifierByName(m, mk));
                held.push_back(mk);
            }
            run.Keyboard().Hold(code, held);
            run.Steps(c.heldSteps);
            run.Keyboard().Release(code);
            run.Steps(30);  // let go: nothing moves any more
        }
        EXPECT_NEAR(run.Focus().GetThrusterGroupLevel(c.group), c.level, 1e-9)
            << c.key << " x" << c.taps << " then held " << c.heldSteps << " steps";
    }
}

TEST(Keyboard, AttitudeKeysFireForTheirTapOrWhileHeldInEitherMode) {
    KeyboardRun run("FlightPad");
    ASSERT_TRUE(run.Ready());
    VESSEL& h = run.Focus();
    run.Key("NUMPAD8");
    EXPECT_EQ(h.GetThrusterGroupLevel(THGROUP_ATT_PITCHDOWN), 1.0);
    run.Steps(10);  // 1/6 s: still firing
    EXPECT_EQ(h.GetThrusterGroupLevel(THGROUP_ATT_PITCHDOWN), 1.0);
    run.Steps(6);  // past 1/4 s: let go
    EXPECT_EQ(h.GetThrusterGroupLevel(THGROUP_ATT_PITCHDOWN), 0.0);

    // Held, it fires as long as it is down and stops with the step after the release.
    run.Key("NUMPAD8");
    run.Keyboard().Hold(OAPI_KEY_NUMPAD8, {});
    run.Steps(120);
    EXPECT_EQ(h.GetThrusterGroupLevel(THGROUP_ATT_PITCHDOWN), 1.0);
    run.Keyboard().Release(OAPI_KEY_NUMPAD8);
    run.Steps(1);
    EXPECT_EQ(h.GetThrusterGroupLevel(THGROUP_ATT_PITCHDOWN), 0.0);

    run.Key("NUMPAD4", {"ctrl"});  // a tenth of the power
    EXPECT_NEAR(h.GetThrusterGroupLevel(THGROUP_ATT_BANKLEFT), 0.1, 1e-9);

    run.Key("DIVIDE");  // translation: keypad 8 moves down instead of pitching
    run.Keyboard().Hold(OAPI_KEY_DIVIDE, {});  // held, the switch does not flip again
    run.Steps(5);
    run.Keyboard().Release(OAPI_KEY_DIVIDE);
    EXPECT_TRUE(run.Keyboard().TranslationMode());
    run.Key("NUMPAD8");
    EXPECT_EQ(h.GetThrusterGroupLevel(THGROUP_ATT_PITCHDOWN), 0.0);
    EXPECT_EQ(h.GetThrusterGroupLevel(THGROUP_ATT_DOWN), 1.0);
    run.Steps(20);
    EXPECT_EQ(h.GetThrusterGroupLevel(THGROUP_ATT_BANKLEFT), 0.0);
}

// A script's held key is a press kept down (the helicopter leaves the keypad
// to the host): the hover throttle rises at its rate for the time it is held,
// an attitude group fires until the key comes up.
TEST(Keyboard, AScriptsHeldKeyActsEachStepItIsDown) {
    KeyboardRun run("FlightPad");
    ASSERT_TRUE(run.Ready());
    VESSEL& h = run.Focus();
    run.Key("K");  // the engine runs at a tenth of hover
    run.Hold("NUMPAD0", 0.5);
    run.Steps(60);
    EXPECT_NEAR(h.GetThrusterGroupLevel(THGROUP_HOVER),
                0.1 + host::ui::Keyboard::kThrottleRate_per_s *
                          (host::ui::Keyboard::kThrottleTap_s + 0.5),
                1e-9);

    run.Hold("NUMPAD2", 0.5);
    run.Steps(29);
    EXPECT_EQ(h.GetThrusterGroupLevel(THGROUP_ATT_PITCHUP), 1.0);
    run.Steps(2);
    EXPECT_EQ(h.GetThrusterGroupLevel(THGROUP_ATT_PITCHUP), 0.0);
}

TEST(Keyboard, AKeyTheVesselTookDoesNotActAsAHostKeyWhileHeld) {
    KeyboardRun run("FlightPad");
    ASSERT_TRUE(run.Ready());
    run.Key("K");  // the engine: the helicopter takes K
    const double level = run.Focus().GetThrusterGroupLevel(THGROUP_HOVER);
    run.Keyboard().Hold(OAPI_KEY_K, {});
    run.Steps(60);
    EXPECT_EQ(run.Focus().GetThrusterGroupLevel(THGROUP_HOVER), level);
    EXPECT_FALSE(run.Keyboard().ActsWhileHeld(OAPI_KEY_K, {}));
    EXPECT_FALSE(run.Keyboard().ActsWhileHeld(OAPI_KEY_ADD, {}));  // main throttle needs Ctrl
    const DWORD ctrl[] = {OAPI_KEY_LCONTROL};
    EXPECT_TRUE(run.Keyboard().ActsWhileHeld(OAPI_KEY_ADD, ctrl));
}

TEST(Keyboard, TheNavigationModeKeysToggleTheirModes) {
    KeyboardRun run("FlightPad");
    ASSERT_TRUE(run.Ready());
    VESSEL& h = run.Focus();
    struct Case {
        const char* key;
        int mode;
    };
    for (const Case& c : {Case{"NUMPAD5", NAVMODE_KILLROT}, Case{"L", NAVMODE_HLEVEL},
                          Case{"A", NAVMODE_HOLDALT}}) {
        run.Key(c.key);
        EXPECT_TRUE(h.GetNavmodeState(c.mode)) << c.key;
        // Kill rotation on the ground: nothing turns, so its first step ends it.
        run.Steps(1);
        EXPECT_EQ(h.GetNavmodeState(c.mode), c.mode != NAVMODE_KILLROT) << c.key;
        if (c.mode == NAVMODE_KILLROT) continue;
        run.Key(c.key);
        EXPECT_FALSE(h.GetNavmodeState(c.mode)) << c.key;
    }
    std::string log = run.Log();
    for (const char* mode : {"kill rotation", "level horizon", "hold altitude"})
        EXPECT_NE(log.find(std::string("\"mode\":\"") + mode + "\",\"active\":true"),
                  std::string::npos)
            << mode;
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
