// The oapi... functions of the cockpit and the user interface, and TextOutA,
// which draws on the HUD surface of the world.
#include <cstring>

#include "OrbiterAPI.h"
#include "core/World.h"
#include "ui/UiState.h"

namespace {

host::World* World() {
    return host::World::Current();
}

// The vessel a cockpit call acts on: the one whose clbkLoadVC runs, else the focus.
host::Vessel* CockpitVessel(const char* call) {
    host::World* w = World();
    host::Vessel* v = nullptr;
    if (w) v = w->Ui().cockpitTarget ? w->Find(w->Ui().cockpitTarget) : w->Focus();
    if (!v && w) w->Warn(std::string(call) + " without a cockpit vessel");
    return v;
}

}  // namespace

void oapiCameraSetCockpitDir(double polar, double azimuth, bool) {
    if (host::Vessel* v = CockpitVessel("oapiCameraSetCockpitDir")) {
        v->cockpit.cockpitPolar = polar;
        v->cockpit.cockpitAzimuth = azimuth;
    }
}

void oapiVCSetNeighbours(int left, int right, int top, int bottom) {
    if (host::Vessel* v = CockpitVessel("oapiVCSetNeighbours")) {
        int* n = v->cockpit.neighbours;
        n[0] = left, n[1] = right, n[2] = top, n[3] = bottom;
    }
}

void oapiVCRegisterHUD(const VCHUDSPEC* hud) {
    host::Vessel* v = CockpitVessel("oapiVCRegisterHUD");
    if (!v || !hud) return;
    v->cockpit.hudRegistered = true;
    v->cockpit.hud = *hud;
}

void oapiVCRegisterMFD(int mfd, const VCMFDSPEC* surface) {
    host::Vessel* v = CockpitVessel("oapiVCRegisterMFD");
    if (!v) return;
    if (surface) {
        v->cockpit.mfds[mfd] = *surface;
    } else {
        v->cockpit.mfds.erase(mfd);  // no surface: the MFD leaves the cockpit
    }
}

void oapiOpenInputBox(char* title, bool (*Clbk)(void*, char*, void*), char* buf, int vislen,
                      void* usrdata) {
    if (host::World* w = World()) host::ui::OpenInputBox(*w, title, Clbk, buf, vislen, usrdata);
}

// Records n characters of str at (x, y) on a HUD surface. Any other HDC is refused.
BOOL TextOutA(HDC hdc, int x, int y, const char* str, int n) {
    auto* surface = reinterpret_cast<host::HudSurface*>(hdc);
    host::World* w = World();
    if (!w || surface != &w->Ui().hud || !str || n < 0) {
        if (w) w->Warn("TextOutA on a surface the host did not hand out");
        return FALSE;
    }
    surface->Add(x, y, str, strnlen(str, static_cast<size_t>(n)));
    return TRUE;
}
