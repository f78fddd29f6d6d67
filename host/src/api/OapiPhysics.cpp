// The oapi calls of the flight world: positions, velocities and attitudes of
// objects (vessels and the world's bodies; Earth, object 1, at the origin), masses, sizes, the
// focus vessel's airspeed, and the aerodynamic helper functions.
#include <cmath>

#include "VesselAPI.h"
#include "core/Vessel.h"
#include "physics/ApiSupport.h"
#include "physics/Planet.h"
#include "physics/VectorMath.h"

namespace {

const host::physics::Planet* BodyOf(OBJHANDLE h) {
    return host::api::CurrentWorld().BodyOfHandle(h);
}

// Out of line, so that the calls asked of every vessel each step do not pay
// for building the warning's text.
[[gnu::noinline, gnu::cold]] void WarnNoVessel(OBJHANDLE h, const char* call) {
    host::api::CurrentWorld().Warn(std::string(call) + ": no vessel has the handle " +
                                   std::to_string(host::ToId(h)));
}

host::Vessel* VesselOrWarn(OBJHANDLE h, const char* call) {
    host::Vessel* v = host::api::CurrentWorld().Find(h);
    if (!v) WarnNoVessel(h, call);
    return v;
}

}  // namespace

void oapiGetGlobalPos(OBJHANDLE hObj, VECTOR3* pos) {
    if (!pos) return;
    *pos = _V(0, 0, 0);
    if (const host::physics::Planet* body = BodyOf(hObj)) {
        *pos = body->Centre();
        return;
    }
    if (host::Vessel* v = VesselOrWarn(hObj, "oapiGetGlobalPos")) *pos = v->state.pos_m;
}

void oapiGetGlobalVel(OBJHANDLE hObj, VECTOR3* vel) {
    if (!vel) return;
    *vel = _V(0, 0, 0);
    if (const host::physics::Planet* body = BodyOf(hObj)) {
        *vel = body->Velocity();
        return;
    }
    if (host::Vessel* v = VesselOrWarn(hObj, "oapiGetGlobalVel")) *vel = v->state.vel_mps;
}

void oapiGetRotationMatrix(OBJHANDLE hObj, MATRIX3* mat) {
    if (!mat) return;
    *mat = host::physics::Identity();
    if (const host::physics::Planet* body = BodyOf(hObj)) {
        *mat = body->Rotation();
        return;
    }
    if (host::Vessel* v = VesselOrWarn(hObj, "oapiGetRotationMatrix")) *mat = v->state.R;
}

double oapiGetEmptyMass(OBJHANDLE hVessel) {
    host::Vessel* v = VesselOrWarn(hVessel, "oapiGetEmptyMass");
    return v ? v->params.emptyMass_kg : 0.0;
}

void oapiSetEmptyMass(OBJHANDLE hVessel, double mass) {
    if (host::Vessel* v = VesselOrWarn(hVessel, "oapiSetEmptyMass"))
        v->Interface()->SetEmptyMass(mass);
}

// A body's size is its radius.
double oapiGetSize(OBJHANDLE hObj) {
    if (const host::physics::Planet* body = BodyOf(hObj)) return body->Radius();
    host::Vessel* v = VesselOrWarn(hObj, "oapiGetSize");
    return v ? v->params.size_m : 0.0;
}

BOOL oapiGetFocusShipAirspeedVector(VECTOR3* speedvec) {
    host::Vessel* v = host::api::CurrentWorld().Focus();
    if (!v || !speedvec) return FALSE;
    return v->Interface()->GetShipAirspeedVector(*speedvec) ? TRUE : FALSE;
}

// cl^2 / (pi A e); 0 when A e is not positive.
double oapiGetInducedDrag(double cl, double A, double e) {
    double ae = A * e;
    return ae > 0.0 ? cl * cl / (PI * ae) : 0.0;
}

// 0 up to M1, rising linearly to cmax at M2, cmax to M3, then falling as
// sqrt((M3^2 - 1) / (M^2 - 1)).
double oapiGetWaveDrag(double M, double M1, double M2, double M3, double cmax) {
    if (M <= M1) return 0.0;
    if (M < M2) return cmax * (M - M1) / (M2 - M1);
    if (M <= M3) return cmax;
    double ratio = (M3 * M3 - 1.0) / (M * M - 1.0);
    return cmax * std::sqrt(std::fmax(0.0, ratio));
}
