// The oapi calls about objects beyond the basics: the host's version, the
// object list (the planet first, then the vessels), surface bases, and the
// flight state of a vessel asked for by its handle.
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

#include "VesselAPI.h"
#include "api/Headless.h"
#include "core/Vessel.h"
#include "core/World.h"
#include "physics/ApiSupport.h"
#include "physics/Planet.h"
#include "physics/VectorMath.h"
#include "scenario/SurfaceBase.h"

namespace {

// Answers module calls about objects named by handle. Most vessel queries turn the handle into a
// VESSEL interface through Iface, and give FALSE, zero, null or -1 when there is none. Propellant
// and dock handles do not name their vessel, so OwnerOf searches for it first. Position and frame
// calls build on oapiGetGlobalPos, oapiGetGlobalVel and oapiGetRotationMatrix, which also take the
// world's bodies. The focus variants pass the focus object's handle to the general call, and bases
// and ground stations are answered as absent.
host::World& W() {
    return host::api::CurrentWorld();
}
bool IsPlanet(OBJHANDLE h) {
    return host::ToId(h) == host::kPlanetId;
}
// May be null, and callers test for that before using the result.
VESSEL* Iface(OBJHANDLE h) {
    return W().InterfaceOf(h);
}

// The date of this host's interface, as the simulator's version numbers go.
constexpr int kInterfaceVersion = 240101;

}  // namespace

int oapiGetOrbiterVersion() {
    return kInterfaceVersion;
}
int oapiGetModuleVersion() {
    return kInterfaceVersion;
}
HINSTANCE oapiGetOrbiterInstance() {
    return nullptr;
}
const char* oapiGetCmdLine() {
    return "";
}
// The host draws no window; its HUD surface has the size of a small screen.
void oapiGetViewportSize(DWORD* width, DWORD* height, DWORD* bitsPerPixel) {
    if (width) *width = 800;
    if (height) *height = 600;
    if (bitsPerPixel) *bitsPerPixel = 32;
}

// 12345.6 -> "12.35k": three significant figures past the prefix's point.
void FormatValue(char* buf, int size, double value, int precision) {
    if (!buf || size <= 0) return;
    static const char kPrefixes[] = {' ', 'k', 'M', 'G', 'T', 'P'};
    // The magnitude alone picks the prefix and the decimals, while value is divided along with it
    // to keep the sign: -12345.6 becomes -12.3456 with 'k'. Division stops at 'P', the last
    // prefix, so larger values just get more digits.
    double a = std::fabs(value);
    int p = 0;
    while (a >= 1e3 && p < 5) a /= 1e3, value /= 1e3, ++p;
    // precision counts the digits before the point too. With precision 4, 12345.6 is scaled to
    // 12.3456, gets 4 - 2 = 2 decimals and prints as "12.35k". Below 1 the leading zero counts as
    // a digit, so 0.5 prints as "0.500". A negative count becomes 0, so precision 2 prints 500
    // without decimals.
    const int digits = a >= 100 ? precision - 3 : a >= 10 ? precision - 2 : precision - 1;
    std::snprintf(buf, static_cast<size_t>(size), "%.*f%c", digits < 0 ? 0 : digits, value,
                  kPrefixes[p]);
    // Without a prefix the last character is the blank from kPrefixes, which is cut off here.
    if (p == 0) buf[std::strlen(buf) - 1] = '\0';
}

void oapiDebugString(const char* text) {
    // The overload without arguments supplies the buffer to write into. Passing the text through
    // "%s" keeps percent signs in it from being read as format codes.
    std::snprintf(oapiDebugString(), 256, "%s", text ? text : "");
}
void oapiWriteLogV(const char* format, ...) {
    char line[1024];
    va_list args;
    va_start(args, format);
    // Longer messages are cut to 1023 characters plus the terminator.
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    oapiWriteLog(line);
}
void __writeLogError(const char* function, const char* file, int line, const char* format, ...) {
    char text[1024];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    // Larger than text, so that a message of full length still leaves 376 characters for the
    // prefix, file, line and function.
    char full[1400];
    std::snprintf(full, sizeof full, "ERROR: %s [%s:%d %s]", text, file, line, function);
    oapiWriteLog(full);
}
void oapiAddNotification(int, const char* title, const char* content) {
    // The separator appears only with content: "Fuel" and "low" log "Fuel: low", while "Fuel" with
    // empty content logs "Fuel".
    oapiWriteLogV("%s%s%s", title ? title : "", content && *content ? ": " : "",
                  content ? content : "");
}

OBJHANDLE oapiGetObjectByIndex(int index) {
    if (index == 0) return host::ToHandle(host::kPlanetId);
    // Index 0 is taken by the planet, so object 3 is vessel 2. A negative index gives null.
    return index > 0 ? oapiGetVesselByIndex(index - 1) : nullptr;
}
DWORD oapiGetObjectCount() {
    // The extra one is the planet, which keeps valid indices running from 0 to the count less one.
    return oapiGetVesselCount() + 1;
}
const void* oapiGetObjectParam(OBJHANDLE, DWORD) {
    host::api::NoEffect("oapiGetObjectParam");
    return nullptr;
}
// The class of a vessel, the planet's configuration for the planet.
const char* oapiGetObjectFileName(OBJHANDLE hObj) {
    if (IsPlanet(hObj)) return "Earth";
    host::Vessel* v = W().Find(hObj);
    return v ? v->ClassName().c_str() : nullptr;
}
bool oapiIsVessel(OBJHANDLE hObj) {
    return W().Find(hObj) != nullptr;
}

// Surface bases: the planet's, by the base files the scenario reader knows.
OBJHANDLE oapiGetBaseByName(OBJHANDLE, char*) {
    host::api::NoEffect("oapiGetBaseByName");
    return nullptr;
}
OBJHANDLE oapiGetBaseByIndex(OBJHANDLE, int) {
    return nullptr;
}
// With a count of 0 a module's loop over bases does not start; the calls by index and for pads
// give matching empty answers.
DWORD oapiGetBaseCount(OBJHANDLE) {
    return 0;
}
OBJHANDLE oapiGetBasePlanet(OBJHANDLE) {
    return nullptr;
}
void oapiGetBaseEquPos(OBJHANDLE, double* lng, double* lat, double* rad) {
    if (lng) *lng = 0.0;
    if (lat) *lat = 0.0;
    if (rad) *rad = 0.0;
}
DWORD oapiGetBasePadCount(OBJHANDLE) {
    return 0;
}
bool oapiGetBasePadEquPos(OBJHANDLE, DWORD, double*, double*, double*) {
    return false;
}
bool oapiGetBasePadStatus(OBJHANDLE, DWORD, int*) {
    return false;
}
NAVHANDLE oapiGetBasePadNav(OBJHANDLE, DWORD) {
    return nullptr;
}
// No ground stations.
OBJHANDLE oapiGetStationByName(char*) {
    return nullptr;
}
OBJHANDLE oapiGetStationByIndex(int) {
    return nullptr;
}
DWORD oapiGetStationCount() {
    return 0;
}

// --- Positions and masses.
void oapiGetBarycentre(OBJHANDLE hObj, VECTOR3* bary) {
    // The barycentre is the object's own position; no other masses are weighed in.
    oapiGetGlobalPos(hObj, bary);
}
void oapiGetRelativePos(OBJHANDLE hObj, OBJHANDLE hRef, VECTOR3* pos) {
    if (!pos) return;
    // The difference is taken in global axes and not turned into the frame of hRef. An object at
    // (7, 0, 0) and a reference at (5, 1, 0) give (2, -1, 0). A handle that names neither body nor
    // vessel counts as the origin, because oapiGetGlobalPos then writes zeros.
    VECTOR3 a, b;
    oapiGetGlobalPos(hObj, &a);
    oapiGetGlobalPos(hRef, &b);
    *pos = a - b;
}
void oapiGetRelativeVel(OBJHANDLE hObj, OBJHANDLE hRef, VECTOR3* vel) {
    if (!vel) return;
    // This is also a plain difference in global axes, so a rotation of the reference adds no term.
    VECTOR3 a, b;
    oapiGetGlobalVel(hObj, &a);
    oapiGetGlobalVel(hRef, &b);
    *vel = a - b;
}
void oapiGetFocusGlobalPos(VECTOR3* pos) {
    oapiGetGlobalPos(oapiGetFocusObject(), pos);
}
void oapiGetFocusGlobalVel(VECTOR3* vel) {
    oapiGetGlobalVel(oapiGetFocusObject(), vel);
}
void oapiGetFocusRelativePos(OBJHANDLE hRef, VECTOR3* pos) {
    oapiGetRelativePos(oapiGetFocusObject(), hRef, pos);
}
void oapiGetFocusRelativeVel(OBJHANDLE hRef, VECTOR3* vel) {
    oapiGetRelativeVel(oapiGetFocusObject(), hRef, vel);
}
double oapiGetFuelMass(OBJHANDLE hVessel) {
    VESSEL* v = Iface(hVessel);
    return v ? v->GetFuelMass() : 0.0;
}
double oapiGetMaxFuelMass(OBJHANDLE hVessel) {
    VESSEL* v = Iface(hVessel);
    return v ? v->GetMaxFuelMass() : 0.0;
}
PROPELLANT_HANDLE oapiGetPropellantHandle(OBJHANDLE hVessel, DWORD index) {
    VESSEL* v = Iface(hVessel);
    return v ? v->GetPropellantHandleByIndex(index) : nullptr;
}
namespace {
// The vessel whose resource or port a handle is.
VESSEL* OwnerOf(const void* h, bool dock) {
    // The handle is only compared with the addresses the vessels hold and is not dereferenced, so
    // an unknown one ends in null. Cost grows with the number of vessels and their ports or
    // resources.
    for (host::Vessel* v : W().Vessels()) {
        if (dock) {
            for (const auto& d : v->attach.docks)
                if (d.get() == h) return v->Interface();
        } else {
            for (const auto& p : v->propulsion.propellants)
                if (p.get() == h) return v->Interface();
        }
    }
    return nullptr;
}
}  // namespace
double oapiGetPropellantMass(PROPELLANT_HANDLE ph) {
    // The mass is asked through the owner's interface, which is why the owner has to be found
    // first.
    VESSEL* v = OwnerOf(ph, false);
    return v ? v->GetPropellantMass(ph) : 0.0;
}
double oapiGetPropellantMaxMass(PROPELLANT_HANDLE ph) {
    VESSEL* v = OwnerOf(ph, false);
    return v ? v->GetPropellantMaxMass(ph) : 0.0;
}
DOCKHANDLE oapiGetDockHandle(OBJHANDLE hVessel, UINT index) {
    VESSEL* v = Iface(hVessel);
    return v ? v->GetDockHandle(index) : nullptr;
}
OBJHANDLE oapiGetDockStatus(DOCKHANDLE dock) {
    VESSEL* v = OwnerOf(dock, true);
    return v ? v->GetDockStatus(dock) : nullptr;
}
// Ports dock on a script's or a module's call in this host, never on contact alone.
void oapiSetAutoCapture(DOCKHANDLE, bool) {
    host::api::NoEffect("oapiSetAutoCapture");
}
OBJHANDLE oapiGetDockOwner(DOCKHANDLE dock) {
    VESSEL* v = OwnerOf(dock, true);
    return v ? v->GetHandle() : nullptr;
}

// --- Flight state by handle; FALSE for an object that is not a vessel.
BOOL oapiGetAltitude(OBJHANDLE hVessel, double* alt) {
    VESSEL* v = Iface(hVessel);
    // On FALSE the output is left untouched, so callers must check the result before reading it.
    // The pitch, bank and speed calls below keep the same rule.
    if (!v || !alt) return FALSE;
    *alt = v->GetAltitude();
    return TRUE;
}
BOOL oapiGetAltitude(OBJHANDLE hVessel, AltitudeMode, double* alt) {
    // The altitude mode is not used: both overloads give the same value.
    return oapiGetAltitude(hVessel, alt);
}
BOOL oapiGetPitch(OBJHANDLE hVessel, double* pitch) {
    VESSEL* v = Iface(hVessel);
    if (!v || !pitch) return FALSE;
    *pitch = v->GetPitch();
    return TRUE;
}
BOOL oapiGetBank(OBJHANDLE hVessel, double* bank) {
    VESSEL* v = Iface(hVessel);
    if (!v || !bank) return FALSE;
    *bank = v->GetBank();
    return TRUE;
}
BOOL oapiGetFocusAltitude(double* alt) {
    return oapiGetAltitude(oapiGetFocusObject(), alt);
}
BOOL oapiGetFocusPitch(double* pitch) {
    return oapiGetPitch(oapiGetFocusObject(), pitch);
}
BOOL oapiGetFocusBank(double* bank) {
    return oapiGetBank(oapiGetFocusObject(), bank);
}
BOOL oapiGetFocusHeading(double* heading) {
    return oapiGetHeading(oapiGetFocusObject(), heading);
}
BOOL oapiGetGroundspeed(OBJHANDLE hVessel, double* speed) {
    VESSEL* v = Iface(hVessel);
    if (!v || !speed) return FALSE;
    *speed = v->GetGroundspeed();
    return TRUE;
}
bool oapiGetGroundspeedVector(OBJHANDLE hVessel, REFFRAME frame, VECTOR3* vel) {
    VESSEL* v = Iface(hVessel);
    // The order of the tests matters, as vel is dereferenced only once both pointers are known to
    // be set.
    return v && vel && v->GetGroundspeedVector(frame, *vel);
}
BOOL oapiGetAirspeed(OBJHANDLE hVessel, double* speed) {
    VESSEL* v = Iface(hVessel);
    if (!v || !speed) return FALSE;
    *speed = v->GetAirspeed();
    return TRUE;
}
bool oapiGetAirspeedVector(OBJHANDLE hVessel, REFFRAME frame, VECTOR3* vel) {
    VESSEL* v = Iface(hVessel);
    return v && vel && v->GetAirspeedVector(frame, *vel);
}
BOOL oapiGetAirspeedVector(OBJHANDLE hVessel, VECTOR3* speedvec) {
    VESSEL* v = Iface(hVessel);
    // This overload has no frame argument and asks for the horizon vector;
    // oapiGetShipAirspeedVector asks for the one in the ship's axes.
    return v && speedvec && v->GetHorizonAirspeedVector(*speedvec) ? TRUE : FALSE;
}
BOOL oapiGetShipAirspeedVector(OBJHANDLE hVessel, VECTOR3* speedvec) {
    VESSEL* v = Iface(hVessel);
    return v && speedvec && v->GetShipAirspeedVector(*speedvec) ? TRUE : FALSE;
}
BOOL oapiGetFocusAirspeed(double* speed) {
    return oapiGetAirspeed(oapiGetFocusObject(), speed);
}
BOOL oapiGetFocusAirspeedVector(VECTOR3* speedvec) {
    return oapiGetAirspeedVector(oapiGetFocusObject(), speedvec);
}
BOOL oapiGetEquPos(OBJHANDLE hVessel, double* lng, double* lat, double* radius) {
    VESSEL* v = Iface(hVessel);
    if (!v) return FALSE;
    // GetEquPos needs somewhere to put all three values, so locals take them and the caller may
    // pass null for those it does not want.
    double a = 0, b = 0, r = 0;
    v->GetEquPos(a, b, r);
    if (lng) *lng = a;
    if (lat) *lat = b;
    if (radius) *radius = r;
    return TRUE;
}
BOOL oapiGetFocusEquPos(double* lng, double* lat, double* radius) {
    return oapiGetEquPos(oapiGetFocusObject(), lng, lat, radius);
}
void oapiGetAtm(OBJHANDLE hVessel, ATMPARAM* prm, OBJHANDLE* hAtmRef) {
    VESSEL* v = Iface(hVessel);
    // Outputs are cleared before the vessel is checked, so an unknown handle yields zeros and no
    // reference. oapiGetAtmPressureDensity depends on this, since it passes an uninitialised
    // structure and gets no result code.
    if (prm) *prm = {0, 0, 0};
    if (hAtmRef) *hAtmRef = nullptr;
    if (!v) return;
    if (prm) *prm = {v->GetAtmTemperature(), v->GetAtmPressure(), v->GetAtmDensity()};
    if (hAtmRef) *hAtmRef = v->GetAtmRef();
}
void oapiGetAtmPressureDensity(OBJHANDLE hVessel, double* pressure, double* density) {
    ATMPARAM p;
    oapiGetAtm(hVessel, &p);
    if (pressure) *pressure = p.p;
    if (density) *density = p.rho;
}
void oapiGetFocusAtmPressureDensity(double* pressure, double* density) {
    oapiGetAtmPressureDensity(oapiGetFocusObject(), pressure, density);
}
void oapiGetEngineStatus(OBJHANDLE hVessel, ENGINESTATUS* es) {
    VESSEL* v = Iface(hVessel);
    if (!es) return;
    *es = {0.0, 0.0, 0};
    // An object that is not a vessel reads as engines off and mode 0, unlike oapiGetAttitudeMode,
    // which returns -1 for it.
    if (!v) return;
    es->main = v->GetEngineLevel(ENGINE_MAIN);
    es->hover = v->GetEngineLevel(ENGINE_HOVER);
    es->attmode = v->GetAttitudeMode();
}
void oapiGetFocusEngineStatus(ENGINESTATUS* es) {
    oapiGetEngineStatus(oapiGetFocusObject(), es);
}
void oapiSetEngineLevel(OBJHANDLE hVessel, ENGINETYPE engine, double level) {
    if (VESSEL* v = Iface(hVessel)) v->SetEngineLevel(engine, level);
}
int oapiGetAttitudeMode(OBJHANDLE hVessel) {
    VESSEL* v = Iface(hVessel);
    return v ? v->GetAttitudeMode() : -1;
}
int oapiToggleAttitudeMode(OBJHANDLE hVessel) {
    VESSEL* v = Iface(hVessel);
    return v ? v->ToggleAttitudeMode() : -1;
}
bool oapiSetAttitudeMode(OBJHANDLE hVessel, int mode) {
    VESSEL* v = Iface(hVessel);
    return v && v->SetAttitudeMode(mode);
}
int oapiGetFocusAttitudeMode() {
    return oapiGetAttitudeMode(oapiGetFocusObject());
}
int oapiToggleFocusAttitudeMode() {
    return oapiToggleAttitudeMode(oapiGetFocusObject());
}
bool oapiSetFocusAttitudeMode(int mode) {
    return oapiSetAttitudeMode(oapiGetFocusObject(), mode);
}

// --- Frames: the object's own frame, and its equatorial (longitude, latitude,
// radius) coordinates, which for a vessel are those of the planet under it.
void oapiGlobalToLocal(OBJHANDLE hObj, const VECTOR3* glob, VECTOR3* loc) {
    if (!glob || !loc) return;
    MATRIX3 R;
    VECTOR3 p;
    // The matrix turns local axes into global ones, so the way back subtracts the position first
    // and then applies the transpose, the inverse of a rotation. With no rotation and the object
    // at (10, 0, 0), global (12, 0, 0) becomes (2, 0, 0).
    oapiGetRotationMatrix(hObj, &R);
    oapiGetGlobalPos(hObj, &p);
    *loc = tmul(R, *glob - p);
}
void oapiLocalToGlobal(OBJHANDLE hObj, const VECTOR3* loc, VECTOR3* glob) {
    if (!glob || !loc) return;
    MATRIX3 R;
    VECTOR3 p;
    // The steps run in the opposite order to oapiGlobalToLocal: rotate first, then add the
    // position. Swapping them would rotate the object's position too.
    oapiGetRotationMatrix(hObj, &R);
    oapiGetGlobalPos(hObj, &p);
    *glob = mul(R, *loc) + p;
}
namespace {
// The point at lng, lat and rad in the planet's own frame.
VECTOR3 PlanetPoint(double lng, double lat, double rad) {
    // Angles are in radians. Longitude 0 at latitude 0 lies on x, longitude pi/2 on z, and the
    // north pole on y. oapiGlobalToEqu undoes exactly this layout, so the two must change
    // together.
    return _V(std::cos(lat) * std::cos(lng), std::sin(lat), std::cos(lat) * std::sin(lng)) * rad;
}
}  // namespace
// The body an equatorial place is of: the object itself, or the vessel's body.
OBJHANDLE BodyFor(OBJHANDLE hObj) {
    // A body stands for itself and a vessel for the body in its state. Any other handle falls back
    // to body 0.
    if (W().BodyOfHandle(hObj)) return hObj;
    const host::Vessel* v = W().Find(hObj);
    return W().BodyHandle(v ? v->state.body : 0);
}
void oapiEquToLocal(OBJHANDLE hObj, double lng, double lat, double rad, VECTOR3* loc) {
    if (!loc) return;
    // A body's local frame is already the planet frame, so the point needs no trip through global
    // coordinates. For a vessel the point goes from its body's frame to global, then into the
    // vessel's own axes.
    if (W().BodyOfHandle(hObj)) return void(*loc = PlanetPoint(lng, lat, rad));
    VECTOR3 glob;
    oapiEquToGlobal(BodyFor(hObj), lng, lat, rad, &glob);
    oapiGlobalToLocal(hObj, &glob, loc);
}
void oapiLocalToEqu(OBJHANDLE hObj, const VECTOR3& loc, double* lng, double* lat, double* rad) {
    VECTOR3 glob;
    // The first step uses the frame of hObj and the second that of its body, which differ for a
    // vessel; global coordinates link the two.
    oapiLocalToGlobal(hObj, &loc, &glob);
    oapiGlobalToEqu(BodyFor(hObj), glob, lng, lat, rad);
}
void oapiEquToGlobal(OBJHANDLE hObj, double lng, double lat, double rad, VECTOR3* glob) {
    if (!glob) return;
    VECTOR3 local = PlanetPoint(lng, lat, rad);
    // For a vessel the angles refer to its body, so the body's frame does the conversion, not the
    // vessel's.
    oapiLocalToGlobal(BodyFor(hObj), &local, glob);
}
void oapiGlobalToEqu(OBJHANDLE hObj, const VECTOR3& glob, double* lng, double* lat, double* rad) {
    const host::physics::Planet* body = W().BodyOfHandle(BodyFor(hObj));
    // The member PlanetPoint takes a global point into the body's frame, unlike the helper of that
    // name above, which starts from angles. Earth serves when no body is found.
    const VECTOR3 p = body ? body->PlanetPoint(glob) : W().Earth().ToPlanet(glob);
    const double r = length(p);
    // Longitude comes out between -pi and pi. A planet-frame point (0, 0, 2) gives longitude pi/2,
    // latitude 0 and radius 2.
    if (lng) *lng = std::atan2(p.z, p.x);
    // The test avoids dividing 0 by 0 at the body's centre, where latitude is reported as 0.
    if (lat) *lat = r > 0.0 ? std::asin(p.y / r) : 0.0;
    if (rad) *rad = r;
}
// The central angle between two surface points (haversine).
double oapiOrthodome(double lng1, double lat1, double lng2, double lat2) {
    // Angles are in radians, and the result times the radius is the distance along the surface.
    // From longitude 0 to pi/2 on the equator, a is 0 and b is sin(pi/4), so b * b is 0.5 and the
    // result is 2 * asin(0.7071) = pi/2. This form stays accurate for points close together, where
    // an arccosine would lose digits.
    const double a = std::sin(0.5 * (lat2 - lat1)), b = std::sin(0.5 * (lng2 - lng1));
    return 2.0 * std::asin(std::sqrt(a * a + std::cos(lat1) * std::cos(lat2) * b * b));
}
