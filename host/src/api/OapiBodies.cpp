// The oapi calls of the world's celestial bodies, and the VESSEL calls that name
// a vessel's reference body. Bodies are listed Earth first, then in the order of
// the system's configuration; their handles are the world's (core/Handles.h).
#include <cmath>

#include "OrbiterAPI.h"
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

OBJHANDLE oapiGetGbodyByName(const char* name) {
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
OBJHANDLE VESSEL::GetSurfaceRef() const {
    return W().BodyHandle(host::RecordOf(*this).state.body);
}
OBJHANDLE VESSEL::GetGravityRef() const {
    return W().BodyHandle(host::RecordOf(*this).state.body);
}
