// External camera control (a head tracker): kept as registered; a headless
// host has no camera for it to steer, so it is never polled.
#include "CamAPI.h"

namespace {
ExternalCameraControl* g_control = nullptr;
}

ExternalCameraControl::ExternalCameraControl(DWORD dmode, DWORD cmode)
    : datamode(dmode), cameramode(cmode), vcmode{}, trkmode{} {}
void ExternalCameraControl::SetDataMode(DWORD mode) {
    datamode = mode;
}
DWORD ExternalCameraControl::GetDataMode() const {
    return datamode;
}
void ExternalCameraControl::SetCameraMode(DWORD mode) {
    cameramode = mode;
}
DWORD ExternalCameraControl::GetCameraMode() const {
    return cameramode;
}
bool oapiRegisterExternalCameraControl(ExternalCameraControl* ecc) {
    g_control = ecc;
    return ecc != nullptr;
}
bool oapiUnregisterExternalCameraControl() {
    const bool had = g_control != nullptr;
    g_control = nullptr;
    return had;
}
