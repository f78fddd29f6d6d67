// The navigation modes of the VESSEL interface: which of the autopilots are
// on. This file holds the least of them (the modes' bits and the module's
// clbkNavMode); the modes' own control of the vessel comes with the host's
// autopilots.
#include "VesselAPI.h"
#include "api/VesselRecord.h"
#include "core/Vessel.h"

namespace {

constexpr int kFirstMode = NAVMODE_KILLROT, kLastMode = NAVMODE_HOLDALT;

bool Known(int mode) {
    return mode >= kFirstMode && mode <= kLastMode;
}
DWORD Bit(int mode) {
    return 1u << (mode - 1);
}

void Tell(host::Vessel& v, int mode, bool active) {
    if (VESSEL2* cb = v.Interface2()) cb->clbkNavMode(mode, active);
}

}  // namespace

bool VESSEL::ActivateNavmode(int mode) {
    if (!Known(mode)) return false;
    host::Vessel& v = host::RecordOf(*this);
    DWORD& bits = host::Extras(v).navBits;
    if (bits & Bit(mode)) return false;
    bits |= Bit(mode);
    Tell(v, mode, true);
    return true;
}
bool VESSEL::DeactivateNavmode(int mode) {
    if (!Known(mode)) return false;
    host::Vessel& v = host::RecordOf(*this);
    DWORD& bits = host::Extras(v).navBits;
    if (!(bits & Bit(mode))) return false;
    bits &= ~Bit(mode);
    Tell(v, mode, false);
    return true;
}
bool VESSEL::ToggleNavmode(int mode) {
    return GetNavmodeState(mode) ? DeactivateNavmode(mode) : ActivateNavmode(mode);
}
bool VESSEL::GetNavmodeState(int mode) {
    const host::Vessel& v = host::RecordOf(*this);
    return Known(mode) && v.extras && (v.extras->navBits & Bit(mode));
}
