/*
 * Keeps at most one entry for a key code, since Pressed removes the old one before it adds
 * another. Pressed creates entries and marks them as held, and Released drops those that have gone
 * quiet. Released has to be called regularly with the same clock, because a release shows only
 * through time passing.
 */
#include "fly/KeyRepeat.h"

#include <algorithm>

namespace simhost::fly {

KeyRepeat::Action KeyRepeat::Pressed(DWORD code, const std::vector<DWORD>& held, double now_s) {
    auto it =
        std::find_if(keys_.begin(), keys_.end(), [code](const Key& k) { return k.code == code; });
    // The same key with other modifiers is another press (Ctrl+Page Up after Page Up).
    if (it == keys_.end() || it->held != held || now_s - it->last_s > kRepeatDelayMax_s) {
        if (it != keys_.end()) keys_.erase(it);
        keys_.push_back({code, held, now_s, 0.0, false});
        return Action::Press;
    }
    Key& k = *it;
    const Action action = k.holding ? Action::Repeat : Action::Hold;
    if (k.holding) k.gap_s = now_s - k.last_s;
    k.holding = true;
    k.last_s = now_s;
    return action;
}

double KeyRepeat::ReleaseGap(const Key& k) const {
    if (k.gap_s <= 0.0) return kFirstGap_s;
    // Repeats 0.033 s apart give 0.0825 s, which is raised to 0.1 s. A gap of 0.3 s gives 0.75 s,
    // cut to 0.5 s.
    return std::clamp(kGapFactor * k.gap_s, kMinGap_s, kMaxGap_s);
}

std::vector<DWORD> KeyRepeat::Released(double now_s) {
    std::vector<DWORD> released;
    std::erase_if(keys_, [&](const Key& k) {
        if (k.holding) {
            if (now_s - k.last_s <= ReleaseGap(k)) return false;
            released.push_back(k.code);
            return true;
        }
        return now_s - k.last_s > kRepeatDelayMax_s;  // a tap that did not repeat
    });
    return released;
}

bool KeyRepeat::Held(DWORD code) const {
    return std::any_of(keys_.begin(), keys_.end(),
                       [code](const Key& k) { return k.code == code && k.holding; });
}

}  // namespace simhost::fly
