// The VESSEL interface's binding to the host's vessel, its identity, and the
// default behaviour of every VESSEL2 callback.
#include <cstdio>
#include <cstdlib>

#include "VesselAPI.h"
#include "api/VesselRecord.h"
#include "core/World.h"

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
    : record_(Resolve(hVessel)),
      className_(static_cast<host::Vessel*>(record_)->ClassNameBuffer()),
      flightModel_(fmodel) {}

VESSEL::~VESSEL() = default;

OBJHANDLE VESSEL::GetHandle() const {
    return host::RecordOf(*this).Handle();
}
char* VESSEL::GetName() const {
    return host::RecordOf(*this).NameBuffer();
}
char* VESSEL::GetClassName() const {
    return className_;
}
int VESSEL::GetFlightModel() const {
    return flightModel_;
}

VESSEL2::VESSEL2(OBJHANDLE hVessel, int fmodel) : VESSEL(hVessel, fmodel) {}
VESSEL2::~VESSEL2() = default;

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
