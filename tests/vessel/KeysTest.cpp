// The flight keys: camera positions with V, ignition with K, gear with G, and
// the key table's frame (releases and unknown keys are passed on).
#include <gtest/gtest.h>

#include <initializer_list>

#include "HeliFixture.h"

namespace {

// Presses keys by calling clbkConsumeBufferedKey with a 256-byte key state, then compares the
// return value and the helicopter's fields. Keys builds that state, setting the high bit of each
// held key's byte. A return of 1 means the helicopter used the key, 0 that it is left to the host.
// No time step runs between presses, so the checks see what the key alone changed.
struct Keys {
    char state[256] = {};
    explicit Keys(std::initializer_list<DWORD> held = {}) {
        for (DWORD k : held) state[k] = static_cast<char>(0x80);
    }
};

TEST_F(HeliTest, FivePressesOfVCycleBackToThePilotSeat) {
    VEXA550& h = MakeSetUp("H1");
    Keys none;
    struct Step {
        int index;
        double offsetY, directionY;
    } steps[] = {
        {1, -1.1, 0}, {2, -4.5181, -1}, {3, -4.5181, -1}, {4, -4.5181, -1}, {0, -1.1, 0},
    };
    for (const Step& s : steps) {
        EXPECT_EQ(h.clbkConsumeBufferedKey(OAPI_KEY_V, true, none.state), 1);
        EXPECT_EQ(h.cameraIndex, s.index);
        VECTOR3 offset, dir;
        h.GetCameraOffset(offset);
        h.GetCameraDefaultDirection(dir);
        EXPECT_DOUBLE_EQ(offset.y, s.offsetY) << s.index;
        EXPECT_DOUBLE_EQ(dir.y, s.directionY) << s.index;
    }
    // Both seats share the height -1.1 and the level view, so only x tells them apart: 0.48 here,
    // against -0.48 after the first press.
    VECTOR3 offset;
    h.GetCameraOffset(offset);
    EXPECT_DOUBLE_EQ(offset.x, 0.48);
    EXPECT_EQ(Record(h).cockpit.cockpitPolar, 0.0);
}

TEST_F(HeliTest, FlightKeysActTheSameWithAnyModifier) {
    VEXA550& h = MakeSetUp("H1");
    // One helicopter goes through all five sets, so each check compares with the value read just
    // before its press. The camera index wraps on the fifth: (4 + 1) % 5 = 0.
    for (const Keys& mods :
         {Keys{}, Keys{OAPI_KEY_LSHIFT}, Keys{OAPI_KEY_RCONTROL}, Keys{OAPI_KEY_LALT},
          Keys{OAPI_KEY_RSHIFT, OAPI_KEY_LCONTROL, OAPI_KEY_RALT}}) {
        // The list's elements are const, while the callback takes a plain char pointer.
        char* k = const_cast<char*>(mods.state);
        const DoorState gearBefore = h.gearState;
        EXPECT_EQ(h.clbkConsumeBufferedKey(OAPI_KEY_G, true, k), 1);
        EXPECT_EQ(h.gearState, ToggleDoor(gearBefore));
        const int engineBefore = h.engineStopped;
        EXPECT_EQ(h.clbkConsumeBufferedKey(OAPI_KEY_K, true, k), 1);
        EXPECT_EQ(h.engineStopped, 1 - engineBefore);
        const int cameraBefore = h.cameraIndex;
        EXPECT_EQ(h.clbkConsumeBufferedKey(OAPI_KEY_V, true, k), 1);
        EXPECT_EQ(h.cameraIndex, (cameraBefore + 1) % 5);
    }
}

TEST_F(HeliTest, IgnitionStartsAtATenthOfHoverAndStopsSilently) {
    VEXA550& h = MakeSetUp("H1");
    Keys none;
    h.clbkConsumeBufferedKey(OAPI_KEY_K, true, none.state);
    EXPECT_EQ(h.engineStopped, 0);
    EXPECT_DOUBLE_EQ(h.GetThrusterLevel(h.thHover), 0.1);
    h.clbkConsumeBufferedKey(OAPI_KEY_K, true, none.state);
    EXPECT_EQ(h.engineStopped, 1);
    // A value loaded from a scenario that is neither 0 nor 1 is left alone.
    h.engineStopped = 5;
    // The press still counts as used, though it toggles nothing.
    EXPECT_EQ(h.clbkConsumeBufferedKey(OAPI_KEY_K, true, none.state), 1);
    EXPECT_EQ(h.engineStopped, 5);
}

TEST_F(HeliTest, ReleasesAndOtherKeysArePassedOn) {
    VEXA550& h = MakeSetUp("H1");
    Keys none;
    // Acting on the release too would toggle the gear twice for one stroke of the key.
    EXPECT_EQ(h.clbkConsumeBufferedKey(OAPI_KEY_G, false, none.state), 0);
    EXPECT_EQ(h.gearState, Closed);
    EXPECT_EQ(h.clbkConsumeBufferedKey(OAPI_KEY_T, true, none.state), 0);
    EXPECT_EQ(h.clbkConsumeBufferedKey(OAPI_KEY_NUMPAD0, true, none.state), 0);
}

}  // namespace
