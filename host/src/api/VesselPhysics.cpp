// The VESSEL calls of a vessel's physical make-up. Values are stored as given;
// a mass, size or inertia that no body can have is refused with a warning.
#include <cmath>

#include "VesselAPI.h"
#include "api/VesselRecord.h"
#include "core/Vessel.h"
#include "physics/ApiSupport.h"
#include "physics/Ground.h"
#include "physics/Integrator.h"

namespace {

bool Refused(const char* call, const host::Vessel& v, double value) {
    if (std::isfinite(value) && value >= 0.0) return false;
    host::api::CurrentWorld().Warn(std::string(call) + ": vessel " + v.Name() +
                                   " refuses the value " + std::to_string(value));
    return true;
}

}  // namespace

void VESSEL::SetSize(double size) {
    if (!Refused("SetSize", host::RecordOf(*this), size))
        host::RecordOf(*this).params.size_m = size;
}
double VESSEL::GetSize() const {
    return host::RecordOf(*this).params.size_m;
}

void VESSEL::SetEmptyMass(double m) {
    if (!Refused("SetEmptyMass", host::RecordOf(*this), m))
        host::RecordOf(*this).params.emptyMass_kg = m;
}
double VESSEL::GetEmptyMass() const {
    return host::RecordOf(*this).params.emptyMass_kg;
}
double VESSEL::GetMass() const {
    return host::physics::MassOf(host::RecordOf(*this));
}

void VESSEL::SetCW(double cw_z_pos, double cw_z_neg, double cw_x, double cw_y) {
    host::PhysicalParams& p = host::RecordOf(*this).params;
    p.cwZPos = cw_z_pos;
    p.cwZNeg = cw_z_neg;
    p.cwX = cw_x;
    p.cwY = cw_y;
}
void VESSEL::SetWingAspect(double aspect) {
    host::RecordOf(*this).params.wingAspect = aspect;
}
void VESSEL::SetWingEffectiveness(double eff) {
    host::RecordOf(*this).params.wingEffectiveness = eff;
}
void VESSEL::SetCrossSections(const VECTOR3& cs) {
    host::RecordOf(*this).params.crossSections_m2 = cs;
}
void VESSEL::GetCrossSections(VECTOR3& cs) const {
    cs = host::RecordOf(*this).params.crossSections_m2;
}
void VESSEL::SetRotDrag(const VECTOR3& rd) {
    host::RecordOf(*this).params.rotDrag = rd;
}
void VESSEL::SetPitchMomentScale(double scale) {
    host::RecordOf(*this).params.pitchMomentScale = scale;
}
double VESSEL::GetPitchMomentScale() const {
    return host::RecordOf(*this).params.pitchMomentScale;
}
void VESSEL::SetBankMomentScale(double scale) {
    host::RecordOf(*this).params.bankMomentScale = scale;
}
double VESSEL::GetBankMomentScale() const {
    return host::RecordOf(*this).params.bankMomentScale;
}

void VESSEL::SetPMI(const VECTOR3& pmi) {
    if (Refused("SetPMI", host::RecordOf(*this), pmi.x) ||
        Refused("SetPMI", host::RecordOf(*this), pmi.y) ||
        Refused("SetPMI", host::RecordOf(*this), pmi.z))
        return;
    host::RecordOf(*this).params.pmi_m2 = pmi;
}
void VESSEL::GetPMI(VECTOR3& pmi) const {
    pmi = host::RecordOf(*this).params.pmi_m2;
}
void VESSEL::SetTrimScale(double scale) {
    host::RecordOf(*this).params.trimScale = scale;
}

// A landed vessel stands on its new points at once, at the same place and heading.
void VESSEL::SetTouchdownPoints(const VECTOR3& pt1, const VECTOR3& pt2, const VECTOR3& pt3) {
    host::PhysicalParams& p = host::RecordOf(*this).params;
    p.touchdown.Set(pt1, pt2, pt3);
    host::FlightState& s = host::RecordOf(*this).state;
    if (s.landed)
        host::physics::PlaceLanded(host::api::CurrentWorld().BodyOf(host::RecordOf(*this)),
                                   host::RecordOf(*this), s.lng_rad, s.lat_rad, s.hdg_rad);
}

void VESSEL::EnableTransponder(bool enable) {
    host::RecordOf(*this).params.transponder = enable;
}
void VESSEL::SetMaxWheelbrakeForce(double f) {
    host::RecordOf(*this).params.maxWheelbrakeForce_N = f;
}

// Forces for the current step: they act in the next integration, then are cleared.
void VESSEL::AddForce(const VECTOR3& F, const VECTOR3& r) {
    host::FlightState& s = host::RecordOf(*this).state;
    host::api::CurrentWorld().NoteAddedForce(host::RecordOf(*this));
    s.addedForce_N.x += F.x;
    s.addedForce_N.y += F.y;
    s.addedForce_N.z += F.z;
    // Its moment about the centre of gravity, r x F.
    s.addedTorque_Nm.x += r.y * F.z - r.z * F.y;
    s.addedTorque_Nm.y += r.z * F.x - r.x * F.z;
    s.addedTorque_Nm.z += r.x * F.y - r.y * F.x;
}
