// The VESSEL calls of airfoils and control surfaces. The host keeps what it is
// given for the vessel's life; the forces follow in physics/Forces.
#include <algorithm>

#include "VesselAPI.h"
#include "api/VesselRecord.h"
#include "core/Vessel.h"
#include "api/Headless.h"
#include "physics/AngularSense.h"
#include "physics/ApiSupport.h"
#include "physics/Forces.h"
#include "physics/Planet.h"
#include "physics/VectorMath.h"

namespace {
constexpr int kControlTypes = 6;  // AIRCTRL_ELEVATOR .. AIRCTRL_RUDDERTRIM
}

AIRFOILHANDLE VESSEL::CreateAirfoil3(AIRFOIL_ORIENTATION align, const VECTOR3& ref,
                                     AirfoilCoeffFuncEx cf, void* context, double c, double S,
                                     double A) const {
    auto af = std::make_unique<host::Airfoil>();
    af->align = align;
    af->ref_m = ref;
    af->coeffs = cf;
    af->context = context;
    af->chord_m = c;
    af->area_m2 = S;
    af->aspect = A;
    AIRFOILHANDLE h = af.get();
    host::RecordOf(*this).aero.airfoils.push_back(std::move(af));
    return h;
}

namespace {

// The older coefficient functions, without vessel and context: called through
// a function of the newer kind, with the older one as its context.
struct PlainCoefficients {
    AirfoilCoeffFunc fn;
};
void CallPlain(VESSEL*, double aoa, double M, double Re, void* context, double* cl, double* cm,
               double* cd) {
    static_cast<PlainCoefficients*>(context)->fn(aoa, M, Re, cl, cm, cd);
}
// One record per function, kept for the process: airfoils of every vessel share it.
// A coefficient function handed out or taken in as the other kind, as the
// simulator's calls do: the module casts it back to the kind it gave.
template <typename To, typename From>
To FunctionAs(From fn) {
    return reinterpret_cast<To>(reinterpret_cast<void (*)()>(fn));
}

void* PlainContext(AirfoilCoeffFunc fn) {
    static std::vector<std::unique_ptr<PlainCoefficients>> records;
    for (const auto& r : records)
        if (r->fn == fn) return r.get();
    records.push_back(std::make_unique<PlainCoefficients>(PlainCoefficients{fn}));
    return records.back().get();
}

host::Airfoil* FindAirfoil(host::Vessel& v, AIRFOILHANDLE h) {
    for (auto& a : v.aero.airfoils)
        if (a.get() == h) return a.get();
    return nullptr;
}

CTRLSURFHANDLE MakeSurface(const VESSEL& vessel, const char* call, AIRCTRL_TYPE type, double area,
                           double dCl, const VECTOR3& ref, int axis, double delay, UINT anim) {
    host::Vessel& v = host::RecordOf(vessel);
    if (type < 0 || type >= kControlTypes) {
        host::api::CurrentWorld().Warn(std::string(call) + ": vessel " + v.Name() +
                                       " asks for an unknown surface type");
        return nullptr;
    }
    auto cs = std::make_unique<host::ControlSurface>();
    cs->type = type;
    cs->area_m2 = area;
    cs->dCl = dCl;
    cs->ref_m = ref;
    cs->axis = axis;
    cs->anim = anim;
    cs->delay_s = delay > 0.0 ? delay : 0.0;
    CTRLSURFHANDLE h = cs.get();
    v.aero.surfaces.push_back(std::move(cs));
    return h;
}

}  // namespace

void VESSEL::CreateAirfoil(AIRFOIL_ORIENTATION align, const VECTOR3& ref, AirfoilCoeffFunc cf,
                           double c, double S, double A) const {
    CreateAirfoil2(align, ref, cf, c, S, A);
}
AIRFOILHANDLE VESSEL::CreateAirfoil2(AIRFOIL_ORIENTATION align, const VECTOR3& ref,
                                     AirfoilCoeffFunc cf, double c, double S, double A) const {
    return CreateAirfoil3(align, ref, cf ? CallPlain : nullptr, cf ? PlainContext(cf) : nullptr, c,
                          S, A);
}

// An airfoil of forces and moments on all three axes; the host adds its
// forces before each step (see behaviour/StepExtras).
AIRFOILHANDLE VESSEL::CreateAirfoil4(const VECTOR3& ref, AirfoilCoeffFuncEx2 cf, void* context,
                                     double c, double S, double A) const {
    auto af = std::make_unique<host::Airfoil>();
    af->align = FORCE_AND_MOMENT;
    af->ref_m = ref;
    af->context = context;
    af->chord_m = c;
    af->area_m2 = S;
    af->aspect = A;
    AIRFOILHANDLE h = af.get();
    host::Vessel& v = host::RecordOf(*this);
    host::Extras(v).airfoils4[h] = cf;
    v.aero.airfoils.push_back(std::move(af));
    return h;
}

bool VESSEL::GetAirfoilParam(AIRFOILHANDLE hAirfoil, VECTOR3* ref, AirfoilCoeffFunc* cf,
                             void** context, double* c, double* S, double* A) const {
    host::Airfoil* af = FindAirfoil(host::RecordOf(*this), hAirfoil);
    if (!af) return false;
    const bool plain = af->coeffs == CallPlain;
    if (ref) *ref = af->ref_m;
    if (cf)
        *cf = plain ? static_cast<PlainCoefficients*>(af->context)->fn
                    : FunctionAs<AirfoilCoeffFunc>(af->coeffs);
    if (context) *context = plain ? nullptr : af->context;
    if (c) *c = af->chord_m;
    if (S) *S = af->area_m2;
    if (A) *A = af->aspect;
    return true;
}

// flag bits: 0x01 reference point, 0x02 coefficient function, 0x04 chord,
// 0x08 area, 0x10 aspect ratio.
void VESSEL::EditAirfoil(AIRFOILHANDLE hAirfoil, DWORD flag, const VECTOR3& ref,
                         AirfoilCoeffFunc cf, double c, double S, double A) const {
    host::Airfoil* af = FindAirfoil(host::RecordOf(*this), hAirfoil);
    if (!af) return host::api::WarnBadHandle("EditAirfoil", host::RecordOf(*this));
    if (flag & 0x01) af->ref_m = ref;
    if (flag & 0x02) {
        const bool plain = af->coeffs == CallPlain;
        if (plain) {
            af->context = cf ? PlainContext(cf) : nullptr;
            af->coeffs = cf ? CallPlain : nullptr;
        } else {
            af->coeffs = FunctionAs<AirfoilCoeffFuncEx>(cf);
        }
    }
    if (flag & 0x04) af->chord_m = c;
    if (flag & 0x08) af->area_m2 = S;
    if (flag & 0x10) af->aspect = A;
}

bool VESSEL::DelAirfoil(AIRFOILHANDLE hAirfoil) const {
    auto& list = host::RecordOf(*this).aero.airfoils;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() != hAirfoil) continue;
        if (host::RecordOf(*this).extras) host::RecordOf(*this).extras->airfoils4.erase(hAirfoil);
        list.erase(it);
        return true;
    }
    return false;
}
void VESSEL::ClearAirfoilDefinitions() const {
    host::RecordOf(*this).aero.airfoils.clear();
    if (host::RecordOf(*this).extras) host::RecordOf(*this).extras->airfoils4.clear();
}

// The automatic axis is x for elevators, flaps and ailerons (negative x for an
// aileron left of the centre line) and y for rudders. The surfaces of
// CreateControlSurface and CreateControlSurface2 follow their input at once;
// those of CreateControlSurface3 take `delay` seconds from neutral to full.
void VESSEL::CreateControlSurface(AIRCTRL_TYPE type, double area, double dCl, const VECTOR3& ref,
                                  int axis, UINT anim) const {
    MakeSurface(*this, "CreateControlSurface", type, area, dCl, ref, axis, 0.0, anim);
}
CTRLSURFHANDLE VESSEL::CreateControlSurface2(AIRCTRL_TYPE type, double area, double dCl,
                                             const VECTOR3& ref, int axis, UINT anim) const {
    return MakeSurface(*this, "CreateControlSurface2", type, area, dCl, ref, axis, 0.0, anim);
}
CTRLSURFHANDLE VESSEL::CreateControlSurface3(AIRCTRL_TYPE type, double area, double dCl,
                                             const VECTOR3& ref, int axis, double delay,
                                             UINT anim) const {
    return MakeSurface(*this, "CreateControlSurface3", type, area, dCl, ref, axis, delay, anim);
}
bool VESSEL::DelControlSurface(CTRLSURFHANDLE hCtrlSurf) const {
    auto& list = host::RecordOf(*this).aero.surfaces;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() != hCtrlSurf) continue;
        list.erase(it);
        return true;
    }
    return false;
}
void VESSEL::ClearControlSurfaceDefinitions() const {
    host::RecordOf(*this).aero.surfaces.clear();
}

// The level set here adds to what the attitude controls give (see GetADCtrlMode).
void VESSEL::SetControlSurfaceLevel(AIRCTRL_TYPE type, double level) const {
    if (type >= 0 && type < kControlTypes)
        host::RecordOf(*this).aero.controlLevel[type] = std::clamp(level, -1.0, 1.0);
}
// direct: delayed surfaces of the type stand at the level at once.
void VESSEL::SetControlSurfaceLevel(AIRCTRL_TYPE type, double level, bool direct) const {
    SetControlSurfaceLevel(type, level);
    if (!direct || type < 0 || type >= kControlTypes) return;
    host::Vessel& v = host::RecordOf(*this);
    for (auto& cs : v.aero.surfaces)
        if (cs->type == type) cs->level = host::physics::ControlInput(v, type);
}
double VESSEL::GetControlSurfaceLevel(AIRCTRL_TYPE type) const {
    return type >= 0 && type < kControlTypes ? host::RecordOf(*this).aero.controlLevel[type] : 0.0;
}

// A drag element: a force of q * (*drag) * factor [N] against the airflow at
// ref, with *drag read every step (an airbrake's or the gear's state).
void VESSEL::CreateVariableDragElement(const double* drag, double factor,
                                       const VECTOR3& ref) const {
    if (!drag) return;
    host::Extras(host::RecordOf(*this)).dragElements.push_back({drag, factor, ref});
}
void VESSEL::CreateVariableDragElement(double* drag, double factor, const VECTOR3& ref) const {
    CreateVariableDragElement(static_cast<const double*>(drag), factor, ref);
}
void VESSEL::ClearVariableDragElements() const {
    if (host::RecordOf(*this).extras) host::RecordOf(*this).extras->dragElements.clear();
}

// The forces on the vessel as they stand now, vessel frame: thrust, weight,
// and the air's force split into drag (against the airflow), lift (across it,
// in the plane of the airflow and the vessel's up axis) and side force.
namespace {
const host::VesselExtras* Forces(const VESSEL& vessel) {
    host::Vessel& v = host::RecordOf(vessel);
    host::VesselExtras& x = host::Extras(v);
    const host::physics::Planet& planet = host::api::CurrentWorld().BodyOf(v);
    x.thrust = x.torque = _V(0, 0, 0);
    for (const auto& t : v.propulsion.thrusters) {
        VECTOR3 F, T;
        vessel.GetThrusterMoment(t.get(), F, T);
        x.thrust = x.thrust + F;
        x.torque = x.torque + T;
    }
    x.weight = tmul(v.state.R, planet.GravityAt(v.state.pos_m) * vessel.GetMass());
    const host::physics::Airflow flow = host::physics::AirflowOf(planet, v);
    host::physics::Loads air;
    host::physics::AddAerodynamics(v, flow, air);
    x.torque = x.torque + air.torque_Nm;
    x.lift = x.drag = x.side = _V(0, 0, 0);
    const double speed = length(flow.air_mps);
    if (speed > 0.0) {
        const VECTOR3 u = flow.air_mps * (1.0 / speed);
        x.drag = u * dotp(air.force_N, u);
        const VECTOR3 across = air.force_N - x.drag;
        VECTOR3 up = _V(0, 1, 0) - u * u.y;
        const double n = length(up);
        if (n > 0.0) {
            up = up * (1.0 / n);
            x.lift = up * dotp(across, up);
        }
        x.side = across - x.lift;
    }
    x.force = x.thrust + air.force_N + x.weight;
    return &x;
}
bool Give(const host::VesselExtras* x, VECTOR3 host::VesselExtras::*what, VECTOR3& out) {
    out = x->*what;
    return true;
}
}  // namespace

double VESSEL::GetLift() const {
    return length(Forces(*this)->lift);
}
double VESSEL::GetDrag() const {
    return length(Forces(*this)->drag);
}
double VESSEL::GetSideForce() const {
    return length(Forces(*this)->side);
}
bool VESSEL::GetWeightVector(VECTOR3& G) const {
    return Give(Forces(*this), &host::VesselExtras::weight, G);
}
bool VESSEL::GetThrustVector(VECTOR3& T) const {
    Give(Forces(*this), &host::VesselExtras::thrust, T);
    return length(T) > 0.0;
}
bool VESSEL::GetLiftVector(VECTOR3& L) const {
    return Give(Forces(*this), &host::VesselExtras::lift, L);
}
bool VESSEL::GetDragVector(VECTOR3& D) const {
    return Give(Forces(*this), &host::VesselExtras::drag, D);
}
bool VESSEL::GetSideForceVector(VECTOR3& SF) const {
    return Give(Forces(*this), &host::VesselExtras::side, SF);
}
bool VESSEL::GetForceVector(VECTOR3& F) const {
    return Give(Forces(*this), &host::VesselExtras::force, F);
}
bool VESSEL::GetTorqueVector(VECTOR3& M) const {
    Give(Forces(*this), &host::VesselExtras::torque, M);
    M = host::physics::ApiAngular(M);  // turning as the API's angular velocity does
    return true;
}
