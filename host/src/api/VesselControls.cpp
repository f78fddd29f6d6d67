// The pilot's controls of the VESSEL interface: the manual input of the
// attitude keys, the attitude thruster (RCS) mode and levels, hover hold,
// keys sent to the vessel, radios, and the camera's limits.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "VesselAPI.h"
#include "api/Headless.h"
#include "api/VesselRecord.h"
#include "core/Vessel.h"
#include "core/World.h"
#include "physics/ApiSupport.h"

namespace {

// The attitude thruster mode is kept in the scenario's RCSMODE line: read from
// it on first asking, written back to it when it changes.
int& AttitudeModeOf(host::Vessel& v) {
    host::VesselExtras& x = host::Extras(v);
    if (!x.attitudeModeKnown) {
        x.attitudeModeKnown = true;
        for (const std::string& line : v.keptLines)
            if (line.compare(0, 8, "RCSMODE ") == 0)
                x.attitudeMode = std::clamp(std::atoi(line.c_str() + 8), RCS_NONE, RCS_LIN);
    }
    return x.attitudeMode;
}

void KeepAttitudeMode(host::Vessel& v, int mode) {
    const std::string line = "RCSMODE " + std::to_string(mode);
    for (std::string& kept : v.keptLines)
        if (kept.compare(0, 8, "RCSMODE ") == 0) return void(kept = line);
    v.keptLines.push_back(line);
}

// The attitude groups by axis: rotation about x (pitch), y (yaw), z (bank),
// and translation along x, y, z; the first of each pair turns or moves the
// positive way (pitch up, yaw left, bank right; right, up, forward).
const THGROUP_TYPE kRotGroups[3][2] = {{THGROUP_ATT_PITCHUP, THGROUP_ATT_PITCHDOWN},
                                       {THGROUP_ATT_YAWLEFT, THGROUP_ATT_YAWRIGHT},
                                       {THGROUP_ATT_BANKRIGHT, THGROUP_ATT_BANKLEFT}};
const THGROUP_TYPE kLinGroups[3][2] = {{THGROUP_ATT_RIGHT, THGROUP_ATT_LEFT},
                                       {THGROUP_ATT_UP, THGROUP_ATT_DOWN},
                                       {THGROUP_ATT_FORWARD, THGROUP_ATT_BACK}};

void SetAxis(const VESSEL& v, const THGROUP_TYPE (&pair)[2], double level) {
    v.SetThrusterGroupLevel(pair[0], std::max(0.0, level));
    v.SetThrusterGroupLevel(pair[1], std::max(0.0, -level));
}

bool Rotational(THGROUP_TYPE t) {
    return t >= THGROUP_ATT_PITCHUP && t <= THGROUP_ATT_BANKRIGHT;
}

}  // namespace

// What the attitude keys ask of a group now, 0..1: mode MANCTRL_ROTMODE or
// MANCTRL_LINMODE asks for that kind of group only; MANCTRL_ATTMODE for the
// kind the RCS mode gives; MANCTRL_ANYMODE for either. The host has no joystick.
double VESSEL::GetManualControlLevel(THGROUP_TYPE thgt, DWORD mode, DWORD device) const {
    if (device == MANCTRL_JOYSTICK || thgt < THGROUP_ATT_PITCHUP || thgt > THGROUP_ATT_BACK)
        return 0.0;
    host::Vessel& v = host::RecordOf(*this);
    if (!v.extras) return 0.0;
    const bool rot = Rotational(thgt);
    const int rcs = AttitudeModeOf(v);
    if (mode == MANCTRL_ROTMODE && !rot) return 0.0;
    if (mode == MANCTRL_LINMODE && rot) return 0.0;
    if (mode == MANCTRL_ATTMODE && (rcs == RCS_NONE || (rcs == RCS_ROT) != rot)) return 0.0;
    if (mode == MANCTRL_REVMODE && (rcs == RCS_NONE || (rcs == RCS_ROT) == rot)) return 0.0;
    return v.extras->manual[thgt];
}

int VESSEL::GetAttitudeMode() const {
    return AttitudeModeOf(host::RecordOf(*this));
}
// Changing the mode stops the attitude thrusters and tells the module (clbkRCSMode).
bool VESSEL::SetAttitudeMode(int mode) const {
    if (mode < RCS_NONE || mode > RCS_LIN) return false;
    host::Vessel& v = host::RecordOf(*this);
    int& current = AttitudeModeOf(v);
    if (current == mode) return true;
    current = mode;
    KeepAttitudeMode(v, mode);
    for (int t = THGROUP_ATT_PITCHUP; t <= THGROUP_ATT_BACK; ++t)
        SetThrusterGroupLevel(static_cast<THGROUP_TYPE>(t), 0.0);
    if (VESSEL2* cb = v.Interface2()) cb->clbkRCSMode(mode);
    return true;
}
// Rotation -> translation -> rotation; off stays off until set.
int VESSEL::ToggleAttitudeMode() const {
    const int mode = GetAttitudeMode();
    if (mode == RCS_NONE) return mode;
    SetAttitudeMode(mode == RCS_ROT ? RCS_LIN : RCS_ROT);
    return GetAttitudeMode();
}

void VESSEL::GetAttitudeRotLevel(VECTOR3& th) const {
    for (int axis = 0; axis < 3; ++axis)
        th.data[axis] =
            GetThrusterGroupLevel(kRotGroups[axis][0]) - GetThrusterGroupLevel(kRotGroups[axis][1]);
}
void VESSEL::SetAttitudeRotLevel(const VECTOR3& th) const {
    for (int axis = 0; axis < 3; ++axis) SetAxis(*this, kRotGroups[axis], th.data[axis]);
}
void VESSEL::SetAttitudeRotLevel(int axis, double th) const {
    if (axis >= 0 && axis < 3) SetAxis(*this, kRotGroups[axis], th);
}
void VESSEL::GetAttitudeLinLevel(VECTOR3& th) const {
    for (int axis = 0; axis < 3; ++axis)
        th.data[axis] =
            GetThrusterGroupLevel(kLinGroups[axis][0]) - GetThrusterGroupLevel(kLinGroups[axis][1]);
}
void VESSEL::SetAttitudeLinLevel(const VECTOR3& th) const {
    for (int axis = 0; axis < 3; ++axis) SetAxis(*this, kLinGroups[axis], th.data[axis]);
}
void VESSEL::SetAttitudeLinLevel(int axis, double th) const {
    if (axis >= 0 && axis < 3) SetAxis(*this, kLinGroups[axis], th);
}

// A key press sent to the vessel itself: its clbkConsumeBufferedKey takes it.
int VESSEL::SendBufferedKey(DWORD key, bool down, char* kstate) {
    VESSEL2* cb = host::RecordOf(*this).Interface2();
    if (!cb) return 0;
    char keys[256] = {};
    if (!kstate) {
        keys[key & 0xff] = down ? static_cast<char>(0x80) : 0;
        kstate = keys;
    }
    return cb->clbkConsumeBufferedKey(key, down, kstate);
}

// --- Radios: their channels are kept for the module and the scenario; this
// host has no transmitters to receive.
void VESSEL::InitNavRadios(DWORD nnav) const {
    host::Extras(host::RecordOf(*this)).nav.assign(nnav, host::NavRadio());
}
DWORD VESSEL::GetNavCount() const {
    const host::Vessel& v = host::RecordOf(*this);
    return v.extras ? static_cast<DWORD>(v.extras->nav.size()) : 0;
}
bool VESSEL::SetNavChannel(DWORD n, DWORD ch) const {
    auto& nav = host::Extras(host::RecordOf(*this)).nav;
    if (n >= nav.size() || ch >= 640) return false;
    nav[n].channel = ch;
    return true;
}
DWORD VESSEL::GetNavChannel(DWORD n) const {
    const host::Vessel& v = host::RecordOf(*this);
    return v.extras && n < v.extras->nav.size() ? v.extras->nav[n].channel : 0;
}
bool VESSEL::SetNavRecv(DWORD n, DWORD ch) const {
    return SetNavChannel(n, ch);
}
DWORD VESSEL::GetNavRecv(DWORD n) const {
    return GetNavChannel(n);
}
// Channel ch is 108.00 MHz + 0.05 MHz x ch.
float VESSEL::GetNavRecvFreq(DWORD n) const {
    return n < GetNavCount() ? static_cast<float>(108.0 + 0.05 * GetNavChannel(n)) : 0.0f;
}
bool VESSEL::SetTransponderChannel(DWORD ch) const {
    if (ch >= 640) return false;
    host::Extras(host::RecordOf(*this)).transponderChannel = ch;
    return true;
}
void VESSEL::EnableIDS(DOCKHANDLE hDock, bool bEnable) const {
    host::Extras(host::RecordOf(*this)).idsOn[hDock] = bEnable;
}
bool VESSEL::SetIDSChannel(DOCKHANDLE hDock, DWORD ch) const {
    if (ch >= 640) return false;
    host::Extras(host::RecordOf(*this)).idsChannel[hDock] = ch;
    return true;
}
NAVHANDLE VESSEL::GetTransponder() const {
    host::api::NoEffect("VESSEL::GetTransponder (no radio transmitters)");
    return nullptr;
}
NAVHANDLE VESSEL::GetIDS(DOCKHANDLE) const {
    host::api::NoEffect("VESSEL::GetIDS (no radio transmitters)");
    return nullptr;
}
NAVHANDLE VESSEL::GetNavSource(DWORD) const {
    return nullptr;
}

// --- The cockpit camera's limits, kept for the viewer.
void VESSEL::SetCameraDefaultDirection(const VECTOR3& cd, double tilt) const {
    SetCameraDefaultDirection(cd);
    host::Extras(host::RecordOf(*this)).cameraTilt = tilt;
}
void VESSEL::SetCameraCatchAngle(double cangle) const {
    host::Extras(host::RecordOf(*this)).cameraCatchAngle = cangle;
}
void VESSEL::SetCameraRotationRange(double left, double right, double up, double down) const {
    double* r = host::Extras(host::RecordOf(*this)).cameraRange;
    r[0] = left, r[1] = right, r[2] = up, r[3] = down;
}
// The leaning positions: forward, left and right offsets with the view's turn.
void VESSEL::SetCameraMovement(const VECTOR3& fpos, double, double, const VECTOR3& lpos, double,
                               double, const VECTOR3& rpos, double, double) const {
    SetCameraShiftRange(fpos, lpos, rpos);
}
