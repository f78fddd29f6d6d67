// The VESSEL calls of a vessel's physical make-up. Values are stored as given;
// a mass, size or inertia that no body can have is refused with a warning.
#include <algorithm>
#include <cmath>

#include "VesselAPI.h"
#include "api/VesselRecord.h"
#include "core/Vessel.h"
#include "api/Headless.h"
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

void VESSEL::SetSize(double size) const {
    if (!Refused("SetSize", host::RecordOf(*this), size))
        host::RecordOf(*this).params.size_m = size;
}
double VESSEL::GetSize() const {
    return host::RecordOf(*this).params.size_m;
}

void VESSEL::SetEmptyMass(double m) const {
    if (!Refused("SetEmptyMass", host::RecordOf(*this), m))
        host::RecordOf(*this).params.emptyMass_kg = m;
}
double VESSEL::GetEmptyMass() const {
    return host::RecordOf(*this).params.emptyMass_kg;
}
double VESSEL::GetMass() const {
    return host::physics::MassOf(host::RecordOf(*this));
}

void VESSEL::SetCW(double cw_z_pos, double cw_z_neg, double cw_x, double cw_y) const {
    host::PhysicalParams& p = host::RecordOf(*this).params;
    p.cwZPos = cw_z_pos;
    p.cwZNeg = cw_z_neg;
    p.cwX = cw_x;
    p.cwY = cw_y;
}
void VESSEL::SetWingAspect(double aspect) const {
    host::RecordOf(*this).params.wingAspect = aspect;
}
void VESSEL::SetWingEffectiveness(double eff) const {
    host::RecordOf(*this).params.wingEffectiveness = eff;
}
void VESSEL::SetCrossSections(const VECTOR3& cs) const {
    host::RecordOf(*this).params.crossSections_m2 = cs;
}
void VESSEL::GetCrossSections(VECTOR3& cs) const {
    cs = host::RecordOf(*this).params.crossSections_m2;
}
void VESSEL::SetRotDrag(const VECTOR3& rd) const {
    host::RecordOf(*this).params.rotDrag = rd;
}
void VESSEL::SetPitchMomentScale(double scale) const {
    host::RecordOf(*this).params.pitchMomentScale = scale;
}
double VESSEL::GetPitchMomentScale() const {
    return host::RecordOf(*this).params.pitchMomentScale;
}
void VESSEL::SetBankMomentScale(double scale) const {
    host::RecordOf(*this).params.bankMomentScale = scale;
}
double VESSEL::GetBankMomentScale() const {
    return host::RecordOf(*this).params.bankMomentScale;
}

void VESSEL::SetPMI(const VECTOR3& pmi) const {
    if (Refused("SetPMI", host::RecordOf(*this), pmi.x) ||
        Refused("SetPMI", host::RecordOf(*this), pmi.y) ||
        Refused("SetPMI", host::RecordOf(*this), pmi.z))
        return;
    host::RecordOf(*this).params.pmi_m2 = pmi;
}
void VESSEL::GetPMI(VECTOR3& pmi) const {
    pmi = host::RecordOf(*this).params.pmi_m2;
}
void VESSEL::SetTrimScale(double scale) const {
    host::RecordOf(*this).params.trimScale = scale;
}

namespace {

// A landed vessel stands on its new points at once, at the same place and heading.
void StandOnNewPoints(host::Vessel& v) {
    host::FlightState& s = v.state;
    if (s.landed)
        host::physics::PlaceLanded(host::api::CurrentWorld().BodyOf(v), v, s.lng_rad, s.lat_rad,
                                   s.hdg_rad);
}

}  // namespace

// The springs of three points are guessed from the empty mass, as the
// simulator does: stiff enough to carry the vessel, damped near critically.
void VESSEL::SetTouchdownPoints(const VECTOR3& pt1, const VECTOR3& pt2, const VECTOR3& pt3) const {
    host::Vessel& v = host::RecordOf(*this);
    v.params.touchdown.Set(pt1, pt2, pt3);
    const double mass = std::max(v.params.emptyMass_kg, 1.0);
    const double stiffness = mass * 1e3, damping = 2.0 * std::sqrt(stiffness * mass);
    std::vector<TOUCHDOWNVTX>& list = host::Extras(v).touchdown;
    list.clear();
    for (const VECTOR3* p : {&pt1, &pt2, &pt3})
        list.push_back({*p, stiffness, damping, host::Extras(v).muLat, host::Extras(v).muLng});
    StandOnNewPoints(v);
}

// The first three points make the ground plane the vessel stands on; the
// others, its hull, keep it out of the ground.
void VESSEL::SetTouchdownPoints(const TOUCHDOWNVTX* points, DWORD count) const {
    host::Vessel& v = host::RecordOf(*this);
    if (!points || count < 3) {
        host::api::CurrentWorld().Warn("SetTouchdownPoints: vessel " + v.Name() +
                                       " gives fewer than three points");
        return;
    }
    v.params.touchdown.Set(points[0].pos, points[1].pos, points[2].pos);
    host::Extras(v).touchdown.assign(points, points + count);
    StandOnNewPoints(v);
}

bool VESSEL::GetTouchdownPoint(TOUCHDOWNVTX& point, DWORD index) const {
    host::Vessel& v = host::RecordOf(*this);
    if (v.extras && index < v.extras->touchdown.size()) {
        point = v.extras->touchdown[index];
        return true;
    }
    if (index >= 3) return false;
    point = {v.params.touchdown[static_cast<int>(index)], 0.0, 0.0, 0.5, 0.5};
    return true;
}
DWORD VESSEL::GetTouchdownPointCount() const {
    const host::Vessel& v = host::RecordOf(*this);
    return v.extras && !v.extras->touchdown.empty() ? static_cast<DWORD>(v.extras->touchdown.size())
                                                    : 3;
}
void VESSEL::GetTouchdownPoints(VECTOR3& nose, VECTOR3& left, VECTOR3& right) const {
    const host::TouchdownPoints& t = host::RecordOf(*this).params.touchdown;
    nose = t[0], left = t[1], right = t[2];
}
// Friction along the vessel's length and across it, for the first three points.
void VESSEL::SetSurfaceFrictionCoeff(double mu_lng, double mu_lat) const {
    host::VesselExtras& x = host::Extras(host::RecordOf(*this));
    x.muLng = mu_lng;
    x.muLat = mu_lat;
    for (size_t i = 0; i < x.touchdown.size() && i < 3; ++i) {
        x.touchdown[i].mu_lng = mu_lng;
        x.touchdown[i].mu = mu_lat;
    }
}
// The ground plane lies h below the centre of gravity: the touchdown points
// move along the plane's normal.
void VESSEL::SetCOG_elev(double h) const {
    VECTOR3 p[3];
    GetTouchdownPoints(p[0], p[1], p[2]);
    const double shift = GetCOG_elev() - h;
    const VECTOR3 n = unit(crossp(p[1] - p[0], p[2] - p[0]));
    const VECTOR3 down = dotp(n, p[0]) < 0.0 ? n : -n;
    SetTouchdownPoints(p[0] - down * shift, p[1] - down * shift, p[2] - down * shift);
}

void VESSEL::SetNosewheelSteering(bool on) const {
    host::Extras(host::RecordOf(*this)).nosewheelSteering = on;
}
bool VESSEL::GetNosewheelSteering() const {
    const host::Vessel& v = host::RecordOf(*this);
    return v.extras && v.extras->nosewheelSteering;
}
// which: 0 both, 1 left, 2 right. A permanent level holds until changed; any
// other acts in the next step only.
void VESSEL::SetWheelbrakeLevel(double level, int which, bool permanent) const {
    host::VesselExtras& x = host::Extras(host::RecordOf(*this));
    level = std::clamp(level, 0.0, 1.0);
    for (int side = 0; side < 2; ++side) {
        if (which != 0 && which != side + 1) continue;
        (permanent ? x.wheelbrakeLevel : x.wheelbrakeOnce)[side] = level;
    }
}
double VESSEL::GetWheelbrakeLevel(int which) const {
    const host::Vessel& v = host::RecordOf(*this);
    if (!v.extras) return 0.0;
    const double* l = v.extras->wheelbrakeLevel;
    const double* once = v.extras->wheelbrakeOnce;
    if (which == 1 || which == 2) return std::max(l[which - 1], once[which - 1]);
    return 0.5 * (std::max(l[0], once[0]) + std::max(l[1], once[1]));
}

void VESSEL::EnableTransponder(bool enable) const {
    host::RecordOf(*this).params.transponder = enable;
}
void VESSEL::SetMaxWheelbrakeForce(double f) const {
    host::RecordOf(*this).params.maxWheelbrakeForce_N = f;
}

// Forces for the current step: they act in the next integration, then are cleared.
void VESSEL::AddForce(const VECTOR3& F, const VECTOR3& r) const {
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

void VESSEL::GetCW(double& cw_z_pos, double& cw_z_neg, double& cw_x, double& cw_y) const {
    const host::PhysicalParams& p = host::RecordOf(*this).params;
    cw_z_pos = p.cwZPos, cw_z_neg = p.cwZNeg, cw_x = p.cwX, cw_y = p.cwY;
}
double VESSEL::GetWingAspect() const {
    return host::RecordOf(*this).params.wingAspect;
}
double VESSEL::GetWingEffectiveness() const {
    return host::RecordOf(*this).params.wingEffectiveness;
}
void VESSEL::GetRotDrag(VECTOR3& rd) const {
    rd = host::RecordOf(*this).params.rotDrag;
}
// The yaw moment scale is kept for the module to read: this host's moment
// scales act about pitch and bank.
void VESSEL::SetYawMomentScale(double scale) const {
    host::Extras(host::RecordOf(*this)).yawMomentScale = scale;
}
double VESSEL::GetYawMomentScale() const {
    const host::Vessel& v = host::RecordOf(*this);
    return v.extras ? v.extras->yawMomentScale : 0.0;
}
double VESSEL::GetTrimScale() const {
    return host::RecordOf(*this).params.trimScale;
}
// The lift of the older model without airfoils is kept; this host's lift comes
// from airfoils.
void VESSEL::SetLiftCoeffFunc(LiftCoeffFunc lcf) const {
    host::Extras(host::RecordOf(*this)).liftCoeff = lcf;
}

void VESSEL::SetVisibilityLimit(double vislimit, double spotlimit) const {
    host::VesselExtras& x = host::Extras(host::RecordOf(*this));
    x.visLimit = vislimit;
    x.spotLimit = spotlimit < 0.0 ? vislimit : spotlimit;
}
// The radius that clips the view's near plane; 0 until set: the vessel's size.
double VESSEL::GetClipRadius() const {
    const host::Vessel& v = host::RecordOf(*this);
    return v.extras && v.extras->clipRadius > 0.0 ? v.extras->clipRadius : v.params.size_m;
}
void VESSEL::SetClipRadius(double radius) const {
    host::Extras(host::RecordOf(*this)).clipRadius = radius;
}
void VESSEL::SetAlbedoRGB(const VECTOR3& albedo) const {
    host::Extras(host::RecordOf(*this)).albedo = albedo;
}
double VESSEL::GetGravityGradientDamping() const {
    const host::Vessel& v = host::RecordOf(*this);
    return v.extras ? v.extras->gravityGradientDamping : 0.0;
}
// Kept: the host's gravity pulls the vessel as a point mass, so it makes no
// gradient torque to damp.
bool VESSEL::SetGravityGradientDamping(double damping) const {
    host::Extras(host::RecordOf(*this)).gravityGradientDamping = damping;
    return true;
}

// The centre of gravity moves by shift in the vessel frame: the vessel's
// points (meshes, thrusters, airfoils, touchdown points, docks, attachments,
// camera) move by -shift, and the vessel by +shift, so nothing moves in space.
void VESSEL::ShiftCentreOfMass(const VECTOR3& shift) {
    ShiftCG(shift);
}
void VESSEL::ShiftCG(const VECTOR3& shift) {
    host::Vessel& v = host::RecordOf(*this);
    const VECTOR3 back = -shift;
    ShiftMeshes(back);
    for (auto& t : v.propulsion.thrusters) t->pos_m = t->pos_m + back;
    for (auto& a : v.aero.airfoils) a->ref_m = a->ref_m + back;
    for (auto& c : v.aero.surfaces) c->ref_m = c->ref_m + back;
    for (auto& d : v.attach.docks) d->pos = d->pos + back;
    for (auto* list : {&v.attach.toParent, &v.attach.toChild})
        for (auto& p : *list) p->pos = p->pos + back;
    v.cockpit.cameraOffset = v.cockpit.cameraOffset + back;
    if (v.extras && !v.extras->touchdown.empty()) {
        std::vector<TOUCHDOWNVTX> moved = v.extras->touchdown;
        for (TOUCHDOWNVTX& t : moved) t.pos = t.pos + back;
        v.params.touchdown.Set(moved[0].pos, moved[1].pos, moved[2].pos);
        v.extras->touchdown = moved;
    } else {
        const host::TouchdownPoints& t = v.params.touchdown;
        v.params.touchdown.Set(t[0] + back, t[1] + back, t[2] + back);
    }
    if (!v.state.landed) {
        VECTOR3 g;
        GlobalRot(shift, g);
        v.state.pos_m = v.state.pos_m + g;
    } else {
        StandOnNewPoints(v);
    }
}
// Docked vessels move as one body whose centre this host does not keep apart:
// the centre of the vessel itself.
bool VESSEL::GetSuperstructureCG(VECTOR3& cg) const {
    cg = _V(0, 0, 0);
    return (GetFlightStatus() & 2u) != 0;
}
SUPERVESSELHANDLE VESSEL::GetSupervessel() const {
    return nullptr;
}
VECTOR3 VESSEL::GetSupervesselCG() const {
    return _V(0, 0, 0);
}
