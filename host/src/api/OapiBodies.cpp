// The celestial-body calls over the world's one planet: its handle, its
// rotation, its tilt and its atmosphere. A name or index of any other body
// finds nothing.
#include <cmath>
#include <cstring>
#include <vector>

#include "OrbiterAPI.h"
#include "CelBodyAPI.h"
#include "core/Handles.h"
#include "physics/ApiSupport.h"
#include "physics/Atmosphere.h"
#include "physics/Planet.h"
#include "physics/VectorMath.h"

namespace {

const host::physics::Planet& Earth() {
    return host::api::CurrentWorld().Earth();
}
bool IsPlanet(OBJHANDLE h) {
    return host::ToId(h) == host::kPlanetId;
}
OBJHANDLE Planet() {
    return host::ToHandle(host::kPlanetId);
}

}  // namespace

OBJHANDLE oapiGetGbodyByName(char* name) {
    return name && Earth().Params().name == name ? Planet() : nullptr;
}
OBJHANDLE oapiGetGbodyByIndex(int index) {
    return index == 0 ? Planet() : nullptr;
}
OBJHANDLE oapiGetGbodyParent(OBJHANDLE) {
    return nullptr;
}
OBJHANDLE oapiGetGbodyChild(OBJHANDLE, DWORD) {
    return nullptr;
}
DWORD oapiGetGbodyCount() {
    return 1;
}
CELBODY* oapiGetCelbodyInterface(OBJHANDLE) {
    return nullptr;
}

double oapiGetPlanetPeriod(OBJHANDLE hPlanet) {
    return IsPlanet(hPlanet) ? Earth().Params().sidRotPeriod_s : 0.0;
}
double oapiGetPlanetObliquity(OBJHANDLE hPlanet) {
    return IsPlanet(hPlanet) ? Earth().Params().obliquity_rad : 0.0;
}
double oapiGetPlanetTheta(OBJHANDLE hPlanet) {
    return IsPlanet(hPlanet) ? Earth().Params().lan_rad : 0.0;
}
// The equator's frame in the ecliptic frame without the daily turn.
void oapiGetPlanetObliquityMatrix(OBJHANDLE hPlanet, MATRIX3* mat) {
    if (!mat) return;
    *mat = identity();
    if (!IsPlanet(hPlanet)) return;
    const double e = Earth().Params().obliquity_rad, l = Earth().Params().lan_rad;
    *mat = mul(_M(std::cos(l), 0, -std::sin(l), 0, 1, 0, std::sin(l), 0, std::cos(l)),
               _M(1, 0, 0, 0, std::cos(e), -std::sin(e), 0, std::sin(e), std::cos(e)));
}
double oapiGetPlanetCurrentRotation(OBJHANDLE hPlanet) {
    return IsPlanet(hPlanet) ? posangle(Earth().SiderealAngle()) : 0.0;
}
bool oapiPlanetHasAtmosphere(OBJHANDLE hPlanet) {
    return IsPlanet(hPlanet);
}
void oapiGetPlanetAtmParams(OBJHANDLE hPlanet, double rad, ATMPARAM* prm) {
    if (!prm) return;
    *prm = {0, 0, 0};
    if (!IsPlanet(hPlanet)) return;
    const host::physics::AtmosphereSample a = host::physics::AtmosphereAt(rad - Earth().Radius());
    *prm = {a.temperature_K, a.pressure_Pa, a.density_kgpm3};
}
void oapiGetPlanetAtmParams(OBJHANDLE hPlanet, double alt, double, double, ATMPARAM* prm) {
    oapiGetPlanetAtmParams(hPlanet, alt + Earth().Radius(), prm);
}
const ATMCONST* oapiGetPlanetAtmConstants(OBJHANDLE hPlanet) {
    static ATMCONST earth = {101325.0, 1.225, 286.91, 1.4,  0.5,
                             0.2095,   2.5e6, 0.0,    15e3, _V(0.29, 0.48, 0.81)};
    if (!IsPlanet(hPlanet)) return nullptr;
    earth.radlimit = Earth().Radius() + earth.altlimit;
    return &earth;
}
// The velocity of the ground at a place: in the global frame (frame 0), the
// planet's own frame (1) or the place's horizon frame (2).
VECTOR3 oapiGetGroundVector(OBJHANDLE hPlanet, double lng, double lat, int frame) {
    if (!IsPlanet(hPlanet)) return _V(0, 0, 0);
    const VECTOR3 pos = Earth().UpAt(lng, lat) * Earth().Radius();
    const VECTOR3 v = Earth().SurfaceVelocity(pos);
    if (frame == 0) return v;
    if (frame == 1) return Earth().ToPlanet(v);
    return tmul(Earth().HorizonFrame(lng, lat), v);
}
// The air turns with the planet: there is no wind.
VECTOR3 oapiGetWindVector(OBJHANDLE, double, double, double, int, double* windspeed) {
    if (windspeed) *windspeed = 0.0;
    return _V(0, 0, 0);
}
// A sphere: no harmonic terms.
DWORD oapiGetPlanetJCoeffCount(OBJHANDLE) {
    return 0;
}
double oapiGetPlanetJCoeff(OBJHANDLE, DWORD) {
    return 0.0;
}
ELEVHANDLE oapiElevationManager(OBJHANDLE) {
    return nullptr;
}
double oapiSurfaceElevation(OBJHANDLE, double, double) {
    return 0.0;
}
double oapiSurfaceElevationEx(OBJHANDLE, double, double, int, std::vector<ElevationTile>*,
                              VECTOR3* normal, int* levelUsed) {
    if (normal) *normal = _V(0, 1, 0);
    if (levelUsed) *levelUsed = 0;
    return 0.0;
}
std::vector<ElevationTile>* InitTileCache(int) {
    return nullptr;
}
void ReleaseTileCache(std::vector<ElevationTile>*) {}

// --- Celestial body modules' classes: a body of this host moves by its own
// theory, so the classes keep what a module gives them.
CELBODY::CELBODY() : version(1) {}
bool CELBODY::bEphemeris() const {
    return false;
}
void CELBODY::clbkInit(FILEHANDLE) {}
int CELBODY::clbkEphemeris(double, int, double*) {
    return 0;
}
int CELBODY::clbkFastEphemeris(double, int, double*) {
    return 0;
}
bool CELBODY::clbkAtmParam(double, ATMPARAM*) {
    return false;
}
// Polar (longitude, latitude, radius and their rates) to cartesian, ecliptic frame.
void CELBODY::Pol2Crt(double* pol, double* crt) {
    const double cl = std::cos(pol[0]), sl = std::sin(pol[0]);
    const double cb = std::cos(pol[1]), sb = std::sin(pol[1]);
    const double r = pol[2];
    crt[0] = r * cb * cl;
    crt[1] = r * sb;
    crt[2] = r * cb * sl;
    if (!pol[3] && !pol[4] && !pol[5]) {
        crt[3] = crt[4] = crt[5] = 0.0;
        return;
    }
    crt[3] = pol[5] * cb * cl - r * pol[4] * sb * cl - r * pol[3] * cb * sl;
    crt[4] = pol[5] * sb + r * pol[4] * cb;
    crt[5] = pol[5] * cb * sl - r * pol[4] * sb * sl + r * pol[3] * cb * cl;
}
CELBODY2::CELBODY2(OBJHANDLE hCBody) : hBody(hCBody), atm(nullptr), hAtmModule(nullptr) {
    version = 2;
}
CELBODY2::~CELBODY2() = default;
void CELBODY2::clbkInit(FILEHANDLE) {}
OBJHANDLE CELBODY2::GetParent() const {
    return oapiGetGbodyParent(hBody);
}
OBJHANDLE CELBODY2::GetChild(DWORD idx) const {
    return oapiGetGbodyChild(hBody, idx);
}
double CELBODY2::SidRotPeriod() const {
    return oapiGetPlanetPeriod(hBody);
}
void CELBODY2::SetAtmosphere(ATMOSPHERE* a) {
    atm = a;
}
bool CELBODY2::FreeAtmosphere() {
    atm = nullptr;
    return true;
}
bool CELBODY2::LoadAtmosphereModule(const char*) {
    return false;
}
bool CELBODY2::FreeAtmosphereModule() {
    return false;
}
ATMOSPHERE::ATMOSPHERE(CELBODY2* body) : cbody(body) {}
bool ATMOSPHERE::clbkConstants(ATMCONST*) const {
    return false;
}
bool ATMOSPHERE::clbkParams(const PRM_IN*, PRM_OUT*) {
    return false;
}
