// The host's keyboard: where a key press goes. While an input box is open the
// box has the keyboard. Otherwise the press is logged as a `key` event, then
// offered to the focus vessel's clbkConsumeBufferedKey; a press the vessel does
// not consume goes to the host's own keys:
//   T / R            time acceleration x10 / x0.1
//   Ctrl+P           pause (interactive runs only; a script runs on simulated time)
//   Ctrl+S           quick save to Scenarios/Quicksave.scn
//   F3               focus to the next vessel that takes the focus
//   keypad 0 / .     hover throttle up / down
//   Ctrl+keypad + -  main throttle up / down
//   keypad 2 8 1 3 4 6   rotation: pitch up, pitch down, yaw left, yaw right,
//                        bank left, bank right
//   keypad 2 8 1 3 6 9   translation: up, down, left, right, forward, back
//   keypad 5         kill rotation (the navigation mode, toggled)
//   keypad /         switches the attitude thrusters between rotation and
//                    translation; Ctrl+keypad / switches them off and on
//   Ctrl with an attitude key: a tenth of the power
// An attitude key is the pilot's input on its axis (GetManualControlLevel):
// it fires the attitude groups of the thrusters' mode, and while the
// thrusters are off it moves the control surfaces alone.
// A buffered press carries no hold time, so each press counts as the key held
// for kPressHold_s: throttles move by their rate times that, and an attitude
// group fires for that long (AfterStep lets it go). A key held (Hold) is
// offered to the focus vessel's clbkConsumeDirectKey before every step while
// it is down; an attitude or throttle key the vessel does not take acts all
// that time.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "OrbiterAPI.h"
#include "core/Handles.h"

namespace host {
class World;
class Vessel;
namespace ui {

class Keyboard {
  public:
    explicit Keyboard(World& world) : world_(world) {}

    // Interactive runs: a person watches, so the pause key acts.
    void SetInteractive(bool on) { interactive_ = on; }
    // A buffered key press and its release, with the modifier keys held
    // (OAPI_KEY_LSHIFT and the like). False with a message when nothing can take it.
    bool Press(DWORD code, std::span<const DWORD> held, std::string& error);
    // Holds a key down for `seconds` of simulated time, with the modifiers held.
    void Hold(DWORD code, std::span<const DWORD> held, double seconds);
    // Before every step: the held keys go to the focus vessel's clbkConsumeDirectKey.
    void BeforeStep();
    // After every step: attitude groups whose press has run out go back to 0.
    void AfterStep();
    // Hands the focus to the next vessel that takes it, in the world's order.
    void NextFocus();
    // The focus vessel's attitude thrusters translate.
    bool TranslationMode() const;

    static constexpr const char* kQuickSave = "Scenarios/Quicksave.scn";
    static constexpr double kPressHold_s = 0.25;        // a press counts as held this long
    static constexpr double kThrottleRate_per_s = 0.2;  // throttle travel while held

  private:
    struct Firing {
        ObjectId vessel;
        THGROUP_TYPE group;
        double until_s;  // simulated time at which the group is let go
    };

    struct HeldKey {
        DWORD code;
        std::vector<DWORD> mods;
        double until_s;
    };

    bool HostKey(DWORD code, bool ctrl, std::string& error);
    bool FlightKey(DWORD code, bool ctrl);
    void Throttle(THGROUP_TYPE group, double change);
    void Fire(THGROUP_TYPE group, double level, double forSeconds);
    void SetInput(Vessel& v, THGROUP_TYPE group, double level);

    World& world_;
    bool interactive_ = false;
    std::vector<Firing> firing_;
    std::vector<HeldKey> heldKeys_;
};

// "shift+ctrl" and the like, for the key event.
std::string ModifierNames(std::span<const DWORD> held);
// A modifier key by its name in scripts (shift, ctrl, alt, rshift, rctrl, ralt);
// false when the name is none of them.
bool ModifierByName(std::string_view name, DWORD& code);

}  // namespace ui
}  // namespace host
