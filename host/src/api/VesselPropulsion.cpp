// The VESSEL calls of propellant resources, thrusters and thruster groups. The
// handles are the addresses of the host's records; a handle that is not one of
// this vessel's records is refused with a warning.
#include <algorithm>
#include <cmath>

#include "VesselAPI.h"
#include "api/VesselRecord.h"
#include "core/Vessel.h"
#include "physics/ApiSupport.h"

namespace {

using host::Propellant;
using host::Thruster;
using host::ThrusterGroup;

template <typename T>
T* Lookup(const std::vector<std::unique_ptr<T>>& list, void* h) {
    for (const auto& p : list)
        if (p.get() == h) return p.get();
    return nullptr;
}

Propellant* FindPropellant(host::Vessel& v, PROPELLANT_HANDLE h, const char* call) {
    Propellant* p = Lookup(v.propulsion.propellants, h);
    if (!p) host::api::WarnBadHandle(call, v);
    return p;
}
Thruster* FindThruster(host::Vessel& v, THRUSTER_HANDLE h, const char* call) {
    Thruster* t = Lookup(v.propulsion.thrusters, h);
    if (!t) host::api::WarnBadHandle(call, v);
    return t;
}
ThrusterGroup* FindGroup(host::Vessel& v, THGROUP_HANDLE h, const char* call) {
    ThrusterGroup* g = Lookup(v.propulsion.groups, h);
    if (!g) host::api::WarnBadHandle(call, v);
    return g;
}
// The first group of a type; none is no error (a vessel need not have every group).
ThrusterGroup* GroupOfType(const host::Vessel& v, THGROUP_TYPE type) {
    if (type >= 0 && type < host::Propulsion::kOwnGroupTypes) return v.propulsion.firstOfType[type];
    for (const auto& g : v.propulsion.groups)
        if (g->type == type) return g.get();
    return nullptr;
}

double Level01(double level) {
    return std::clamp(level, 0.0, 1.0);
}

double MeanLevel(const ThrusterGroup* g) {
    return g ? g->MeanLevel() : 0.0;
}

}  // namespace

// mass < 0 fills the resource; efficiency scales the specific impulse of its thrusters.
PROPELLANT_HANDLE VESSEL::CreatePropellantResource(double maxmass, double mass, double efficiency) {
    auto p = std::make_unique<Propellant>();
    p->maxMass_kg = std::max(0.0, maxmass);
    p->mass_kg = mass < 0.0 ? p->maxMass_kg : std::min(mass, p->maxMass_kg);
    p->efficiency = efficiency;
    PROPELLANT_HANDLE h = p.get();
    host::RecordOf(*this).propulsion.propellants.push_back(std::move(p));
    return h;
}

DWORD VESSEL::GetPropellantCount() const {
    return static_cast<DWORD>(host::RecordOf(*this).propulsion.propellants.size());
}
PROPELLANT_HANDLE VESSEL::GetPropellantHandleByIndex(DWORD idx) const {
    const auto& list = host::RecordOf(*this).propulsion.propellants;
    return idx < list.size() ? list[idx].get() : nullptr;
}
double VESSEL::GetPropellantMass(PROPELLANT_HANDLE ph) const {
    Propellant* p = FindPropellant(host::RecordOf(*this), ph, "GetPropellantMass");
    return p ? p->mass_kg : 0.0;
}
void VESSEL::SetPropellantMass(PROPELLANT_HANDLE ph, double mass) {
    if (Propellant* p = FindPropellant(host::RecordOf(*this), ph, "SetPropellantMass"))
        p->mass_kg = std::clamp(mass, 0.0, p->maxMass_kg);
}
double VESSEL::GetPropellantMaxMass(PROPELLANT_HANDLE ph) const {
    Propellant* p = FindPropellant(host::RecordOf(*this), ph, "GetPropellantMaxMass");
    return p ? p->maxMass_kg : 0.0;
}
double VESSEL::GetTotalPropellantMass() const {
    double m = 0.0;
    for (const auto& p : host::RecordOf(*this).propulsion.propellants) m += p->mass_kg;
    return m;
}

// A thruster without a resource, or with an empty one, gives no thrust. isp0 = 0
// burns nothing; isp_ref > 0 makes the impulse fall linearly with the ambient
// pressure to isp_ref at p_ref, and the thrust with it.
THRUSTER_HANDLE VESSEL::CreateThruster(const VECTOR3& pos, const VECTOR3& dir, double maxth0,
                                       PROPELLANT_HANDLE hp, double isp0, double isp_ref,
                                       double p_ref) {
    Thruster* t = &host::RecordOf(*this).propulsion.AddThruster();
    t->pos_m = pos;
    double len = std::sqrt(dir.x * dir.x + dir.y * dir.y + dir.z * dir.z);
    t->dir = len > 0.0 ? _V(dir.x / len, dir.y / len, dir.z / len) : _V(0, 0, 1);
    t->max0_N = maxth0;
    t->isp_mps = isp0;
    t->ispRef_mps = isp_ref;
    t->pRef_Pa = p_ref;
    t->propellant = hp ? FindPropellant(host::RecordOf(*this), hp, "CreateThruster") : nullptr;
    return t;
}

DWORD VESSEL::GetThrusterCount() const {
    return static_cast<DWORD>(host::RecordOf(*this).propulsion.thrusters.size());
}
THRUSTER_HANDLE VESSEL::GetThrusterHandleByIndex(DWORD idx) const {
    const auto& list = host::RecordOf(*this).propulsion.thrusters;
    return idx < list.size() ? list[idx].get() : nullptr;
}
// A negative maximum is kept: the thruster then pushes against its direction.
void VESSEL::SetThrusterMax0(THRUSTER_HANDLE th, double maxth0) {
    if (Thruster* t = FindThruster(host::RecordOf(*this), th, "SetThrusterMax0"))
        t->max0_N = maxth0;
}
double VESSEL::GetThrusterMax0(THRUSTER_HANDLE th) const {
    Thruster* t = FindThruster(host::RecordOf(*this), th, "GetThrusterMax0");
    return t ? t->max0_N : 0.0;
}
void VESSEL::SetThrusterLevel(THRUSTER_HANDLE th, double level) {
    if (Thruster* t = FindThruster(host::RecordOf(*this), th, "SetThrusterLevel"))
        t->level = Level01(level);
}
double VESSEL::GetThrusterLevel(THRUSTER_HANDLE th) const {
    Thruster* t = FindThruster(host::RecordOf(*this), th, "GetThrusterLevel");
    return t ? t->level : 0.0;
}

THGROUP_HANDLE VESSEL::CreateThrusterGroup(THRUSTER_HANDLE* th, int nth, THGROUP_TYPE type) {
    auto g = std::make_unique<ThrusterGroup>();
    g->type = type;
    for (int i = 0; th && i < nth; ++i)
        if (Thruster* t = FindThruster(host::RecordOf(*this), th[i], "CreateThrusterGroup"))
            g->Add(*t);
    ThrusterGroup* h = g.get();
    host::Propulsion& p = host::RecordOf(*this).propulsion;
    p.groups.push_back(std::move(g));
    p.NoteGroup(*h);
    return h;
}
THGROUP_HANDLE VESSEL::GetThrusterGroupHandle(THGROUP_TYPE type) const {
    return GroupOfType(host::RecordOf(*this), type);
}
DWORD VESSEL::GetGroupThrusterCount(THGROUP_HANDLE thg) const {
    ThrusterGroup* g = FindGroup(host::RecordOf(*this), thg, "GetGroupThrusterCount");
    return g ? static_cast<DWORD>(g->thrusters.size()) : 0;
}
DWORD VESSEL::GetGroupThrusterCount(THGROUP_TYPE type) const {
    ThrusterGroup* g = GroupOfType(host::RecordOf(*this), type);
    return g ? static_cast<DWORD>(g->thrusters.size()) : 0;
}
THRUSTER_HANDLE VESSEL::GetGroupThruster(THGROUP_TYPE type, DWORD idx) const {
    ThrusterGroup* g = GroupOfType(host::RecordOf(*this), type);
    return g && idx < g->thrusters.size() ? g->thrusters[idx] : nullptr;
}
DWORD VESSEL::GetThrusterGroupCount() const {
    return static_cast<DWORD>(host::RecordOf(*this).propulsion.groups.size());
}
void VESSEL::SetThrusterGroupLevel(THGROUP_HANDLE thg, double level) {
    if (ThrusterGroup* g = FindGroup(host::RecordOf(*this), thg, "SetThrusterGroupLevel"))
        for (Thruster* t : g->thrusters) t->level = Level01(level);
}
void VESSEL::SetThrusterGroupLevel(THGROUP_TYPE type, double level) {
    if (ThrusterGroup* g = GroupOfType(host::RecordOf(*this), type))
        for (Thruster* t : g->thrusters) t->level = Level01(level);
}
double VESSEL::GetThrusterGroupLevel(THGROUP_HANDLE thg) const {
    return MeanLevel(FindGroup(host::RecordOf(*this), thg, "GetThrusterGroupLevel"));
}
double VESSEL::GetThrusterGroupLevel(THGROUP_TYPE type) const {
    double level = 0.0;
    if (host::RecordOf(*this).propulsion.OwnGroupLevel(type, level)) return level;
    return MeanLevel(GroupOfType(host::RecordOf(*this), type));
}
