// The VESSEL interface's binding to the host's vessel, its identity, and the
// default behaviour of every callback of VESSEL2, VESSEL3 and VESSEL4.
#include <cstdio>
#include <cstdlib>

#include "VesselAPI.h"
#include "api/VesselRecord.h"
#include "core/World.h"
#include "api/Headless.h"

namespace {

host::Vessel* Resolve(OBJHANDLE h) {
    host::World* world = host::World::Current();
    host::Vessel* v = world ? world->Find(h) : nullptr;
    if (!v) {
        // A VESSEL for a handle the host does not know can do nothing meaningful:
        // stop at once rather than run on a null record.
        std::fprintf(stderr, "simhost: VESSEL constructed for an unknown vessel handle\n");
        std::abort();
    }
    return v;
}

}  // namespace

VESSEL::VESSEL(OBJHANDLE hVessel, int fmodel)
    : flightmodel(static_cast<short>(fmodel)),
      version(0),
      record_(Resolve(hVessel)),
      className_(static_cast<host::Vessel*>(record_)->ClassNameBuffer()) {}

const OBJHANDLE VESSEL::GetHandle() const {
    return host::RecordOf(*this).Handle();
}
char* VESSEL::GetName() const {
    return host::RecordOf(*this).NameBuffer();
}
char* VESSEL::GetClassName() const {
    return className_;
}
int VESSEL::GetFlightModel() const {
    return flightmodel;
}

VESSEL2::VESSEL2(OBJHANDLE hVessel, int fmodel) : VESSEL(hVessel, fmodel) {
    version = 1;
}
VESSEL3::VESSEL3(OBJHANDLE hVessel, int fmodel) : VESSEL2(hVessel, fmodel) {
    version = 2;
}
VESSEL4::VESSEL4(OBJHANDLE hVessel, int fmodel) : VESSEL3(hVessel, fmodel) {
    version = 3;
}

void VESSEL2::clbkSetClassCaps(FILEHANDLE) {}
void VESSEL2::clbkSaveState(FILEHANDLE scn) {
    SaveDefaultState(scn);
}
void VESSEL2::clbkLoadStateEx(FILEHANDLE scn, void* status) {
    char* line = nullptr;
    while (oapiReadScenario_nextline(scn, line)) ParseScenarioLineEx(line, status);
}
void VESSEL2::clbkSetStateEx(const void* status) {
    DefSetStateEx(status);
}
void VESSEL2::clbkPostCreation() {}
void VESSEL2::clbkFocusChanged(bool, OBJHANDLE, OBJHANDLE) {}
void VESSEL2::clbkPreStep(double, double, double) {}
void VESSEL2::clbkPostStep(double, double, double) {}
bool VESSEL2::clbkPlaybackEvent(double, double, const char*, const char*) {
    return false;
}
void VESSEL2::clbkVisualCreated(VISHANDLE, int) {}
void VESSEL2::clbkVisualDestroyed(VISHANDLE, int) {}
void VESSEL2::clbkDrawHUD(int, const HUDPAINTSPEC*, HDC) {}
void VESSEL2::clbkRCSMode(int) {}
void VESSEL2::clbkADCtrlMode(DWORD) {}
void VESSEL2::clbkHUDMode(int) {}
void VESSEL2::clbkMFDMode(int, int) {}
void VESSEL2::clbkNavMode(int, bool) {}
void VESSEL2::clbkDockEvent(int, OBJHANDLE) {}
void VESSEL2::clbkAnimate(double) {}
int VESSEL2::clbkConsumeDirectKey(char*) {
    return 0;
}
int VESSEL2::clbkConsumeBufferedKey(DWORD, bool, char*) {
    return 0;
}
bool VESSEL2::clbkLoadGenericCockpit() {
    return true;
}
bool VESSEL2::clbkLoadPanel(int) {
    return false;
}
bool VESSEL2::clbkPanelMouseEvent(int, int, int, int) {
    return false;
}
bool VESSEL2::clbkPanelRedrawEvent(int, int, SURFHANDLE) {
    return false;
}
bool VESSEL2::clbkLoadVC(int) {
    return false;
}
bool VESSEL2::clbkVCMouseEvent(int, int, VECTOR3&) {
    return false;
}
bool VESSEL2::clbkVCRedrawEvent(int, int, SURFHANDLE) {
    return false;
}

// VESSEL3's callbacks. The panel events with a context fall back on those
// without one, as a VESSEL2 module would take them.
bool VESSEL3::clbkPanelMouseEvent(int id, int event, int mx, int my, void*) {
    return VESSEL2::clbkPanelMouseEvent(id, event, mx, my);
}
bool VESSEL3::clbkPanelRedrawEvent(int id, int event, SURFHANDLE surf, void*) {
    return VESSEL2::clbkPanelRedrawEvent(id, event, surf);
}
int VESSEL3::clbkGeneric(int, int, void*) {
    return 0;
}
bool VESSEL3::clbkLoadPanel2D(int, PANELHANDLE, DWORD, DWORD) {
    return false;
}
bool VESSEL3::clbkDrawHUD(int, const HUDPAINTSPEC*, oapi::Sketchpad*) {
    return true;
}
void VESSEL3::clbkRenderHUD(int, const HUDPAINTSPEC*, SURFHANDLE) {}

// A sphere of the vessel's size that takes all the radiation it meets, at its centre.
void VESSEL3::clbkGetRadiationForce(const VECTOR3& mflux, VECTOR3& F, VECTOR3& pos) {
    const double r = GetSize();
    F = mflux * (PI * r * r);
    pos = _V(0, 0, 0);
}

int VESSEL4::clbkNavProcess(int mode) {
    return mode;
}

// A vessel made from a status, as oapiCreateVessel makes it.
OBJHANDLE VESSEL::Create(const char* name, const char* classname, const VESSELSTATUS& status) {
    return oapiCreateVessel(name, classname, status);
}
// 0: no damage and failures; this host models none.
int VESSEL::GetDamageModel() const {
    return 0;
}
// The scenario editor's module of the class (EditorModule in its configuration).
bool VESSEL::GetEditorModule(char* fname) const {
    auto value = host::RecordOf(*this).config.Value("EditorModule");
    if (!value || !fname) return false;
    std::snprintf(fname, 256, "%s", value->c_str());
    return true;
}
bool VESSEL::GetEnableFocus() const {
    const host::Vessel& v = host::RecordOf(*this);
    if (v.extras && v.extras->enableFocusSet) return v.extras->enableFocus;
    return v.config.Flag("EnableFocus").value_or(true);
}
void VESSEL::SetEnableFocus(bool enable) const {
    host::VesselExtras& x = host::Extras(host::RecordOf(*this));
    x.enableFocusSet = true;
    x.enableFocus = enable;
}
// This host records no flights and plays none back.
bool VESSEL::Recording() const {
    return false;
}
bool VESSEL::Playback() const {
    return false;
}
void VESSEL::RecordEvent(const char*, const char*) const {
    host::api::NoEffect("VESSEL::RecordEvent (no flight recorder)");
}

// The older line parser, of version-1 status.
void VESSEL::ParseScenarioLine(char* line, VESSELSTATUS* status) const {
    VESSELSTATUS2 s2{};
    s2.version = 2;
    ParseScenarioLineEx(line, &s2);
    if (!status) return;
    status->rpos = s2.rpos;
    status->rvel = s2.rvel;
    status->arot = s2.arot;
    status->vrot = s2.vrot;
    status->status = s2.status;
    status->rbody = s2.rbody;
    status->base = s2.base;
    status->port = s2.port;
    status->vdata[0] = _V(s2.surf_lng, s2.surf_lat, s2.surf_hdg);
}
