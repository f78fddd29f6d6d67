// The host's keyboard: where a key press goes. While an input box is open the
// box has the keyboard. Otherwise the press is logged as a `key` event, then
// offered to the focus vessel's clbkConsumeBufferedKey; a press the vessel does
// not consume goes to the host's own keys:
//   T / R            time acceleration x10 / x0.1
//   Ctrl+P           pause (interactive runs only; a script runs on simulated time)
//   Ctrl+S           quick save to Scenarios/Quicksave.scn
//   F3               focus to the next vessel that takes the focus
//   keypad 0 / .     hover throttle up / down (Ctrl: a tenth of the rate)
//   Ctrl+keypad + -  main throttle up / down
//   keypad 2 8 1 3 4 6   rotation: pitch up, pitch down, yaw left, yaw right,
//                        bank left, bank right
//   keypad 2 8 1 3 6 9   translation: up, down, left, right, forward, back
//   keypad /         switches between rotation and translation
//   Ctrl with an attitude key: a tenth of the power
//   keypad 5, L, A   navigation modes: kill rotation, level horizon, hold altitude
// An attitude key is the pilot's input on its axis (GetManualControlLevel):
// it fires the attitude groups of the vessel's thruster mode (keypad / turns
// rotation and translation, Ctrl+keypad / the thrusters off and on), and while
// the thrusters are off it moves the control surfaces alone.
// A press alone is a tap: a throttle moves by its rate for kThrottleTap_s, an
// attitude group fires for kAttitudeTap_s (AfterStep lets it go). A key kept
// down after its press (Hold, until Release) acts for as long as it is down:
// the throttles move at their rate every step and the attitude groups keep
// firing. While keys are down the focus vessel sees them in its key state
// every step (clbkConsumeDirectKey); when it takes them (or clears a key of
// the state), the host does not.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "OrbiterAPI.h"
#include "core/Handles.h"

namespace host {
class Vessel;
class World;
namespace ui {

class Keyboard {
  public:
    explicit Keyboard(World& world) : world_(world) {}

    // Interactive runs: a person watches, so the pause key acts.
    void SetInteractive(bool on) { interactive_ = on; }
    // A buffered key press and its release, with the modifier keys held
    // (OAPI_KEY_LSHIFT and the like). False with a message when nothing can take it.
    bool Press(DWORD code, std::span<const DWORD> held, std::string& error);
    // The key of the last Press stays down, with the same modifiers, until
    // Release: a host key that acts while held (ActsWhileHeld) keeps acting.
    void Hold(DWORD code, std::span<const DWORD> held);
    void Release(DWORD code);
    // Whether the host key of this press moves or fires for as long as it is held.
    bool ActsWhileHeld(DWORD code, std::span<const DWORD> held) const;
    bool Holding(DWORD code) const;
    // The keys down now, in the order they went down.
    std::vector<DWORD> HeldKeys() const;
    // After every step: the keys held move their throttles and keep their
    // groups firing; attitude groups whose press has run out go back to 0.
    void AfterStep();
    // Hands the focus to the next vessel that takes it, in the world's order.
    void NextFocus();
    bool TranslationMode() const;

    static constexpr const char* kQuickSave = "Scenarios/Quicksave.scn";
    static constexpr double kThrottleRate_per_s = 0.2;  // throttle travel while held
    static constexpr double kFineShare = 0.1;           // Ctrl: a tenth of rate or power
    static constexpr double kThrottleTap_s = 0.05;      // a tap moves a throttle by 1 %
    static constexpr double kAttitudeTap_s = 0.25;      // a tap fires this long

  private:
    struct Firing {
        ObjectId vessel;
        THGROUP_TYPE group;
        double until_s;  // simulated time at which the group is let go
    };
    struct Down {
        DWORD code;
        std::vector<DWORD> held;
        ObjectId vessel;
        bool toHost;  // the vessel passed its press on: the host key acts while it is down
    };

    bool HostKey(DWORD code, bool ctrl, std::string& error);
    // A flight key for a time [s]: throttles move, attitude groups fire.
    bool FlightKey(DWORD code, bool ctrl, double for_s);
    void Throttle(THGROUP_TYPE group, double change);
    void Fire(THGROUP_TYPE group, double level, double for_s);
    void SetInput(Vessel& v, THGROUP_TYPE group, double level);
    // The held keys this step; false when the focus vessel took them itself.
    // The keys of kstate the vessel left are set in it.
    bool OfferHeldKeys(char kstate[256]);

    World& world_;
    bool interactive_ = false;
    std::vector<Firing> firing_;
    std::vector<Down> down_;
    DWORD lastPressed_ = 0;
    bool lastToHost_ = false;
};

// "shift+ctrl" and the like, for the key event.
std::string ModifierNames(std::span<const DWORD> held);
// A modifier key by its name in scripts (shift, ctrl, alt, rshift, rctrl, ralt);
// false when the name is none of them.
bool ModifierByName(std::string_view name, DWORD& code);

}  // namespace ui
}  // namespace host
