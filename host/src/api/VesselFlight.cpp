// The VESSEL calls of orbit, flight data and attitude beyond the basics: the
// osculating elements about the planet, the angles of the airflow, the
// horizon, the surface under the vessel, and its orientation by angles.
#include <cmath>

#include "VesselAPI.h"
#include "api/Headless.h"
#include "api/VesselRecord.h"
#include "core/Vessel.h"
#include "physics/AngularSense.h"
#include "physics/ApiSupport.h"
#include "physics/Atmosphere.h"
#include "physics/Attitude.h"
#include "physics/Forces.h"
#include "physics/Ground.h"
#include "physics/Planet.h"
#include "physics/VectorMath.h"
#include "scenario/OrbitalElements.h"

using namespace host::physics;

namespace {

// The body a vessel flies about or stands on.
const Planet& BodyOf(const host::Vessel& v) {
    return host::api::CurrentWorld().BodyOf(v);
}
OBJHANDLE HandleOf(const host::Vessel& v) {
    return host::api::CurrentWorld().BodyHandle(v.state.body);
}

// The elements' frame: the ecliptic, or the body's equator without its daily turn.
VECTOR3 ToFrame(const host::Vessel& owner, const VECTOR3& v, int frame) {
    if (frame != FRAME_EQU) return v;
    MATRIX3 tilt;
    oapiGetPlanetObliquityMatrix(HandleOf(owner), &tilt);
    return TMul(tilt, v);
}

}  // namespace

// Osculating elements of the two-body orbit about the planet from the state
// now. The frame's axes are taken right-handed as (x, z, y) for the algebra.
bool VESSEL::GetElements(OBJHANDLE hRef, ELEMENTS& el, ORBITPARAM* prm, double mjd_ref,
                         int frame) const {
    const host::Vessel& v = host::RecordOf(*this);
    if (hRef && hRef != HandleOf(v)) {
        host::api::NoEffect("GetElements about a body other than the vessel's own");
        return false;
    }
    const Planet& body = BodyOf(v);
    const VECTOR3 p = ToFrame(v, v.state.pos_m - body.Centre(), frame);
    const VECTOR3 q = ToFrame(v, v.state.vel_mps - body.Velocity(), frame);
    const VECTOR3 r = _V(p.x, p.z, p.y), u = _V(q.x, q.z, q.y);
    const double mu = body.GM();
    const double rl = length(r), v2 = dotp(u, u);
    const VECTOR3 h = crossp(r, u);
    const VECTOR3 n = _V(-h.y, h.x, 0.0);
    const VECTOR3 ev = (r * (v2 - mu / rl) - u * dotp(r, u)) / mu;
    const double e = length(ev);
    const double energy = 0.5 * v2 - mu / rl;
    const double a = -mu / (2.0 * energy);
    const double inc = std::acos(std::max(-1.0, std::min(1.0, h.z / length(h))));
    double lan = length(n) > 0.0 ? std::atan2(n.y, n.x) : 0.0;
    double argp = 0.0;
    if (e > 1e-12)
        argp = length(n) > 0.0 ? std::atan2(dotp(crossp(n, ev), h) / length(h), dotp(n, ev))
                               : std::atan2(ev.y, ev.x);
    double tra = e > 1e-12 ? std::atan2(dotp(crossp(ev, r), h) / length(h), dotp(ev, r))
                           : std::atan2(r.y, r.x) - lan - argp;
    double ea = 0.0, ma = 0.0;
    if (e < 1.0) {
        ea = 2.0 * std::atan(std::sqrt((1.0 - e) / (1.0 + e)) * std::tan(0.5 * tra));
        ma = ea - e * std::sin(ea);
    }
    const double n_mean = a > 0.0 ? std::sqrt(mu / (a * a * a)) : 0.0;
    const double now = host::api::CurrentWorld().Mjd();
    const double dt = (mjd_ref > 0.0 ? mjd_ref - now : 0.0) * 86400.0;
    el.a = a;
    el.e = e;
    el.i = inc;
    el.theta = posangle(lan);
    el.omegab = posangle(lan + argp);
    el.L = posangle(lan + argp + ma + n_mean * dt);
    if (prm) {
        prm->SMi = a * std::sqrt(std::fabs(1.0 - e * e));
        prm->PeD = a * (1.0 - e);
        prm->ApD = e < 1.0 ? a * (1.0 + e) : -1.0;
        prm->MnA = posangle(ma);
        prm->TrA = posangle(tra);
        prm->MnL = posangle(lan + argp + ma);
        prm->TrL = posangle(lan + argp + tra);
        prm->EcA = posangle(ea);
        prm->Lec = prm->SMi;
        prm->T = n_mean > 0.0 ? PI2 / n_mean : 0.0;
        prm->PeT = n_mean > 0.0 ? posangle(-ma) / n_mean : 0.0;
        prm->ApT = n_mean > 0.0 ? posangle(PI - ma) / n_mean : 0.0;
    }
    return true;
}
OBJHANDLE VESSEL::GetElements(ELEMENTS& el, double& mjd_ref) const {
    mjd_ref = host::api::CurrentWorld().Mjd();
    GetElements(nullptr, el, nullptr, mjd_ref, FRAME_ECL);
    return GetGravityRef();
}
// Puts the vessel in free flight on the orbit of the elements (ecliptic frame).
bool VESSEL::SetElements(OBJHANDLE hRef, const ELEMENTS& el, ORBITPARAM* prm, double mjd_ref,
                         int frame) const {
    const host::Vessel& self = host::RecordOf(*this);
    if ((hRef && hRef != HandleOf(self)) || frame == FRAME_EQU) {
        host::api::NoEffect("SetElements about another body or in the equatorial frame");
        return false;
    }
    host::OrbitalElements oe;
    oe.a_m = el.a;
    oe.e = el.e;
    oe.i_rad = el.i;
    oe.lan_rad = el.theta;
    oe.lonPeriapsis_rad = el.omegab;
    oe.meanLon_rad = el.L;
    oe.epochMjd = mjd_ref > 0.0 ? mjd_ref : host::api::CurrentWorld().Mjd();
    if (!host::ElementsUsable(oe)) return false;
    VESSELSTATUS2 s{};
    s.version = 2;
    GetStatusEx(&s);
    host::StateFromElements(oe, BodyOf(self).GM(), host::api::CurrentWorld().Mjd(), s.rpos, s.rvel);
    s.rbody = HandleOf(self);
    s.status = 0;
    s.fuel = nullptr, s.nfuel = 0, s.thruster = nullptr, s.nthruster = 0, s.dockinfo = nullptr;
    s.ndockinfo = 0, s.flag = 0;
    DefSetStateEx(&s);
    if (prm) {
        ELEMENTS now;
        GetElements(hRef, now, prm, mjd_ref, frame);
    }
    return true;
}
OBJHANDLE VESSEL::GetSMi(double& smi) const {
    ELEMENTS el;
    ORBITPARAM p;
    GetElements(nullptr, el, &p);
    smi = p.SMi;
    return GetGravityRef();
}
OBJHANDLE VESSEL::GetArgPer(double& arg) const {
    ELEMENTS el;
    GetElements(nullptr, el);
    arg = posangle(el.omegab - el.theta);
    return GetGravityRef();
}
OBJHANDLE VESSEL::GetPeDist(double& pedist) const {
    ELEMENTS el;
    ORBITPARAM p;
    GetElements(nullptr, el, &p);
    pedist = p.PeD;
    return GetGravityRef();
}
OBJHANDLE VESSEL::GetApDist(double& apdist) const {
    ELEMENTS el;
    ORBITPARAM p;
    GetElements(nullptr, el, &p);
    apdist = p.ApD;
    return GetGravityRef();
}

// Longitude and latitude [rad] and distance from the planet's centre [m].
OBJHANDLE VESSEL::GetEquPos(double& longitude, double& latitude, double& radius) const {
    const host::FlightState& s = host::RecordOf(*this).state;
    const Planet& body = BodyOf(host::RecordOf(*this));
    const Surface sf = body.SurfaceOf(s.pos_m);
    longitude = s.landed ? s.lng_rad : sf.lng_rad;
    latitude = s.landed ? s.lat_rad : sf.lat_rad;
    radius = length(s.pos_m - body.Centre());
    return GetSurfaceRef();
}
const OBJHANDLE VESSEL::GetAtmRef() const {
    return GetAltitude() < kAtmosphereTop_m ? GetSurfaceRef() : nullptr;
}
double VESSEL::GetAtmTemperature() const {
    return BodyOf(host::RecordOf(*this)).AirAt(GetAltitude()).temperature_K;
}
double VESSEL::GetDynPressure() const {
    const double speed = GetAirspeed();
    return 0.5 * GetAtmDensity() * speed * speed;
}
// Angle of attack: of the airflow in the vessel's y-z plane, positive nose up.
double VESSEL::GetAOA() const {
    VECTOR3 a;
    GetShipAirspeedVector(a);
    return std::atan2(-a.y, a.z);
}
// Sideslip: of the airflow in the x-z plane.
double VESSEL::GetSlipAngle() const {
    VECTOR3 a;
    GetShipAirspeedVector(a);
    return std::atan2(-a.x, a.z);
}
// The heading as the yaw of the vessel in its horizon frame, in [0, 2 pi).
double VESSEL::GetYaw() const {
    double hdg = 0.0;
    oapiGetHeading(GetHandle(), &hdg);
    return hdg;
}
// The planet is a sphere: no terrain rises above it.
double VESSEL::GetSurfaceElevation() const {
    return 0.0;
}
VECTOR3 VESSEL::GetSurfaceNormal() const {
    return _V(0, 1, 0);  // horizon frame
}
double VESSEL::GetAltitude(AltitudeMode, int* resolution) {
    if (resolution) *resolution = 0;
    return GetAltitude();
}

bool VESSEL::GetGroundspeedVector(REFFRAME frame, VECTOR3& v) const {
    return GetAirspeedVector(frame, v);
}
// The velocity relative to the air (and the ground): global, in the vessel's
// frame, in the planet's turning frame, or in the horizon frame.
bool VESSEL::GetAirspeedVector(REFFRAME frame, VECTOR3& v) const {
    const host::FlightState& s = host::RecordOf(*this).state;
    const Planet& body = BodyOf(host::RecordOf(*this));
    const VECTOR3 air = s.vel_mps - body.SurfaceVelocity(s.pos_m);
    switch (frame) {
        case FRAME_LOCAL:
            v = TMul(s.R, air);
            return true;
        case FRAME_REFLOCAL:
            v = body.ToPlanet(air);
            return true;
        case FRAME_HORIZON:
            return GetHorizonAirspeedVector(v);
        default:
            v = air;
            return true;
    }
}
void VESSEL::HorizonInvRot(const VECTOR3& horizon, VECTOR3& loc) const {
    const host::FlightState& s = host::RecordOf(*this).state;
    const Planet& body = BodyOf(host::RecordOf(*this));
    const Surface sf = body.SurfaceOf(s.pos_m);
    loc = TMul(s.R, Mul(body.HorizonFrame(sf.lng_rad, sf.lat_rad), horizon));
}

void VESSEL::GetGlobalOrientation(VECTOR3& arot) const {
    arot = ArotFromRotation(host::RecordOf(*this).state.R);
}
void VESSEL::SetGlobalOrientation(const VECTOR3& arot) const {
    SetRotationMatrix(RotationFromArot(arot));
}
// The change of the angular velocity over the last step [rad/s^2].
void VESSEL::GetAngularAcc(VECTOR3& aacc) const {
    host::VesselExtras& x = host::Extras(host::RecordOf(*this));
    x.wantsAngularAcc = true;  // the steps keep it from now on
    aacc = ApiAngular(x.angularAcc);
}
void VESSEL::GetLinearMoment(VECTOR3& F) const {
    GetForceVector(F);
}
void VESSEL::GetAngularMoment(VECTOR3& torque) const {
    GetTorqueVector(torque);
}
// A vessel of this host is always integrated in full.
bool VESSEL::OrbitStabilised() const {
    return false;
}
bool VESSEL::NonsphericalGravityEnabled() const {
    return false;
}
