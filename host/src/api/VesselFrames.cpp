// The VESSEL calls of flight state and frames. The global frame is the ecliptic
// frame centred on Earth (physics/SolarSystem.h); a vessel's reference body is
// the body it stands on or flies in the gravity of. There is no wind: the air
// turns with its body, so the airspeed is the velocity over the ground.
#include <cmath>

#include "VesselAPI.h"
#include "api/VesselRecord.h"
#include "core/Vessel.h"
#include "physics/AngularSense.h"
#include "physics/ApiSupport.h"
#include "physics/Forces.h"
#include "physics/Ground.h"
#include "physics/Planet.h"
#include "physics/VectorMath.h"

using namespace host::physics;

namespace {

const Planet& BodyOf(const host::Vessel& v) {
    return host::api::CurrentWorld().BodyOf(v);
}

// The velocity relative to the air, global frame.
VECTOR3 AirVelocity(const host::Vessel& v) {
    return v.state.vel_mps - BodyOf(v).SurfaceVelocity(v.state.pos_m);
}

// Position and velocity of an object the host knows: a body or a vessel.
bool ObjectMotion(OBJHANDLE h, VECTOR3& pos, VECTOR3& vel) {
    if (const Planet* body = host::api::CurrentWorld().BodyOfHandle(h)) {
        pos = body->Centre();
        vel = body->Velocity();
        return true;
    }
    const host::Vessel* v = host::api::CurrentWorld().Find(h);
    if (!v) return false;
    pos = v->state.pos_m;
    vel = v->state.vel_mps;
    return true;
}

}  // namespace

double VESSEL::GetAltitude() const {
    return VesselAltitude(BodyOf(host::RecordOf(*this)), host::RecordOf(*this));
}
double VESSEL::GetCOG_elev() const {
    return TouchdownPlaneOf(host::RecordOf(*this)).cogElev_m;
}
double VESSEL::GetAirspeed() const {
    return Length(AirVelocity(host::RecordOf(*this)));
}

// The velocity relative to the air, in the vessel's frame. Defined everywhere,
// so the result is always true.
bool VESSEL::GetShipAirspeedVector(VECTOR3& v) const {
    v = TMul(host::RecordOf(*this).state.R, AirVelocity(host::RecordOf(*this)));
    return true;
}
// The same in the local horizon frame: x east, y up, z north.
bool VESSEL::GetHorizonAirspeedVector(VECTOR3& v) const {
    const Planet& body = BodyOf(host::RecordOf(*this));
    Surface s = body.SurfaceOf(host::RecordOf(*this).state.pos_m);
    v = TMul(body.HorizonFrame(s.lng_rad, s.lat_rad), AirVelocity(host::RecordOf(*this)));
    return true;
}

// The air turns with the ground: the speed over the ground is the airspeed.
double VESSEL::GetGroundspeed() const {
    return GetAirspeed();
}

namespace {
// Heading, pitch and bank on the horizon below the vessel; a landed vessel is
// kept by its place and heading.
HorizonAngles HorizonAnglesOf(const host::Vessel& v) {
    const host::FlightState& s = v.state;
    Surface sf = BodyOf(v).SurfaceOf(s.pos_m);
    HorizonAngles a = BodyOf(v).AnglesOf(s.R, s.landed ? s.lng_rad : sf.lng_rad,
                                         s.landed ? s.lat_rad : sf.lat_rad);
    if (s.landed) a.heading_rad = s.hdg_rad;
    return a;
}
}  // namespace

double VESSEL::GetPitch() const {
    return HorizonAnglesOf(host::RecordOf(*this)).pitch_rad;
}
// The API's bank is the angle of the horizon's normal seen in the vessel's x-y
// plane, from y toward x: positive with the left wing down, the other way
// round from the host's own bank (right side down positive).
double VESSEL::GetBank() const {
    return -HorizonAnglesOf(host::RecordOf(*this)).bank_rad;
}
void VESSEL::HorizonRot(const VECTOR3& rloc, VECTOR3& rhorizon) const {
    const host::FlightState& s = host::RecordOf(*this).state;
    const Planet& body = BodyOf(host::RecordOf(*this));
    Surface sf = body.SurfaceOf(s.pos_m);
    rhorizon = TMul(body.HorizonFrame(sf.lng_rad, sf.lat_rad), Mul(s.R, rloc));
}

BOOL oapiGetHeading(OBJHANDLE hVessel, double* heading) {
    const host::Vessel* v = host::api::CurrentWorld().Find(hVessel);
    if (!v || !heading) return FALSE;
    *heading = HorizonAnglesOf(*v).heading_rad;
    return TRUE;
}

// Landed, or a touchdown point on the ground this step.
bool VESSEL::GroundContact() const {
    return host::RecordOf(*this).state.landed || host::RecordOf(*this).state.contact;
}
DWORD VESSEL::GetFlightStatus() const {
    const host::Vessel& v = host::RecordOf(*this);
    DWORD status = v.state.landed ? 1u : 0u;
    for (const auto& dock : v.attach.docks)
        if (dock->mate) return status | 2u;
    return status;
}
// The air around the vessel: the atmosphere of its airflow, without the flow.
double VESSEL::GetAtmDensity() const {
    const Planet& body = BodyOf(host::RecordOf(*this));
    return body.AirAt(VesselAltitude(body, host::RecordOf(*this))).density_kgpm3;
}
double VESSEL::GetAtmPressure() const {
    const Planet& body = BodyOf(host::RecordOf(*this));
    return body.AirAt(VesselAltitude(body, host::RecordOf(*this))).pressure_Pa;
}
double VESSEL::GetMachNumber() const {
    Airflow f = AirflowOf(BodyOf(host::RecordOf(*this)), host::RecordOf(*this));
    return f.atm.speedOfSound_mps > 0.0 ? Length(f.air_mps) / f.atm.speedOfSound_mps : 0.0;
}

// The API's angular velocity turns the other way round from the one the
// host integrates (see physics/AngularSense.h): a nose going up is positive x.
void VESSEL::GetAngularVel(VECTOR3& avel) const {
    avel = host::physics::ApiAngular(host::RecordOf(*this).state.omega_radps);
}
// A landed vessel is held still by the ground: the value lasts until the next step.
void VESSEL::SetAngularVel(const VECTOR3& avel) const {
    host::RecordOf(*this).state.omega_radps = host::physics::ApiAngular(avel);
}

void VESSEL::GetRotationMatrix(MATRIX3& R) const {
    R = host::RecordOf(*this).state.R;
}
// In flight the matrix is taken as given. A landed vessel stays landed where it
// is, turned to the heading of the new matrix.
void VESSEL::SetRotationMatrix(const MATRIX3& R) const {
    host::FlightState& s = host::RecordOf(*this).state;
    if (!s.landed) {
        s.R = R;
        return;
    }
    const Planet& body = BodyOf(host::RecordOf(*this));
    double hdg = LandedHeadingOf(body, TouchdownPlaneOf(host::RecordOf(*this)), R, s.pos_m);
    PlaceLanded(body, host::RecordOf(*this), s.lng_rad, s.lat_rad, hdg);
}

void VESSEL::GetGlobalPos(VECTOR3& pos) const {
    pos = host::RecordOf(*this).state.pos_m;
}
void VESSEL::GetGlobalVel(VECTOR3& vel) const {
    vel = host::RecordOf(*this).state.vel_mps;
}

void VESSEL::GetRelativePos(OBJHANDLE hRef, VECTOR3& pos) const {
    VECTOR3 rp, rv;
    if (!ObjectMotion(hRef, rp, rv)) {
        host::api::WarnBadHandle("GetRelativePos", host::RecordOf(*this));
        pos = _V(0, 0, 0);
        return;
    }
    pos = host::RecordOf(*this).state.pos_m - rp;
}
void VESSEL::GetRelativeVel(OBJHANDLE hRef, VECTOR3& vel) const {
    VECTOR3 rp, rv;
    if (!ObjectMotion(hRef, rp, rv)) {
        host::api::WarnBadHandle("GetRelativeVel", host::RecordOf(*this));
        vel = _V(0, 0, 0);
        return;
    }
    vel = host::RecordOf(*this).state.vel_mps - rv;
}

void VESSEL::Global2Local(const VECTOR3& glob, VECTOR3& loc) const {
    loc = TMul(host::RecordOf(*this).state.R, glob - host::RecordOf(*this).state.pos_m);
}
void VESSEL::Local2Global(const VECTOR3& loc, VECTOR3& glob) const {
    glob = Mul(host::RecordOf(*this).state.R, loc) + host::RecordOf(*this).state.pos_m;
}
// Relative to the centre of the vessel's reference body.
void VESSEL::Local2Rel(const VECTOR3& loc, VECTOR3& rel) const {
    rel = Mul(host::RecordOf(*this).state.R, loc) + host::RecordOf(*this).state.pos_m -
          BodyOf(host::RecordOf(*this)).Centre();
}
void VESSEL::GlobalRot(const VECTOR3& loc, VECTOR3& glob) const {
    glob = Mul(host::RecordOf(*this).state.R, loc);
}

// Bits 0..2 let the attitude controls drive elevators, rudders and ailerons; the
// other bits are kept as set for other modules to read.
DWORD VESSEL::GetADCtrlMode() const {
    return host::RecordOf(*this).params.adCtrlMode;
}
void VESSEL::SetADCtrlMode(DWORD mode) const {
    if (mode == host::RecordOf(*this).params.adCtrlMode) return;
    host::RecordOf(*this).params.adCtrlMode = mode;
    if (VESSEL2* cb = host::RecordOf(*this).Interface2()) cb->clbkADCtrlMode(mode);
}
