// The oapi calls of the world's celestial bodies, and the VESSEL calls that name
// a vessel's reference body. Bodies are listed Earth first, then in the order of
// the system's configuration; their handles are the world's (core/Handles.h).
#include <cmath>
#include <vector>

#include "OrbiterAPI.h"
#include "CelBodyAPI.h"
#include "VesselAPI.h"
#include "api/VesselRecord.h"
#include "core/TextUtil.h"
#include "physics/ApiSupport.h"
#include "physics/Integrator.h"
#include "physics/SolarSystem.h"
#include "physics/VectorMath.h"

namespace {

using host::physics::Planet;

host::World& W() {
    return host::api::CurrentWorld();
}

const Planet* BodyOrNull(OBJHANDLE h) {
    return W().BodyOfHandle(h);
}

// The body's tilt as one node and one obliquity from the ecliptic, whatever
// reference its precession turns about: its pole's direction says both.
void Tilt(const Planet& body, double& theta, double& obliquity) {
    const MATRIX3& R = body.Rotation();
    const VECTOR3 pole = host::physics::Column(R, 1);
    obliquity = std::acos(std::fmax(-1.0, std::fmin(1.0, pole.y)));
    theta = obliquity > 0.0 ? std::atan2(-pole.x, pole.z) : 0.0;
}

MATRIX3 TiltMatrix(double theta, double obliquity) {
    const double ct = std::cos(theta), st = std::sin(theta);
    const double co = std::cos(obliquity), so = std::sin(obliquity);
    return host::physics::Mul(_M(ct, 0, -st, 0, 1, 0, st, 0, ct),
                              _M(1, 0, 0, 0, co, -so, 0, so, co));
}

}  // namespace

int oapiGetObjectType(OBJHANDLE hObj) {
    if (const long i = W().BodyIndexOfHandle(hObj); i >= 0)
        return W().System().ParentOf(static_cast<size_t>(i)) < 0 &&
                       W().System().Body(static_cast<size_t>(i)).Name() != "Earth"
                   ? OBJTP_STAR
                   : OBJTP_PLANET;
    return W().Find(hObj) ? OBJTP_VESSEL : OBJTP_INVALID;
}

DWORD oapiGetGbodyCount() {
    return static_cast<DWORD>(W().System().Count());
}

OBJHANDLE oapiGetGbodyByIndex(int index) {
    if (index < 0 || static_cast<size_t>(index) >= W().System().Count()) return nullptr;
    return W().BodyHandle(static_cast<size_t>(index));
}

OBJHANDLE oapiGetGbodyByName(char* name) {
    if (!name) return nullptr;
    const int i = W().System().IndexOf(name);
    return i >= 0 ? W().BodyHandle(static_cast<size_t>(i)) : nullptr;
}

OBJHANDLE oapiGetGbodyParent(OBJHANDLE hBody) {
    const long i = W().BodyIndexOfHandle(hBody);
    if (i < 0) return nullptr;
    const int parent = W().System().ParentOf(static_cast<size_t>(i));
    return parent >= 0 ? W().BodyHandle(static_cast<size_t>(parent)) : nullptr;
}

OBJHANDLE oapiGetGbodyChild(OBJHANDLE hBody, DWORD index) {
    const long i = W().BodyIndexOfHandle(hBody);
    if (i < 0) return nullptr;
    DWORD seen = 0;
    for (size_t c = 0; c < W().System().Count(); ++c) {
        if (W().System().ParentOf(c) != i) continue;
        if (seen++ == index) return W().BodyHandle(c);
    }
    return nullptr;
}

double oapiGetMass(OBJHANDLE hObj) {
    if (const Planet* body = BodyOrNull(hObj)) return body->Params().mass_kg;
    const host::Vessel* v = W().Find(hObj);
    return v ? host::physics::MassOf(*v) : 0.0;
}

double oapiGetPlanetPeriod(OBJHANDLE hPlanet) {
    const Planet* body = BodyOrNull(hPlanet);
    return body ? body->Params().sidRotPeriod_s : 0.0;
}

double oapiGetPlanetObliquity(OBJHANDLE hPlanet) {
    const Planet* body = BodyOrNull(hPlanet);
    if (!body) return 0.0;
    double theta = 0.0, obliquity = 0.0;
    Tilt(*body, theta, obliquity);
    return obliquity;
}

double oapiGetPlanetTheta(OBJHANDLE hPlanet) {
    const Planet* body = BodyOrNull(hPlanet);
    if (!body) return 0.0;
    double theta = 0.0, obliquity = 0.0;
    Tilt(*body, theta, obliquity);
    return theta;
}

void oapiGetPlanetObliquityMatrix(OBJHANDLE hPlanet, MATRIX3* mat) {
    if (!mat) return;
    *mat = host::physics::Identity();
    const Planet* body = BodyOrNull(hPlanet);
    if (!body) return;
    double theta = 0.0, obliquity = 0.0;
    Tilt(*body, theta, obliquity);
    *mat = TiltMatrix(theta, obliquity);
}

double oapiGetPlanetCurrentRotation(OBJHANDLE hPlanet) {
    const Planet* body = BodyOrNull(hPlanet);
    if (!body) return 0.0;
    double theta = 0.0, obliquity = 0.0;
    Tilt(*body, theta, obliquity);
    // What is left of the rotation once the tilt is taken off: a turn about y.
    const MATRIX3 turn = host::physics::Mul(host::physics::Transpose(TiltMatrix(theta, obliquity)),
                                            body->Rotation());
    double a = std::atan2(turn.m31, turn.m11);
    return a < 0.0 ? a + 2.0 * PI : a;
}

// The body a vessel stands on or flies in the gravity of: one body for both,
// changing at the spheres of influence (physics/SolarSystem.h).
const OBJHANDLE VESSEL::GetSurfaceRef() const {
    return W().BodyHandle(host::RecordOf(*this).state.body);
}
const OBJHANDLE VESSEL::GetGravityRef() const {
    return W().BodyHandle(host::RecordOf(*this).state.body);
}

// No body here has a module of its own.
CELBODY* oapiGetCelbodyInterface(OBJHANDLE) {
    return nullptr;
}

// The air of a body with an atmosphere, at a distance from its centre or at an altitude.
bool oapiPlanetHasAtmosphere(OBJHANDLE hPlanet) {
    const Planet* body = BodyOrNull(hPlanet);
    return body && body->AirAt(0.0).density_kgpm3 > 0.0;
}
void oapiGetPlanetAtmParams(OBJHANDLE hPlanet, double rad, ATMPARAM* prm) {
    if (!prm) return;
    *prm = {0, 0, 0};
    const Planet* body = BodyOrNull(hPlanet);
    if (!body) return;
    const host::physics::AtmosphereSample a = body->AirAt(rad - body->Radius());
    *prm = {a.temperature_K, a.pressure_Pa, a.density_kgpm3};
}
void oapiGetPlanetAtmParams(OBJHANDLE hPlanet, double alt, double, double, ATMPARAM* prm) {
    const Planet* body = BodyOrNull(hPlanet);
    oapiGetPlanetAtmParams(hPlanet, alt + (body ? body->Radius() : 0.0), prm);
}
// Earth's standard atmosphere; other bodies give none.
const ATMCONST* oapiGetPlanetAtmConstants(OBJHANDLE hPlanet) {
    static ATMCONST earth = {101325.0, 1.225, 286.91, 1.4,  0.5,
                             0.2095,   2.5e6, 0.0,    15e3, _V(0.29, 0.48, 0.81)};
    const Planet* body = BodyOrNull(hPlanet);
    if (!body || body != &W().Earth()) return nullptr;
    earth.radlimit = body->Radius() + earth.altlimit;
    return &earth;
}
// The velocity of the ground at a place: in the global frame (frame 0), the
// body's own frame (1) or the place's horizon frame (2).
VECTOR3 oapiGetGroundVector(OBJHANDLE hPlanet, double lng, double lat, int frame) {
    const Planet* body = BodyOrNull(hPlanet);
    if (!body) return _V(0, 0, 0);
    const VECTOR3 pos = body->GlobalPoint(Planet::UpInPlanet(lng, lat) * body->Radius());
    const VECTOR3 v = body->SurfaceVelocity(pos) - body->Velocity();
    if (frame == 0) return v;
    if (frame == 1) return body->ToPlanet(v);
    return host::physics::TMul(body->HorizonFrame(lng, lat), v);
}
// The air turns with its body: there is no wind.
VECTOR3 oapiGetWindVector(OBJHANDLE, double, double, double, int, double* windspeed) {
    if (windspeed) *windspeed = 0.0;
    return _V(0, 0, 0);
}
// Point masses: no harmonic terms.
DWORD oapiGetPlanetJCoeffCount(OBJHANDLE) {
    return 0;
}
double oapiGetPlanetJCoeff(OBJHANDLE, DWORD) {
    return 0.0;
}
// Smooth spheres: no elevation data.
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
