// The oapi... functions of time, randomness, object lookup, focus, vessel
// creation and deletion, the debug line and class configuration items.
#include <strings.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "OrbiterAPI.h"
#include "VesselAPI.h"
#include "api/OpenFiles.h"
#include "core/World.h"
#include "scenario/ScenarioStream.h"

namespace {

// Passes the simulator calls of modules on to the current world, turning handles, C strings and
// output buffers into the host's own types and back. Lookups give null for what is not found, and
// failed creations also leave a warning. The world is fetched afresh on each call and must exist:
// without one the process prints a message and aborts, so the other functions need no check of
// their own.
host::World& W() {
    host::World* w = host::CurrentWorldInHost();
    if (!w) {
        std::fprintf(stderr, "simhost: simulator API called without a world\n");
        std::abort();
    }
    return *w;
}

// Cuts the text to fit and always ends it with a zero: with size 4, "Moon" becomes "Moo". The "%s"
// format keeps percent signs in the text from being read as directives.
void CopyBounded(char* dst, size_t size, const std::string& src) {
    if (!dst || size == 0) return;
    std::snprintf(dst, size, "%s", src.c_str());
}

}  // namespace

void InitLib(HINSTANCE) {}

// Turns a date in the form of the compiler's __DATE__ into a number that sorts by day within a
// century: "Mar 5 2024" gives 24 * 10000 + 3 * 100 + 5 = 240305. Month names match in any letter
// case. Null, missing parts or an unknown month give 0.
int Date2Int(const char* date) {
    static const char* const kMonths[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    if (!date) return 0;
    char month[4] = {};
    int day = 0, year = 0;
    if (std::sscanf(date, "%3s %d %d", month, &day, &year) != 3) return 0;
    for (int m = 0; m < 12; ++m) {
        if (::strncasecmp(month, kMonths[m], 3) == 0)
            return (year % 100) * 10000 + (m + 1) * 100 + day;
    }
    return 0;
}

double oapiGetSimTime() {
    return W().SimTime();
}
double oapiGetSimStep() {
    return W().SimStep();
}
double oapiGetSysTime() {
    return W().SysTime();
}
double oapiRand() {
    return W().Random();
}

DWORD oapiGetVesselCount() {
    return static_cast<DWORD>(W().VesselCount());
}

OBJHANDLE oapiGetVesselByIndex(int index) {
    // Must come before the cast, which would turn -1 into a huge index.
    if (index < 0) return nullptr;
    return W().HandleAt(static_cast<size_t>(index));
}

OBJHANDLE oapiGetVesselByName(char* name) {
    if (!name) return nullptr;
    host::Vessel* v = W().FindByName(name);
    return v ? v->Handle() : nullptr;
}

// Names compare exactly, letter case counting; a body's name names the body.
OBJHANDLE oapiGetObjectByName(char* name) {
    if (!name) return nullptr;
    const host::physics::SolarSystem& bodies = W().System();
    // Bodies are searched before vessels, so a vessel that shares a body's name is not found here,
    // only through oapiGetVesselByName.
    for (size_t i = 0; i < bodies.Count(); ++i)
        if (bodies.Body(i).Name() == name) return W().BodyHandle(i);
    return oapiGetVesselByName(name);
}

VESSEL* oapiGetVesselInterface(OBJHANDLE hVessel) {
    return W().InterfaceOf(hVessel);
}

// n is the size of the whole buffer, closing zero included. A handle that is neither a body nor a
// vessel gives an empty string.
void oapiGetObjectName(OBJHANDLE hObj, char* name, int n) {
    if (!name || n <= 0) return;
    if (const host::physics::Planet* body = W().BodyOfHandle(hObj))
        return CopyBounded(name, static_cast<size_t>(n), body->Name());
    host::Vessel* v = W().Find(hObj);
    CopyBounded(name, static_cast<size_t>(n), v ? v->Name() : std::string());
}

OBJHANDLE oapiGetFocusObject() {
    host::Vessel* v = W().Focus();
    return v ? v->Handle() : nullptr;
}

VESSEL* oapiGetFocusInterface() {
    host::Vessel* v = W().Focus();
    return v ? v->Interface() : nullptr;
}

OBJHANDLE oapiSetFocusObject(OBJHANDLE hObj) {
    // Read before the change, since the caller is given the old focus; null if there was none.
    OBJHANDLE previous = oapiGetFocusObject();
    W().SetFocus(host::ToId(hObj));
    return previous;
}

OBJHANDLE oapiCreateVessel(const char* name, const char* classname, const VESSELSTATUS& status) {
    host::VesselCreation how;
    how.name = name ? name : "";
    how.className = classname ? classname : "";
    // Only the address is passed on, so the status has to stay alive until CreateVessel returns.
    how.status1 = &status;
    std::string error;
    host::Vessel* v = W().CreateVessel(how, error);
    if (!v) {
        W().Warn("oapiCreateVessel: " + error);
        return nullptr;
    }
    return v->Handle();
}

// The untyped status is read as a VESSELSTATUS2, and its version field must say 2; anything else
// is refused with a warning. A null status is let through to CreateVessel.
OBJHANDLE oapiCreateVesselEx(const char* name, const char* classname, const void* status) {
    host::VesselCreation how;
    how.name = name ? name : "";
    how.className = classname ? classname : "";
    const auto* s2 = static_cast<const VESSELSTATUS2*>(status);
    if (s2 && s2->version != 2) {
        W().Warn("oapiCreateVesselEx: status version " + std::to_string(s2->version) +
                 " is not supported");
        return nullptr;
    }
    how.status2 = s2;
    std::string error;
    host::Vessel* v = W().CreateVessel(how, error);
    if (!v) {
        W().Warn("oapiCreateVesselEx: " + error);
        return nullptr;
    }
    return v->Handle();
}

bool oapiDeleteVessel(OBJHANDLE hVessel, OBJHANDLE hAlternativeCameraTarget) {
    host::World& w = W();
    // Noted before the deletion, because afterwards the focus no longer tells whether this vessel
    // held it.
    bool wasFocus = w.FocusId() == host::ToId(hVessel);
    if (!w.DeleteVessel(host::ToId(hVessel))) return false;
    // The alternative takes the focus only if the deleted vessel had it and the alternative is a
    // known vessel.
    if (wasFocus && w.Find(hAlternativeCameraTarget))
        w.SetFocus(host::ToId(hAlternativeCameraTarget));
    return true;
}

char* oapiDebugString() {
    return W().DebugString();
}

void oapiWriteLog(char* line) {
    if (!line) return;
    // Puts the reader's current place in front of the line and takes at most 1024 characters of
    // it.
    W().Warn(host::ScenarioBlockReader::Place() + std::string(line, strnlen(line, 1024)));
}

// Class configuration items. Values are copied bounded: at most 255 characters.
bool oapiReadItem_string(FILEHANDLE f, char* item, char* string) {
    if (!f || !item || !string) return false;
    auto v = host::api::ConfigOf(f)->Value(item);
    if (!v) return false;
    // The call carries no buffer size, so the caller must provide at least 256 bytes.
    CopyBounded(string, 256, *v);
    return true;
}

// If the item is missing, d keeps its value, so callers can set a default beforehand.
bool oapiReadItem_float(FILEHANDLE f, char* item, double& d) {
    if (!f || !item) return false;
    auto v = host::api::ConfigOf(f)->Number(item);
    if (!v) return false;
    d = *v;
    return true;
}

bool oapiReadItem_int(FILEHANDLE f, char* item, int& i) {
    if (!f || !item) return false;
    auto v = host::api::ConfigOf(f)->Number(item);
    if (!v) return false;
    // The cast drops the fraction towards zero: 2.9 gives 2 and -2.9 gives -2.
    i = static_cast<int>(*v);
    return true;
}
