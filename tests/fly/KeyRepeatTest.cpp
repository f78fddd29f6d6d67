// Held keys told from taps by the terminal's repeats: a press, the repeats after
// the keyboard's delay, and the release once they stop. Times are in seconds.
#include <gtest/gtest.h>

#include <vector>

#include "fly/KeyRepeat.h"

namespace {

using simhost::fly::KeyRepeat;
using Action = KeyRepeat::Action;
constexpr DWORD kKey = OAPI_KEY_NUMPAD0, kOther = OAPI_KEY_NUMPAD2;

struct Arrival {
    double t;
    Action expected;
};

// Feeds the presses of one key; returns the time the key was let go (-1: held to the end).
double Play(KeyRepeat& r, const std::vector<Arrival>& presses, double until, double step) {
    double released = -1;
    size_t next = 0;
    for (double t = 0; t <= until + 1e-9; t += step) {
        for (DWORD code : r.Released(t))
            if (code == kKey && released < 0) released = t;
        while (next < presses.size() && presses[next].t <= t + 1e-9) {
            EXPECT_EQ(r.Pressed(kKey, {}, presses[next].t), presses[next].expected)
                << "press at " << presses[next].t;
            ++next;
        }
    }
    return released;
}

TEST(KeyRepeat, APressThenRepeatsIsAHoldUntilTheRepeatsStop) {
    struct Case {
        const char* what;
        std::vector<Arrival> presses;
        double releasedAfter, releasedBy;  // the release comes in this span [s]
    };
    std::vector<Arrival> held{{0.0, Action::Press}, {0.5, Action::Hold}};
    for (double t = 0.533; t < 2.0; t += 0.033) held.push_back({t, Action::Repeat});
    std::vector<Arrival> slow{{0.0, Action::Press}, {0.3, Action::Hold}};
    for (double t = 0.45; t < 2.0; t += 0.15) slow.push_back({t, Action::Repeat});
    const Case cases[] = {
        {"a tap", {{0.0, Action::Press}}, -1, -1},
        {"two taps a second apart", {{0.0, Action::Press}, {1.0, Action::Press}}, -1, -1},
        // The keyboard's repeats at 30 a second: released about 2.5 gaps after the last.
        {"held for two seconds", held, 1.98, 2.15},
        // Repeats as slow as a loaded machine or a remote terminal brings them.
        {"held, slow repeats", slow, 1.95, 2.4},
        // A press and one repeat only: the first gap's wait.
        {"a press and one repeat", {{0.0, Action::Press}, {0.4, Action::Hold}}, 0.69, 0.71},
    };
    for (const Case& c : cases) {
        KeyRepeat r;
        const double released = Play(r, c.presses, 3.0, 0.01);
        if (c.releasedAfter < 0) {
            EXPECT_EQ(released, -1.0) << c.what;
            continue;
        }
        EXPECT_GE(released, c.releasedAfter) << c.what;
        EXPECT_LE(released, c.releasedBy) << c.what;
        EXPECT_FALSE(r.Held(kKey)) << c.what;
    }
}

TEST(KeyRepeat, KeysAreHeldOneByOneAndOtherModifiersMakeANewPress) {
    KeyRepeat r;
    EXPECT_EQ(r.Pressed(kKey, {}, 0.0), Action::Press);
    EXPECT_EQ(r.Pressed(kOther, {}, 0.1), Action::Press);
    EXPECT_EQ(r.Pressed(kKey, {}, 0.5), Action::Hold);
    EXPECT_TRUE(r.Held(kKey));
    EXPECT_FALSE(r.Held(kOther));
    // The same key with Ctrl: a press of its own, no longer the one held.
    EXPECT_EQ(r.Pressed(kKey, {OAPI_KEY_LCONTROL}, 0.53), Action::Press);
    EXPECT_FALSE(r.Held(kKey));
    EXPECT_EQ(r.Pressed(kKey, {OAPI_KEY_LCONTROL}, 0.9), Action::Hold);
    EXPECT_TRUE(r.Released(1.0).empty());
    EXPECT_EQ(r.Released(1.3), std::vector<DWORD>{kKey});
}

}  // namespace
