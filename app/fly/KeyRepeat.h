// Held keys from a terminal. A terminal never says that a key went up: it
// sends one press when the key goes down and, while the key stays down, the
// keyboard's repeats: after the repeat delay (a quarter to two thirds of a
// second) a stream of presses some 30 to 40 ms apart. KeyRepeat turns that
// back into what the keyboard did:
//   - a press of a key that was not pressed within kRepeatDelayMax_s is a
//     press of its own (a tap);
//   - a press of the same key within that time is its first repeat: the key
//     is held from then on, and its later repeats keep it held;
//   - a held key is released when no repeat came for kGapFactor times the
//     gap between its last two repeats (kFirstGap_s until two have come),
//     within kMinGap_s and kMaxGap_s: the repeats have stopped.
// So a tap acts once, and a key held down acts from its first repeat until
// about a tenth of a second after it is let go. Times are the real time of
// the arrival of each press [s], from any fixed start.
#pragma once

#include <vector>

#include "OrbiterAPI.h"

namespace simhost::fly {

class KeyRepeat {
  public:
    enum class Action { Press, Hold, Repeat };

    static constexpr double kRepeatDelayMax_s = 0.8;
    static constexpr double kFirstGap_s = 0.3;
    static constexpr double kGapFactor = 2.5;
    static constexpr double kMinGap_s = 0.1;
    static constexpr double kMaxGap_s = 0.5;

    // A press of the key with its modifiers at time now.
    Action Pressed(DWORD code, const std::vector<DWORD>& held, double now_s);
    // The held keys whose repeats have stopped by now; they are forgotten.
    std::vector<DWORD> Released(double now_s);
    bool Held(DWORD code) const;

  private:
    struct Key {
        DWORD code;
        std::vector<DWORD> held;
        double last_s;  // the last press or repeat
        double gap_s;   // between the last two repeats; 0 until two have come
        bool holding;
    };
    double ReleaseGap(const Key& k) const;

    std::vector<Key> keys_;
};

}  // namespace simhost::fly
