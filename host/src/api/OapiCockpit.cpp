// The oapi calls of the camera, the HUD, the MFDs, the 2-D panels and the
// virtual cockpit beyond the basics. The host keeps the modes and what is
// registered; it shows no screen, so nothing is drawn but the HUD's texts.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "OrbiterAPI.h"
#include "VesselAPI.h"
#include "api/Headless.h"
#include "core/World.h"
#include "physics/ApiSupport.h"
#include "ui/UiState.h"

namespace {

// Keeps the camera, HUD, MFD and panel settings in one process-wide record that most calls here
// read or change; the host draws none of the displays. Setting a HUD or MFD mode first stores it
// and then calls back into the focus vessel. Camera position, direction and rotation are not
// stored but worked out from the focus vessel on each call. Panel and virtual cockpit areas are
// kept with a vessel instead, so they depend on which vessel is loading and, for 2-D panels, on
// the panel set beforehand.
host::World& W() {
    return host::api::CurrentWorld();
}

// The user interface's settings that modules may set and read.
struct Cockpit {
    int hudMode = HUD_SURFACE;
    HUDPARAM hudParam{};
    double hudIntensity = 1.0;
    int hudColour = 0;
    // The initialiser names only element 0 and the language zeroes the rest, so all displays start
    // switched off only as long as MFD_NONE is 0.
    int mfdMode[MAXMFD] = {MFD_NONE};
    int cameraMode = CAM_COCKPIT;
    int cockpitMode = COCKPIT_GENERIC;
    double aperture = 20.0 * RAD;  // half the field of view
    double azimuth = 0.0, polar = 0.0, targetDist = 10.0;
    int panel = 0;
    // A mode's number is MFD_USERTYPE plus its index here, so entries must never be erased or
    // reordered.
    std::vector<MFDMODESPECEX> modes;  // registered modes, their numbers from MFD_USERTYPE
};

// Built on first use, so modules may call in at any time during start-up.
Cockpit& C() {
    static Cockpit cockpit;
    return cockpit;
}

}  // namespace

// --- Camera: the cockpit of the focus vessel.
bool oapiCameraInternal() {
    return C().cameraMode == CAM_COCKPIT;
}
int oapiCameraMode() {
    return C().cameraMode;
}
int oapiCockpitMode() {
    return C().cockpitMode;
}
// No target of its own is kept: the camera follows the focus, and changing one changes the other.
OBJHANDLE oapiCameraTarget() {
    return oapiGetFocusObject();
}
int oapiVCPosition() {
    return 0;
}
OBJHANDLE oapiCameraProxyGbody() {
    return host::ToHandle(host::kPlanetId);
}
// Takes the camera offset in the vessel's own frame and turns it into a global position. This
// holds in the external mode too; the stored distance and angles play no part. Without a focus
// vessel the result is the origin.
void oapiCameraGlobalPos(VECTOR3* gpos) {
    if (!gpos) return;
    VESSEL* v = oapiGetFocusInterface();
    if (!v) return void(*gpos = _V(0, 0, 0));
    VECTOR3 offset;
    v->GetCameraOffset(offset);
    v->Local2Global(offset, *gpos);
}
// A direction must be rotated only, hence GlobalRot and not Local2Global, which would also add the
// vessel's position. Without a focus vessel it gives the unit vector along z.
void oapiCameraGlobalDir(VECTOR3* gdir) {
    if (!gdir) return;
    VESSEL* v = oapiGetFocusInterface();
    if (!v) return void(*gdir = _V(0, 0, 1));
    VECTOR3 dir;
    v->GetCameraDefaultDirection(dir);
    v->GlobalRot(dir, *gdir);
}
// The identity is written first, so the caller gets a valid rotation even when no vessel has the
// focus.
void oapiCameraRotationMatrix(MATRIX3* rmat) {
    if (!rmat) return;
    *rmat = identity();
    if (VESSEL* v = oapiGetFocusInterface()) v->GetRotationMatrix(*rmat);
}
// Reads 0 in the cockpit, but the stored distance survives and counts again once the mode is
// external.
double oapiCameraTargetDist() {
    return oapiCameraInternal() ? 0.0 : C().targetDist;
}
double oapiCameraAzimuth() {
    return C().azimuth;
}
double oapiCameraPolar() {
    return C().polar;
}
double oapiCameraAperture() {
    return C().aperture;
}
// Limits the half angle to 0.1 to 80 degrees; a request for 90 degrees is stored as 80.
void oapiCameraSetAperture(double aperture) {
    C().aperture = std::clamp(aperture, 0.1 * RAD, 80.0 * RAD);
}
void oapiCameraScaleDist(double factor) {
    C().targetDist *= factor;
}
void oapiCameraRotAzimuth(double change) {
    C().azimuth += change;
}
void oapiCameraRotPolar(double change) {
    C().polar += change;
}
// A null handle leaves the focus alone but still changes the mode. Mode 1 means the cockpit, and
// every other value gives the external view.
void oapiCameraAttach(OBJHANDLE hObj, int mode) {
    if (hObj) oapiSetFocusObject(hObj);
    C().cameraMode = mode == 1 ? CAM_COCKPIT : CAM_TARGETRELATIVE;
}
// Only the kind of mode is taken over. The cast is needed to call GetMode through the const
// reference.
bool oapiSetCameraMode(const CameraMode& mode) {
    C().cameraMode = const_cast<CameraMode&>(mode).GetMode() == CameraMode::CM_COCKPIT
                         ? CAM_COCKPIT
                         : CAM_TARGETRELATIVE;
    return true;
}
bool oapiMoveGroundCamera(double, double, double) {
    host::api::NoEffect("oapiMoveGroundCamera");
    return false;
}

// --- HUD: the mode is kept and told to the focus vessel (clbkHUDMode).
bool oapiSetHUDMode(int mode) {
    return oapiSetHUDMode(mode, nullptr);
}
// The new mode and parameters are stored before the vessel is told, so a callback that asks for
// the mode already sees the new one. Parameters are taken even if the mode stays the same, but the
// callback runs only on a change, so a callback that sets the same mode again does not recurse. A
// mode out of range changes nothing.
bool oapiSetHUDMode(int mode, const HUDPARAM* prm) {
    if (mode < HUD_NONE || mode > HUD_DOCKING) return false;
    const bool changed = mode != C().hudMode;
    C().hudMode = mode;
    if (prm) C().hudParam = *prm;
    if (changed)
        if (host::Vessel* v = W().Focus())
            if (VESSEL2* cb = v->Interface2()) cb->clbkHUDMode(mode);
    return true;
}
int oapiGetHUDMode() {
    return C().hudMode;
}
int oapiGetHUDMode(HUDPARAM* prm) {
    if (prm) *prm = C().hudParam;
    return C().hudMode;
}
// Steps through 0, 1, 2 and back to 0.
void oapiToggleHUDColour() {
    C().hudColour = (C().hudColour + 1) % 3;
}
double oapiGetHUDIntensity() {
    return C().hudIntensity;
}
void oapiSetHUDIntensity(double level) {
    C().hudIntensity = std::clamp(level, 0.0, 1.0);
}
// The clamp in oapiSetHUDIntensity ends the steps at the limits: 0.95 plus 0.1 is stored as 1.0.
void oapiIncHUDIntensity() {
    oapiSetHUDIntensity(C().hudIntensity + 0.1);
}
void oapiDecHUDIntensity() {
    oapiSetHUDIntensity(C().hudIntensity - 0.1);
}
void oapiRenderHUD(MESHHANDLE, SURFHANDLE*) {
    host::api::NoEffect("oapiRenderHUD");
}

// --- MFDs: modes are kept per display and told to the focus vessel (clbkMFDMode).
void oapiOpenMFD(int mode, int mfd) {
    if (mfd < 0 || mfd >= MAXMFD) return;
    C().mfdMode[mfd] = mode;
    if (host::Vessel* v = W().Focus())
        if (VESSEL2* cb = v->Interface2()) cb->clbkMFDMode(mfd, mode);
}
// Any mode that is on goes to MFD_NONE and is not remembered, so switching on again shows
// MFD_ORBIT.
void oapiToggleMFD_on(int mfd) {
    if (mfd >= 0 && mfd < MAXMFD)
        oapiOpenMFD(C().mfdMode[mfd] == MFD_NONE ? MFD_ORBIT : MFD_NONE, mfd);
}
int oapiGetMFDMode(int mfd) {
    return mfd >= 0 && mfd < MAXMFD ? C().mfdMode[mfd] : MFD_NONE;
}
double oapiSetMFDRefreshIntervalMultiplier(int, double) {
    host::api::NoEffect("oapiSetMFDRefreshIntervalMultiplier");
    return 1.0;
}
int oapiBroadcastMFDMessage(int, int, void*) {
    host::api::NoEffect("oapiBroadcastMFDMessage");
    return 0;
}
int oapiSendMFDKey(int, DWORD) {
    host::api::NoEffect("oapiSendMFDKey");
    return 0;
}
void oapiRefreshMFDButtons(int, OBJHANDLE) {
    host::api::NoEffect("oapiRefreshMFDButtons");
}
bool oapiProcessMFDButton(int, int, int) {
    host::api::NoEffect("oapiProcessMFDButton");
    return false;
}
const char* oapiMFDButtonLabel(int, int) {
    return nullptr;
}
void oapiRegisterMFD(int, const MFDSPEC&) {
    host::api::NoEffect("oapiRegisterMFD");
}
void oapiRegisterMFD(int, const EXTMFDSPEC*) {
    host::api::NoEffect("oapiRegisterMFD");
}
void oapiRegisterExternMFD(ExternMFD*, const MFDSPEC&) {
    host::api::NoEffect("oapiRegisterExternMFD");
}
bool oapiUnregisterExternMFD(ExternMFD*) {
    return true;
}
// Stores a copy and returns its number: the third mode registered gets MFD_USERTYPE + 2.
int oapiRegisterMFDMode(MFDMODESPECEX& spec) {
    C().modes.push_back(spec);
    return MFD_USERTYPE + static_cast<int>(C().modes.size()) - 1;
}
int oapiRegisterMFDMode(MFDMODESPEC& spec) {
    // The third field is the context, which the plain specification lacks.
    MFDMODESPECEX ex = {spec.name, spec.key, nullptr, spec.msgproc};
    return oapiRegisterMFDMode(ex);
}
bool oapiUnregisterMFDMode(int mode) {
    const int i = mode - MFD_USERTYPE;
    if (i < 0 || i >= static_cast<int>(C().modes.size())) return false;
    // The slot is emptied, not erased, so later modes keep their numbers. Its null name makes the
    // lookup by name pass over it.
    C().modes[static_cast<size_t>(i)] = MFDMODESPECEX{};
    return true;
}
void oapiDisableMFDMode(int) {
    host::api::NoEffect("oapiDisableMFDMode");
}
// The first entry with exactly this name wins. The pointer handed out leads into the vector, so it
// holds only until another registration, which may move the entries. A null name or no match gives
// MFD_NONE and leaves spec untouched.
int oapiGetMFDModeSpecEx(char* name, MFDMODESPECEX** spec) {
    for (size_t i = 0; name && i < C().modes.size(); ++i) {
        MFDMODESPECEX& m = C().modes[i];
        if (!m.name || std::string(m.name) != name) continue;
        if (spec) *spec = &m;
        return MFD_USERTYPE + static_cast<int>(i);
    }
    return MFD_NONE;
}
int oapiGetMFDModeSpec(char* name, MFDMODESPEC** spec) {
    // One shared record for all callers: the next successful lookup that asks for a specification
    // overwrites it.
    static MFDMODESPEC plain;
    MFDMODESPECEX* ex = nullptr;
    const int mode = oapiGetMFDModeSpecEx(name, &ex);
    if (ex && spec) {
        plain = {ex->name, ex->key, ex->msgproc};
        *spec = &plain;
    }
    return mode;
}

// --- Panels and the virtual cockpit: areas are kept with the vessel whose
// panel or cockpit is loading (or the focus vessel).
namespace {
// The result can be null, when there is no focus vessel for instance, so callers must check it.
host::Vessel* CockpitVessel() {
    host::World& w = W();
    return w.Ui().cockpitTarget ? w.Find(w.Ui().cockpitTarget) : w.Focus();
}
// Keeps one entry for each pair of panel and id: registering the pair again replaces the old entry
// in place, so a reloaded panel does not pile up duplicates. Panel -1 stands for the virtual
// cockpit.
void AddArea(int panel, int id, const RECT& pos, int draw, int mouse, SURFHANDLE surf) {
    host::Vessel* v = CockpitVessel();
    if (!v) return;
    auto& areas = host::Extras(*v).panelAreas;
    for (host::PanelArea& a : areas)
        if (a.panel == panel && a.id == id)
            return void(a = {panel, id, pos, draw, mouse, surf, nullptr});
    areas.push_back({panel, id, pos, draw, mouse, surf, nullptr});
}
}  // namespace

void oapiRegisterPanelBackground(HBITMAP, DWORD, DWORD) {
    host::api::NoEffect("oapiRegisterPanelBackground (panels are not drawn)");
}
// The area is filed under the current panel, so oapiSetPanel has to come before the registrations
// of that panel.
void oapiRegisterPanelArea(int id, const RECT& pos, int draw_event, int mouse_event, int) {
    AddArea(C().panel, id, pos, draw_event, mouse_event, nullptr);
}
void oapiSetPanelNeighbours(int, int, int, int) {
    host::api::NoEffect("oapiSetPanelNeighbours (panels are not drawn)");
}
bool oapiBltPanelAreaBackground(int, SURFHANDLE) {
    host::api::NoEffect("oapiBltPanelAreaBackground (panels are not drawn)");
    return true;
}
void oapiSetDefNavDisplay(int) {
    host::api::NoEffect("oapiSetDefNavDisplay");
}
void oapiSetDefRCSDisplay(int) {
    host::api::NoEffect("oapiSetDefRCSDisplay");
}
int oapiSwitchPanel(int) {
    return C().panel;
}
int oapiSetPanel(int panel_id) {
    return C().panel = panel_id;
}
double oapiGetPanelScale() {
    return 1.0;
}
double oapiGetPanel2DScale() {
    return 1.0;
}
void oapiSetPanelBlink(VECTOR3[4]) {
    host::api::NoEffect("oapiSetPanelBlink (panels are not drawn)");
}
void oapiTriggerPanelRedrawArea(int panel_id, int area_id) {
    if (host::Vessel* v = CockpitVessel())
        v->Interface()->TriggerPanelRedrawArea(panel_id, area_id);
}
void oapiTriggerRedrawArea(int panel_id, int vc_id, int area_id) {
    if (host::Vessel* v = CockpitVessel())
        v->Interface()->TriggerRedrawArea(panel_id, vc_id, area_id);
}
void oapiVCRegisterArea(int id, const RECT& tgtrect, int draw_event, int mouse_event, int,
                        SURFHANDLE tgt) {
    // All virtual cockpit positions share panel -1, so an id used again in another position
    // replaces the earlier area.
    AddArea(-1, id, tgtrect, draw_event, mouse_event, tgt);
}
void oapiVCRegisterArea(int id, int draw_event, int mouse_event) {
    // An area without a texture gets an empty rectangle and a null surface.
    AddArea(-1, id, RECT{0, 0, 0, 0}, draw_event, mouse_event, nullptr);
}
void oapiVCSetAreaClickmode_Spherical(int, const VECTOR3&, double) {
    host::api::NoEffect("oapiVCSetAreaClickmode_Spherical (no mouse in the cockpit)");
}
void oapiVCSetAreaClickmode_Quadrilateral(int, const VECTOR3&, const VECTOR3&, const VECTOR3&,
                                          const VECTOR3&) {
    host::api::NoEffect("oapiVCSetAreaClickmode_Quadrilateral (no mouse in the cockpit)");
}
void oapiVCTriggerRedrawArea(int vc_id, int area_id) {
    oapiTriggerRedrawArea(-1, vc_id, area_id);
}
