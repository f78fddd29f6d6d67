/*
 * Passes keys to the focus vessel and carries out the host's own action for those it leaves:
 * throttle, attitude, time warp, focus, quick save, pause and navigation modes. Press handles a
 * single stroke and remembers whether the host got it; Hold relies on that memory, so it belongs
 * after the Press of the same key. AfterStep offers held keys to the vessel, applies what is left
 * and ends attitude firings that have run out. Taps and held keys share FlightKey. Held keys and
 * firings name their vessel by id, so a vessel that has gone is simply not found.
 */
#include "ui/Keyboard.h"

#include <strings.h>

#include <algorithm>

#include "core/VesselExtras.h"
#include "core/World.h"
#include "physics/Navmodes.h"
#include "scenario/ScenarioIo.h"
#include "ui/InputBox.h"
#include "ui/KeyNames.h"
#include "ui/UiState.h"

namespace host::ui {
namespace {

struct ModifierRow {
    DWORD code;
    const char* name;
};

// ModifierByName compares these names exactly, so "Shift" is not found.
constexpr ModifierRow kModifiers[] = {
    {OAPI_KEY_LSHIFT, "shift"},  {OAPI_KEY_LCONTROL, "ctrl"},  {OAPI_KEY_LALT, "alt"},
    {OAPI_KEY_RSHIFT, "rshift"}, {OAPI_KEY_RCONTROL, "rctrl"}, {OAPI_KEY_RALT, "ralt"},
};

// THGROUP_USER in either column leaves the key without effect in that mode: NUMPAD4 only banks and
// NUMPAD9 only translates.
struct AttitudeRow {
    DWORD code;
    THGROUP_TYPE rotation;
    THGROUP_TYPE translation;  // THGROUP_USER: the key has no translation
};

// The keypad as the simulator lays it out.
constexpr AttitudeRow kAttitude[] = {
    {OAPI_KEY_NUMPAD2, THGROUP_ATT_PITCHUP, THGROUP_ATT_UP},
    {OAPI_KEY_NUMPAD8, THGROUP_ATT_PITCHDOWN, THGROUP_ATT_DOWN},
    {OAPI_KEY_NUMPAD1, THGROUP_ATT_YAWLEFT, THGROUP_ATT_LEFT},
    {OAPI_KEY_NUMPAD3, THGROUP_ATT_YAWRIGHT, THGROUP_ATT_RIGHT},
    {OAPI_KEY_NUMPAD4, THGROUP_ATT_BANKLEFT, THGROUP_USER},
    {OAPI_KEY_NUMPAD6, THGROUP_ATT_BANKRIGHT, THGROUP_ATT_FORWARD},
    {OAPI_KEY_NUMPAD9, THGROUP_USER, THGROUP_ATT_BACK},
};

// The simulator's navigation mode keys.
struct NavmodeKeyRow {
    DWORD code;
    int mode;
};
constexpr NavmodeKeyRow kNavmodeKeys[] = {
    {OAPI_KEY_NUMPAD5, NAVMODE_KILLROT},
    {OAPI_KEY_L, NAVMODE_HLEVEL},
    {OAPI_KEY_A, NAVMODE_HOLDALT},
};

bool Held(std::span<const DWORD> held, DWORD a, DWORD b) {
    return std::find(held.begin(), held.end(), a) != held.end() ||
           std::find(held.begin(), held.end(), b) != held.end();
}

bool TakesFocus(const Vessel& v) {
    // A vessel without the setting is passed over by NextFocus. Only the first four letters count,
    // in either case.
    std::optional<std::string> value = v.config.Value("EnableFocus");
    return value && ::strncasecmp(value->c_str(), "true", 4) == 0;
}

}  // namespace

// Names follow the order of held, and codes that are no modifiers are left out: left Ctrl, then
// left Shift gives "ctrl+shift".
std::string ModifierNames(std::span<const DWORD> held) {
    std::string names;
    for (DWORD code : held) {
        for (const ModifierRow& m : kModifiers) {
            if (m.code != code) continue;
            if (!names.empty()) names += '+';
            names += m.name;
        }
    }
    return names;
}

bool ModifierByName(std::string_view name, DWORD& code) {
    for (const ModifierRow& m : kModifiers) {
        if (name == m.name) return code = m.code, true;
    }
    return false;
}

bool Keyboard::Press(DWORD code, std::span<const DWORD> held, std::string& error) {
    const std::string key = KeyName(code);
    const std::string mods = ModifierNames(held);
    // Set ahead of the early returns, so that a Hold after a key taken by the input box or the
    // vessel is not marked as the host's.
    lastPressed_ = code;
    lastToHost_ = false;
    if (InputBoxOpen(world_)) {
        // While an input box is open the keyboard belongs to the box.
        world_.Emit(
            world_.MakeEvent("key").Str("key", key).Str("mods", mods).Str("to", "inputbox"));
        return true;
    }
    Vessel* focus = world_.Focus();
    if (!focus || !focus->Interface2()) {
        error = "no focus vessel to take the key";
        return false;
    }
    // One byte per key, indexed by the low byte of its code; the bit 0x80 means down.
    char kstate[256] = {};
    for (DWORD m : held) kstate[m & 0xff] = static_cast<char>(0x80);
    kstate[code & 0xff] = static_cast<char>(0x80);
    // Id and name are copied because the key handler may delete the vessel, after which focus must
    // not be used.
    const ObjectId id = focus->Id();
    const std::string vessel = focus->Name();
    // The key is logged before the vessel acts on it, so the timeline shows the
    // press ahead of what it caused.
    world_.Emit(world_.MakeEvent("key").Str("vessel", vessel).Str("key", key).Str("mods", mods));
    const int consumed = focus->Interface2()->clbkConsumeBufferedKey(code, true, kstate);
    if (!consumed) {
        world_.Emit(world_.MakeEvent("key-passed").Str("vessel", vessel).Str("key", key));
        lastToHost_ = true;
        if (!HostKey(code, Held(held, OAPI_KEY_LCONTROL, OAPI_KEY_RCONTROL), error)) return false;
    }
    // The handler may have deleted the vessel; the release goes only to one that is still there.
    if (Vessel* still = world_.Find(id); still && still->Interface2()) {
        // Only the key itself goes up; the modifiers still read as down during the release call.
        kstate[code & 0xff] = 0;
        still->Interface2()->clbkConsumeBufferedKey(code, false, kstate);
    }
    return true;
}

void Keyboard::Hold(DWORD code, std::span<const DWORD> held) {
    Vessel* focus = world_.Focus();
    // A key already down keeps its first entry, with the modifiers and vessel it had then.
    if (!focus || Holding(code)) return;
    down_.push_back({code, std::vector<DWORD>(held.begin(), held.end()), focus->Id(),
                     lastPressed_ == code && lastToHost_});
}

void Keyboard::Release(DWORD code) {
    std::erase_if(down_, [code](const Down& d) { return d.code == code; });
}

bool Keyboard::Holding(DWORD code) const {
    return std::any_of(down_.begin(), down_.end(),
                       [code](const Down& d) { return d.code == code; });
}

std::vector<DWORD> Keyboard::HeldKeys() const {
    std::vector<DWORD> codes;
    for (const Down& d : down_) codes.push_back(d.code);
    return codes;
}

// Tells which keys repeat their action each step. It has to agree with FlightKey: plus and minus
// work the main engines only with Ctrl, and DIVIDE is absent because it switches a mode once per
// press.
bool Keyboard::ActsWhileHeld(DWORD code, std::span<const DWORD> held) const {
    const bool ctrl = Held(held, OAPI_KEY_LCONTROL, OAPI_KEY_RCONTROL);
    if (code == OAPI_KEY_NUMPAD0 || code == OAPI_KEY_DECIMAL) return true;
    if (code == OAPI_KEY_ADD || code == OAPI_KEY_SUBTRACT) return ctrl;
    return std::any_of(std::begin(kAttitude), std::end(kAttitude),
                       [code](const AttitudeRow& row) { return row.code == code; });
}

bool Keyboard::HostKey(DWORD code, bool ctrl, std::string& error) {
    // Flight keys are tried first, as a tap. A key with no host action falls through to the end
    // and counts as success.
    if (FlightKey(code, ctrl, 0.0)) return true;
    if (!ctrl && code == OAPI_KEY_T) world_.SetTimeWarp(world_.TimeWarp() * 10.0);
    if (!ctrl && code == OAPI_KEY_R) world_.SetTimeWarp(world_.TimeWarp() / 10.0);
    if (!ctrl && code == OAPI_KEY_F3) NextFocus();
    if (ctrl && code == OAPI_KEY_S) {
        // The quick save goes to the simulator directory's scenarios, as the simulator's does.
        if (!SaveScenarioFile(world_, kQuickSave, error)) return false;
        world_.Emit(world_.MakeEvent("save").Str("file", kQuickSave));
    }
    if (ctrl && code == OAPI_KEY_P) {
        if (!interactive_) {
            world_.Warn("pause is for interactive runs; a scripted run keeps its time");
        } else {
            world_.SetPaused(!world_.Paused());
            world_.Emit(world_.MakeEvent("pause").Bool("paused", world_.Paused()));
        }
    }
    if (!ctrl) {
        for (const NavmodeKeyRow& row : kNavmodeKeys) {
            if (row.code != code) continue;
            Vessel* focus = world_.Focus();
            // Having no focus vessel is no error here; only a vessel that refuses the mode is.
            if (!focus || focus->Interface()->ToggleNavmode(row.mode)) return true;
            error = focus->Name() + " has no thrusters to fly " + physics::NavmodeName(row.mode);
            return false;
        }
    }
    return true;
}

// for_s 0: a tap. Otherwise the key is held for for_s more seconds.
bool Keyboard::FlightKey(DWORD code, bool ctrl, double for_s) {
    const bool tap = for_s == 0.0;
    // A tap counts as holding the key for kThrottleTap_s. Ctrl makes the hover change finer, but
    // not that of the main engines, where Ctrl is already part of the key.
    const double travel = kThrottleRate_per_s * (tap ? kThrottleTap_s : for_s);
    const double hover = ctrl ? travel * kFineShare : travel;
    if (code == OAPI_KEY_NUMPAD0) return Throttle(THGROUP_HOVER, hover), true;
    if (code == OAPI_KEY_DECIMAL) return Throttle(THGROUP_HOVER, -hover), true;
    if (ctrl && code == OAPI_KEY_ADD) return Throttle(THGROUP_MAIN, travel), true;
    if (ctrl && code == OAPI_KEY_SUBTRACT) return Throttle(THGROUP_MAIN, -travel), true;
    if (code == OAPI_KEY_DIVIDE) {
        Vessel* focus = world_.Focus();
        // Holding does not toggle again. Ctrl switches between off and rotation, and from linear
        // mode it goes to off.
        if (tap && focus) {
            VESSEL& v = *focus->Interface();
            if (ctrl)
                v.SetAttitudeMode(v.GetAttitudeMode() == RCS_NONE ? RCS_ROT : RCS_NONE);
            else
                v.ToggleAttitudeMode();
        }
        return true;
    }
    for (const AttitudeRow& row : kAttitude) {
        if (row.code != code) continue;
        // With the thrusters off this picks the rotation group, which SetInput then sends to the
        // control surfaces.
        const THGROUP_TYPE group = TranslationMode() ? row.translation : row.rotation;
        if (group != THGROUP_USER)
            Fire(group, ctrl ? kFineShare : 1.0, tap ? kAttitudeTap_s : for_s);
        return true;
    }
    return false;
}

void Keyboard::Throttle(THGROUP_TYPE group, double change) {
    Vessel* focus = world_.Focus();
    if (!focus) return;
    VESSEL& v = *focus->Interface();
    // The level stays within 0 to 1: 0.95 raised by 0.1 ends at 1.
    v.SetThrusterGroupLevel(group, std::clamp(v.GetThrusterGroupLevel(group) + change, 0.0, 1.0));
}

bool Keyboard::TranslationMode() const {
    Vessel* focus = world_.Focus();
    return focus && focus->Interface()->GetAttitudeMode() == RCS_LIN;
}

// The pilot's input on one attitude group: the group fires where the
// thrusters' mode has it; a rotation moves the control surfaces alone while
// the thrusters are off.
void Keyboard::SetInput(Vessel& v, THGROUP_TYPE group, double level) {
    VESSEL& iface = *v.Interface();
    // Recorded in every mode and before the surfaces are worked out, since the differences below
    // read it back.
    Extras(v).manual[group] = level;
    // Relies on the rotation groups being numbered without a gap from PITCHUP to BANKRIGHT.
    const bool rotation = group >= THGROUP_ATT_PITCHUP && group <= THGROUP_ATT_BANKRIGHT;
    const int mode = iface.GetAttitudeMode();
    if ((rotation && mode == RCS_ROT) || (!rotation && mode == RCS_LIN))
        iface.SetThrusterGroupLevel(group, level);
    if (!rotation) return;
    const double* m = v.extras->manual;
    // True in linear mode as well as with the thrusters off, since rotation groups fire only in
    // RCS_ROT. In RCS_ROT the three surface inputs are set to 0.
    const bool off = mode != RCS_ROT;
    // Opposite inputs subtract: up and down both at 1 give 0, and yaw left alone at 1 gives a
    // rudder of -1.
    v.aero.pilotLevel[AIRCTRL_ELEVATOR] =
        off ? m[THGROUP_ATT_PITCHUP] - m[THGROUP_ATT_PITCHDOWN] : 0.0;
    v.aero.pilotLevel[AIRCTRL_RUDDER] = off ? m[THGROUP_ATT_YAWRIGHT] - m[THGROUP_ATT_YAWLEFT] : 0.0;
    v.aero.pilotLevel[AIRCTRL_AILERON] =
        off ? m[THGROUP_ATT_BANKRIGHT] - m[THGROUP_ATT_BANKLEFT] : 0.0;
}

void Keyboard::Fire(THGROUP_TYPE group, double level, double for_s) {
    Vessel* focus = world_.Focus();
    if (!focus) return;
    SetInput(*focus, group, level);
    const double until = world_.SimTime() + for_s;
    for (Firing& f : firing_) {
        // One entry per vessel and group. A repeat can only lengthen it: with an end at 10.5 s, a
        // new end of 10.2 s leaves 10.5. The level, though, is that of the latest call.
        if (f.vessel == focus->Id() && f.group == group)
            return void(f.until_s = std::max(f.until_s, until));
    }
    firing_.push_back({focus->Id(), group, until});
}

// Marks the held keys and their modifiers in kstate and shows them to the vessel. The result is
// true when the host may act on them; the vessel can still take single keys by clearing their
// bytes.
bool Keyboard::OfferHeldKeys(char kstate[256]) {
    for (const Down& d : down_) {
        kstate[d.code & 0xff] = static_cast<char>(0x80);
        for (DWORD m : d.held) kstate[m & 0xff] = static_cast<char>(0x80);
    }
    // What oapiGetKeyState shows until the next step.
    std::copy(kstate, kstate + 256, world_.Ui().heldKeys);
    Vessel* focus = world_.Focus();
    if (!focus || !focus->Interface2()) return true;
    return focus->Interface2()->clbkConsumeDirectKey(kstate) == 0;
}

void Keyboard::AfterStep() {
    // Keys held on a vessel that has lost the focus are let go.
    Vessel* focus = world_.Focus();
    std::erase_if(down_, [focus](const Down& d) { return !focus || d.vessel != focus->Id(); });
    char kstate[256] = {};
    // OfferHeldKeys, which fills this array, is not called when nothing is held, so old keys are
    // wiped here.
    if (down_.empty()) std::fill(world_.Ui().heldKeys, world_.Ui().heldKeys + 256, 0);
    if (!down_.empty() && OfferHeldKeys(kstate)) {
        for (const Down& d : down_) {
            if (!(kstate[d.code & 0xff] & 0x80)) continue;  // the vessel took this one
            // A key whose press the vessel consumed has toHost false and is left alone here. The
            // others act for one step length at a time.
            if (d.toHost && ActsWhileHeld(d.code, d.held))
                FlightKey(d.code, Held(d.held, OAPI_KEY_LCONTROL, OAPI_KEY_RCONTROL),
                          world_.StepLength());
        }
    }
    // The small margin lets a firing that ends at this very time stop now despite rounding. Held
    // keys come first, above, so their firings are extended before this check and run on without a
    // gap.
    const double now = world_.SimTime() + 1e-9;
    std::erase_if(firing_, [&](const Firing& f) {
        if (f.until_s > now) return false;
        if (Vessel* v = world_.Find(f.vessel)) SetInput(*v, f.group, 0.0);
        return true;
    });
}

void Keyboard::NextFocus() {
    const std::vector<Vessel*>& all = world_.Vessels();
    if (all.empty()) return;
    auto at = std::find(all.begin(), all.end(), world_.Focus());
    const size_t start = at == all.end() ? 0 : static_cast<size_t>(at - all.begin());
    // Starts after the current vessel and wraps round, trying the current one last: with three
    // vessels and the focus on index 2, the order is 0, 1, 2. If none takes the focus, it stays as
    // it is.
    for (size_t k = 1; k <= all.size(); ++k) {
        Vessel* next = all[(start + k) % all.size()];
        if (TakesFocus(*next)) return world_.SetFocus(next->Id());
    }
}

}  // namespace host::ui
