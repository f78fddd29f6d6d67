// The VESSEL calls of propellant resources, thrusters and thruster groups. The
// handles are the addresses of the host's records; a handle that is not one of
// this vessel's records is refused with a warning.
#include <algorithm>
#include <cmath>

#include "VesselAPI.h"
#include "api/VesselRecord.h"
#include "core/Vessel.h"
#include "api/Headless.h"
#include "physics/ApiSupport.h"
#include "physics/VectorMath.h"

namespace {

using host::Propellant;
using host::Thruster;
using host::ThrusterGroup;

// Finds a record by its address. The handle is only compared, not dereferenced, so a null or
// foreign handle simply gives nullptr. The search is linear over the vessel's list.
template <typename T>
T* Lookup(const std::vector<std::unique_ptr<T>>& list, void* h) {
    for (const auto& p : list)
        if (p.get() == h) return p.get();
    return nullptr;
}

// The Find functions warn on null as well as on a foreign handle. Callers for which null is a
// legal value, such as CreateThruster, must test for it before they come here.
Propellant* FindPropellant(host::Vessel& v, PROPELLANT_HANDLE h, const char* call) {
    Propellant* p = Lookup(v.propulsion.propellants, h);
    if (!p) host::api::WarnBadHandle(call, v);
    return p;
}
// A thruster retired by DelThruster stays in the list, so this search still matches its address;
// only the counting calls skip it.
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
    // The host's own types are read straight from the firstOfType table, and the range test keeps
    // the index inside it. Other types, user groups among them, fall through to the scan in
    // creation order.
    if (type >= 0 && type < host::Propulsion::kOwnGroupTypes) return v.propulsion.firstOfType[type];
    for (const auto& g : v.propulsion.groups)
        if (g->type == type && !g->retired) return g.get();
    return nullptr;
}

// Keeps a level in 0..1, so 1.3 becomes 1 and -0.2 becomes 0. The setters and the single-step
// calls pass through it, which lets the increment calls add without checking.
double Level01(double level) {
    return std::clamp(level, 0.0, 1.0);
}

// Takes a null group as level 0, so the result of FindGroup or GroupOfType can be passed in
// unchecked.
double MeanLevel(const ThrusterGroup* g) {
    return g ? g->MeanLevel() : 0.0;
}

}  // namespace

// mass < 0 fills the resource; efficiency scales the specific impulse of its thrusters.
PROPELLANT_HANDLE VESSEL::CreatePropellantResource(double maxmass, double mass,
                                                   double efficiency) const {
    auto p = std::make_unique<Propellant>();
    p->maxMass_kg = std::max(0.0, maxmass);
    // Uses the maximum already limited on the line before. With maxmass 500, a mass of -1 gives
    // 500, 800 gives 500 and 200 stays 200; a negative maxmass leaves both at 0.
    p->mass_kg = mass < 0.0 ? p->maxMass_kg : std::min(mass, p->maxMass_kg);
    p->efficiency = efficiency;
    // The address is read before the move, which leaves p null. The record itself lives on the
    // heap, so the handle stays valid when the vector grows.
    PROPELLANT_HANDLE h = p.get();
    host::RecordOf(*this).propulsion.propellants.push_back(std::move(p));
    return h;
}

DWORD VESSEL::GetPropellantCount() const {
    return static_cast<DWORD>(host::RecordOf(*this).propulsion.propellants.size());
}
// Deleting a resource closes the gap in the list, so the indices after it drop by one. An index
// past the end gives null without a warning.
PROPELLANT_HANDLE VESSEL::GetPropellantHandleByIndex(DWORD idx) const {
    const auto& list = host::RecordOf(*this).propulsion.propellants;
    return idx < list.size() ? list[idx].get() : nullptr;
}
double VESSEL::GetPropellantMass(PROPELLANT_HANDLE ph) const {
    Propellant* p = FindPropellant(host::RecordOf(*this), ph, "GetPropellantMass");
    return p ? p->mass_kg : 0.0;
}
// The upper bound cannot fall below 0, since both writers of maxMass_kg limit it, so the clamp
// always has a valid range.
void VESSEL::SetPropellantMass(PROPELLANT_HANDLE ph, double mass) const {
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
                                       double p_ref) const {
    Thruster* t = &host::RecordOf(*this).propulsion.AddThruster();
    t->pos_m = pos;
    // Stores a unit vector, so that the force is direction times thrust: (0, 3, 4) has length 5
    // and becomes (0, 0.6, 0.8). A zero vector has no direction and falls back to +z.
    double len = std::sqrt(dir.x * dir.x + dir.y * dir.y + dir.z * dir.z);
    t->dir = len > 0.0 ? _V(dir.x / len, dir.y / len, dir.z / len) : _V(0, 0, 1);
    t->max0_N = maxth0;
    t->isp_mps = isp0;
    t->ispRef_mps = isp_ref;
    t->pRef_Pa = p_ref;
    // A null resource is a legal choice and draws no warning. A foreign handle does warn, and the
    // thruster is still created, without a resource.
    t->propellant = hp ? FindPropellant(host::RecordOf(*this), hp, "CreateThruster") : nullptr;
    return t;
}

DWORD VESSEL::GetThrusterCount() const {
    DWORD n = 0;
    for (const auto& t : host::RecordOf(*this).propulsion.thrusters) n += t->retired ? 0 : 1;
    return n;
}
// Counts only live thrusters, because the && lowers idx only when the thruster is not retired.
// With A, a retired one and C in the list, index 1 passes A, skips the retired one and returns C.
// The idx of the VESSELSTATUS2 thruster list differs: it is the raw place in the list, retired
// ones included.
THRUSTER_HANDLE VESSEL::GetThrusterHandleByIndex(DWORD idx) const {
    for (const auto& t : host::RecordOf(*this).propulsion.thrusters)
        if (!t->retired && idx-- == 0) return t.get();
    return nullptr;
}
// A negative maximum is kept: the thruster then pushes against its direction.
void VESSEL::SetThrusterMax0(THRUSTER_HANDLE th, double maxth0) const {
    if (Thruster* t = FindThruster(host::RecordOf(*this), th, "SetThrusterMax0"))
        t->max0_N = maxth0;
}
double VESSEL::GetThrusterMax0(THRUSTER_HANDLE th) const {
    Thruster* t = FindThruster(host::RecordOf(*this), th, "GetThrusterMax0");
    return t ? t->max0_N : 0.0;
}
// Out-of-range levels are limited, not refused.
void VESSEL::SetThrusterLevel(THRUSTER_HANDLE th, double level) const {
    if (Thruster* t = FindThruster(host::RecordOf(*this), th, "SetThrusterLevel"))
        t->level = Level01(level);
}
double VESSEL::GetThrusterLevel(THRUSTER_HANDLE th) const {
    Thruster* t = FindThruster(host::RecordOf(*this), th, "GetThrusterLevel");
    return t ? t->level : 0.0;
}

// A null array or a count of 0 makes an empty group. A bad handle in the array is warned about and
// left out, so the group can hold fewer than nth thrusters.
THGROUP_HANDLE VESSEL::CreateThrusterGroup(THRUSTER_HANDLE* th, int nth, THGROUP_TYPE type) const {
    auto g = std::make_unique<ThrusterGroup>();
    g->type = type;
    for (int i = 0; th && i < nth; ++i)
        if (Thruster* t = FindThruster(host::RecordOf(*this), th[i], "CreateThrusterGroup"))
            g->Add(*t);
    // Read before the move into the list, after which g is null.
    ThrusterGroup* h = g.get();
    host::Propulsion& p = host::RecordOf(*this).propulsion;
    p.groups.push_back(std::move(g));
    p.NoteGroup(*h);
    return h;
}
// A missing group gives null without a warning, so a module can use this to ask whether the group
// exists.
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
    // Covers both a missing group and an index past its end, again without a warning.
    return g && idx < g->thrusters.size() ? g->thrusters[idx] : nullptr;
}
// Writes the same level to each member. The level lives in the thruster, so one that belongs to
// two groups shows the last value written through either.
void VESSEL::SetThrusterGroupLevel(THGROUP_HANDLE thg, double level) const {
    if (ThrusterGroup* g = FindGroup(host::RecordOf(*this), thg, "SetThrusterGroupLevel"))
        for (Thruster* t : g->thrusters) t->level = Level01(level);
}
void VESSEL::SetThrusterGroupLevel(THGROUP_TYPE type, double level) const {
    if (ThrusterGroup* g = GroupOfType(host::RecordOf(*this), type))
        for (Thruster* t : g->thrusters) t->level = Level01(level);
}
double VESSEL::GetThrusterGroupLevel(THGROUP_HANDLE thg) const {
    return MeanLevel(FindGroup(host::RecordOf(*this), thg, "GetThrusterGroupLevel"));
}
double VESSEL::GetThrusterGroupLevel(THGROUP_TYPE type) const {
    double level = 0.0;
    // OwnGroupLevel reports through its return value whether it supplied the level; if not, the
    // mean over the group's thrusters is taken, which is 0 for a missing group.
    if (host::RecordOf(*this).propulsion.OwnGroupLevel(type, level)) return level;
    return MeanLevel(GroupOfType(host::RecordOf(*this), type));
}

// --- Resources beyond the basics.
namespace {

// Thrusters fed by a resource about to go are left without one.
void Unfeed(host::Vessel& v, const Propellant* p) {
    // Thrusters hold plain pointers to their resource, so this must run before the record is
    // destroyed, or they would point at freed memory.
    for (auto& t : v.propulsion.thrusters)
        if (t->propellant == p) t->propellant = nullptr;
    // Only the pointer is cleared; defaultPropellantSet stays as it was. After a named default is
    // deleted, GetDefaultPropellantResource therefore gives null, not the first remaining
    // resource.
    if (v.extras && v.extras->defaultPropellant == p) v.extras->defaultPropellant = nullptr;
}

}  // namespace

// Walks the list itself instead of calling FindPropellant, because the erase needs the iterator.
void VESSEL::DelPropellantResource(PROPELLANT_HANDLE& ph) const {
    host::Vessel& v = host::RecordOf(*this);
    auto& list = v.propulsion.propellants;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() != ph) continue;
        Unfeed(v, it->get());
        // Destroys the record and invalidates the iterator, so the loop must be left right after.
        // The caller's handle is nulled because its address no longer names anything.
        list.erase(it);
        ph = nullptr;
        return;
    }
    host::api::WarnBadHandle("DelPropellantResource", v);
}
void VESSEL::ClearPropellantResources() const {
    host::Vessel& v = host::RecordOf(*this);
    // Each resource is detached from its thrusters while it still exists; only then is the list
    // emptied.
    for (auto& p : v.propulsion.propellants) Unfeed(v, p.get());
    v.propulsion.propellants.clear();
}
void VESSEL::SetPropellantMaxMass(PROPELLANT_HANDLE ph, double maxmass) const {
    if (Propellant* p = FindPropellant(host::RecordOf(*this), ph, "SetPropellantMaxMass")) {
        // Lowering the maximum discards what no longer fits: 800 kg in a tank cut to 500 becomes
        // 500. Raising it adds no propellant.
        p->maxMass_kg = std::max(0.0, maxmass);
        p->mass_kg = std::min(p->mass_kg, p->maxMass_kg);
    }
}
double VESSEL::GetPropellantEfficiency(PROPELLANT_HANDLE ph) const {
    Propellant* p = FindPropellant(host::RecordOf(*this), ph, "GetPropellantEfficiency");
    return p ? p->efficiency : 0.0;
}
void VESSEL::SetPropellantEfficiency(PROPELLANT_HANDLE ph, double efficiency) const {
    if (Propellant* p = FindPropellant(host::RecordOf(*this), ph, "SetPropellantEfficiency"))
        p->efficiency = efficiency;
}
// What the resource lost in the last step, per second.
double VESSEL::GetPropellantFlowrate(PROPELLANT_HANDLE ph) const {
    host::Vessel& v = host::RecordOf(*this);
    // Extras must be called before v.extras is used, since the lines below dereference it without
    // a null test. The first query can give 0 because no step has recorded a flow yet.
    host::Extras(v).wantsFlow = true;  // the steps keep the flow from now on
    // Uses find, so asking about an unknown resource adds no entry; it gives 0 and no warning.
    auto it = v.extras->flow.find(static_cast<const Propellant*>(ph));
    return it == v.extras->flow.end() ? 0.0 : it->second;
}
double VESSEL::GetTotalPropellantFlowrate() const {
    host::Vessel& v = host::RecordOf(*this);
    // Sets the same switch as the single-resource query, so either call alone starts the
    // recording.
    host::Extras(v).wantsFlow = true;
    double sum = 0.0;
    for (const auto& f : v.extras->flow) sum += f.second;
    return sum;
}
// The default resource is the first one made until the module names another;
// the older fuel calls act on it.
void VESSEL::SetDefaultPropellantResource(PROPELLANT_HANDLE ph) const {
    // Null counts as a choice too: with the flag set, the default is then none, and the older fuel
    // calls find no resource to act on.
    host::VesselExtras& x = host::Extras(host::RecordOf(*this));
    x.defaultPropellant = ph;
    x.defaultPropellantSet = true;
}
PROPELLANT_HANDLE VESSEL::GetDefaultPropellantResource() const {
    const host::Vessel& v = host::RecordOf(*this);
    // Tests v.extras instead of calling Extras, as a plain query on a const vessel has no need of
    // that record. Without a named default, the first resource in the list is used, or null for an
    // empty list.
    if (v.extras && v.extras->defaultPropellantSet) return v.extras->defaultPropellant;
    return GetPropellantHandleByIndex(0);
}
// The null test keeps a vessel without resources from drawing a bad-handle warning; it just reads
// 0. GetFuelMass and GetFuelRate do the same.
double VESSEL::GetMaxFuelMass() const {
    PROPELLANT_HANDLE p = GetDefaultPropellantResource();
    return p ? GetPropellantMaxMass(p) : 0.0;
}
void VESSEL::SetMaxFuelMass(double mass) const {
    // With no default to resize, a resource of this size is created and named the default, so
    // later fuel calls reach it. SetFuelMass, in contrast, does nothing in that case.
    if (PROPELLANT_HANDLE p = GetDefaultPropellantResource())
        SetPropellantMaxMass(p, mass);
    else
        SetDefaultPropellantResource(CreatePropellantResource(mass));
}
double VESSEL::GetFuelMass() const {
    PROPELLANT_HANDLE p = GetDefaultPropellantResource();
    return p ? GetPropellantMass(p) : 0.0;
}
void VESSEL::SetFuelMass(double mass) const {
    if (PROPELLANT_HANDLE p = GetDefaultPropellantResource()) SetPropellantMass(p, mass);
}
double VESSEL::GetFuelRate() const {
    PROPELLANT_HANDLE p = GetDefaultPropellantResource();
    return p ? GetPropellantFlowrate(p) : 0.0;
}

// --- Thrusters beyond the basics.
bool VESSEL::DelThruster(THRUSTER_HANDLE& th) const {
    host::Vessel& v = host::RecordOf(*this);
    Thruster* t = FindThruster(v, th, "DelThruster");
    if (!t) return false;
    // Takes the thruster out of the groups first, so that group levels and thrust sums no longer
    // include it.
    for (auto& g : v.propulsion.groups) {
        for (size_t i = 0; i < g->thrusters.size(); ++i) {
            if (g->thrusters[i] != t) continue;
            // The lists thrusters and levels run in parallel, so the same index must leave both;
            // erasing one alone would pair the later thrusters with the wrong levels.
            g->thrusters.erase(g->thrusters.begin() + static_cast<std::ptrdiff_t>(i));
            g->levels.erase(g->levels.begin() + static_cast<std::ptrdiff_t>(i));
            break;
        }
    }
    // The thruster keeps its place, idle and without a resource, so that the
    // levels of the others stay where they are; it no longer counts among them.
    t->level = 0.0;
    t->max0_N = 0.0;
    t->propellant = nullptr;
    t->retired = true;
    // Clears the caller's variable through the reference, which is why callers looping over
    // thrusters pass a local copy.
    th = nullptr;
    return true;
}
void VESSEL::ClearThrusterDefinitions() const {
    host::Vessel& v = host::RecordOf(*this);
    // DelThruster retires without erasing, so the list keeps its size and this loop stays valid.
    // The groups remain, with no members.
    for (auto& t : v.propulsion.thrusters) {
        if (t->retired) continue;
        THRUSTER_HANDLE h = t.get();
        DelThruster(h);
    }
}
PROPELLANT_HANDLE VESSEL::GetThrusterResource(THRUSTER_HANDLE th) const {
    Thruster* t = FindThruster(host::RecordOf(*this), th, "GetThrusterResource");
    return t ? t->propellant : nullptr;
}
void VESSEL::SetThrusterResource(THRUSTER_HANDLE th, PROPELLANT_HANDLE ph) const {
    host::Vessel& v = host::RecordOf(*this);
    // A foreign resource handle warns and leaves the thruster without a resource; the former one
    // is not kept.
    if (Thruster* t = FindThruster(v, th, "SetThrusterResource"))
        t->propellant = ph ? FindPropellant(v, ph, "SetThrusterResource") : nullptr;
}
void VESSEL::GetThrusterRef(THRUSTER_HANDLE th, VECTOR3& pos) const {
    Thruster* t = FindThruster(host::RecordOf(*this), th, "GetThrusterRef");
    // The output is written even for a bad handle, so the caller never reads an unset vector.
    pos = t ? t->pos_m : _V(0, 0, 0);
}
void VESSEL::SetThrusterRef(THRUSTER_HANDLE th, const VECTOR3& pos) const {
    if (Thruster* t = FindThruster(host::RecordOf(*this), th, "SetThrusterRef")) t->pos_m = pos;
}
void VESSEL::GetThrusterDir(THRUSTER_HANDLE th, VECTOR3& dir) const {
    Thruster* t = FindThruster(host::RecordOf(*this), th, "GetThrusterDir");
    dir = t ? t->dir : _V(0, 0, 1);
}
void VESSEL::SetThrusterDir(THRUSTER_HANDLE th, const VECTOR3& dir) const {
    if (Thruster* t = FindThruster(host::RecordOf(*this), th, "SetThrusterDir")) {
        const double len = std::sqrt(dotp(dir, dir));
        // Normalised as in CreateThruster, but a zero vector here leaves the former direction in
        // place.
        if (len > 0.0) t->dir = dir / len;
    }
}

namespace {

// The specific impulse at an ambient pressure: linear between the vacuum
// value and the reference value at the reference pressure.
double IspAt(const Thruster& t, double p) {
    // Without a usable reference pair the impulse does not depend on pressure. This also keeps the
    // division below from meeting a zero pRef_Pa.
    if (t.ispRef_mps <= 0.0 || t.pRef_Pa <= 0.0) return t.isp_mps;
    // With 3000 in vacuum and 2500 at 100000 Pa, 50000 Pa gives 3000 - 500 * 0.5 = 2750. The line
    // goes on past the reference pressure, and the max stops it at 0: at 700000 Pa it would be
    // -500.
    return std::max(0.0, t.isp_mps - (t.isp_mps - t.ispRef_mps) * p / t.pRef_Pa);
}
double AmbientPressure(const VESSEL& v) {
    return v.GetAtmPressure();
}

}  // namespace

// The thrust scales with the specific impulse at the ambient pressure.
double VESSEL::GetThrusterMax(THRUSTER_HANDLE th) const {
    return GetThrusterMax(th, AmbientPressure(*this));
}
double VESSEL::GetThrusterMax(THRUSTER_HANDLE th, double p_ref) const {
    Thruster* t = FindThruster(host::RecordOf(*this), th, "GetThrusterMax");
    if (!t) return 0.0;
    // A maximum of 1000 N with an impulse of 3000 that has dropped to 2750 gives about 917 N. An
    // impulse of 0 cannot serve as divisor, so the maximum is then returned unscaled.
    return t->isp_mps > 0.0 ? t->max0_N * IspAt(*t, p_ref) / t->isp_mps : t->max0_N;
}
double VESSEL::GetThrusterIsp0(THRUSTER_HANDLE th) const {
    Thruster* t = FindThruster(host::RecordOf(*this), th, "GetThrusterIsp0");
    return t ? t->isp_mps : 0.0;
}
double VESSEL::GetThrusterIsp(THRUSTER_HANDLE th) const {
    return GetThrusterIsp(th, AmbientPressure(*this));
}
double VESSEL::GetThrusterIsp(THRUSTER_HANDLE th, double p_ref) const {
    Thruster* t = FindThruster(host::RecordOf(*this), th, "GetThrusterIsp");
    return t ? IspAt(*t, p_ref) : 0.0;
}
void VESSEL::SetThrusterIsp(THRUSTER_HANDLE th, double isp) const {
    // A reference impulse of 0 makes IspAt return the vacuum value at every pressure.
    SetThrusterIsp(th, isp, 0.0);
}
void VESSEL::SetThrusterIsp(THRUSTER_HANDLE th, double isp0, double isp_ref, double p_ref) const {
    if (Thruster* t = FindThruster(host::RecordOf(*this), th, "SetThrusterIsp")) {
        t->isp_mps = isp0;
        t->ispRef_mps = isp_ref;
        t->pRef_Pa = p_ref;
    }
}
void VESSEL::IncThrusterLevel(THRUSTER_HANDLE th, double dlevel) const {
    // The sum may leave 0..1, as SetThrusterLevel limits it: 0.9 + 0.3 ends at 1.
    SetThrusterLevel(th, GetThrusterLevel(th) + dlevel);
}

namespace {

// A level for the next step only: the held level comes back after it.
void SingleStep(host::Vessel& v, Thruster& t, double level) {
    auto& list = host::Extras(v).singleStep;
    bool saved = false;
    // Only the first call before the restore may save the level; a later one would save a
    // temporary value as the held one. From 0.2, calls with 0.5 and then 0.8 leave the level at
    // 0.8 and the saved one at 0.2.
    for (const auto& s : list) saved = saved || s.first == &t;
    if (!saved) list.emplace_back(&t, t.level);
    t.level = Level01(level);
}

}  // namespace

void VESSEL::SetThrusterLevel_SingleStep(THRUSTER_HANDLE th, double level) const {
    if (Thruster* t = FindThruster(host::RecordOf(*this), th, "SetThrusterLevel_SingleStep"))
        SingleStep(host::RecordOf(*this), *t, level);
}
void VESSEL::IncThrusterLevel_SingleStep(THRUSTER_HANDLE th, double dlevel) const {
    // Adds to the present level, which may already be a temporary one: from 0.2, two calls with
    // 0.3 give 0.8, while 0.2 remains the saved level.
    if (Thruster* t = FindThruster(host::RecordOf(*this), th, "IncThrusterLevel_SingleStep"))
        SingleStep(host::RecordOf(*this), *t, t->level + dlevel);
}
// The force and torque the thruster gives at its level now, vessel frame.
void VESSEL::GetThrusterMoment(THRUSTER_HANDLE th, VECTOR3& F, VECTOR3& T) const {
    Thruster* t = FindThruster(host::RecordOf(*this), th, "GetThrusterMoment");
    if (!t) {
        F = T = _V(0, 0, 0);
        return;
    }
    // The level alone does not tell whether there is thrust: a thruster with a level but no
    // propellant gives zero force, and so zero torque.
    const bool fed = t->propellant && t->propellant->mass_kg > 0.0;
    // Uses the maximum at the vessel's present ambient pressure, so the result changes with
    // altitude at the same level.
    F = fed ? t->dir * (t->level * GetThrusterMax(th)) : _V(0, 0, 0);
    T = crossp(t->pos_m, F);
}
// The older single specific impulse: that of the main thrusters, set on every thruster.
double VESSEL::GetISP() const {
    // Falls back to the first live thruster when the main group is missing or empty, and to 0 when
    // there is none.
    THRUSTER_HANDLE t = GetGroupThruster(THGROUP_MAIN, 0);
    if (!t) t = GetThrusterHandleByIndex(0);
    return t ? GetThrusterIsp0(t) : 0.0;
}
void VESSEL::SetISP(double isp) const {
    for (auto& t : host::RecordOf(*this).propulsion.thrusters) t->isp_mps = isp;
}

// --- Groups beyond the basics.
bool VESSEL::DelThrusterGroup(THGROUP_HANDLE thg, bool delth) const {
    host::Vessel& v = host::RecordOf(*this);
    ThrusterGroup* g = FindGroup(v, thg, "DelThrusterGroup");
    if (!g) return false;
    // Copied because the group's own list is cleared next. With the group already empty,
    // DelThruster finds nothing to erase here, but still takes each thruster out of its other
    // groups.
    std::vector<Thruster*> members = g->thrusters;
    g->thrusters.clear();
    g->levels.clear();
    v.propulsion.RetireGroup(*g);
    if (delth)
        for (Thruster* t : members) {
            // DelThruster nulls the handle it is given, so it gets a local copy.
            THRUSTER_HANDLE h = t;
            DelThruster(h);
        }
    return true;
}
bool VESSEL::DelThrusterGroup(THGROUP_TYPE thgt, bool delth) const {
    THGROUP_HANDLE g = GetThrusterGroupHandle(thgt);
    // A missing group returns false without a warning, unlike a bad handle in the overload above.
    return g && DelThrusterGroup(g, delth);
}
bool VESSEL::DelThrusterGroup(THGROUP_HANDLE& thg, THGROUP_TYPE, bool delth) const {
    // Ends up in the overload that takes the handle by value; this one adds the clearing of the
    // caller's variable, and only on success. The type argument is not used.
    const bool done = DelThrusterGroup(thg, delth);
    if (done) thg = nullptr;
    return done;
}
// The index runs over live user groups only, since n++ is reached only after the two other tests
// hold. It matches GetUserThrusterGroupCount, which applies the same tests.
THGROUP_HANDLE VESSEL::GetUserThrusterGroupHandleByIndex(DWORD idx) const {
    DWORD n = 0;
    for (const auto& g : host::RecordOf(*this).propulsion.groups)
        if (g->type >= THGROUP_USER && !g->retired && n++ == idx) return g.get();
    return nullptr;
}
DWORD VESSEL::GetUserThrusterGroupCount() const {
    DWORD n = 0;
    for (const auto& g : host::RecordOf(*this).propulsion.groups)
        if (g->type >= THGROUP_USER && !g->retired) ++n;
    return n;
}
bool VESSEL::ThrusterGroupDefined(THGROUP_TYPE thgt) const {
    return GetThrusterGroupHandle(thgt) != nullptr;
}
THRUSTER_HANDLE VESSEL::GetGroupThruster(THGROUP_HANDLE thg, DWORD idx) const {
    ThrusterGroup* g = FindGroup(host::RecordOf(*this), thg, "GetGroupThruster");
    return g && idx < g->thrusters.size() ? g->thrusters[idx] : nullptr;
}
// Each thruster moves from its own level, so differences within the group last until a limit is
// hit: 0.2 and 0.9 raised by 0.3 become 0.5 and 1.
void VESSEL::IncThrusterGroupLevel(THGROUP_HANDLE thg, double dlevel) const {
    if (ThrusterGroup* g = FindGroup(host::RecordOf(*this), thg, "IncThrusterGroupLevel"))
        for (Thruster* t : g->thrusters) t->level = Level01(t->level + dlevel);
}
void VESSEL::IncThrusterGroupLevel(THGROUP_TYPE thgt, double dlevel) const {
    if (ThrusterGroup* g = GroupOfType(host::RecordOf(*this), thgt))
        for (Thruster* t : g->thrusters) t->level = Level01(t->level + dlevel);
}
// Each member's held level is saved separately, so an uneven group returns to its own levels.
void VESSEL::IncThrusterGroupLevel_SingleStep(THGROUP_HANDLE thg, double dlevel) const {
    if (ThrusterGroup* g =
            FindGroup(host::RecordOf(*this), thg, "IncThrusterGroupLevel_SingleStep"))
        for (Thruster* t : g->thrusters) SingleStep(host::RecordOf(*this), *t, t->level + dlevel);
}
void VESSEL::IncThrusterGroupLevel_SingleStep(THGROUP_TYPE thgt, double dlevel) const {
    if (ThrusterGroup* g = GroupOfType(host::RecordOf(*this), thgt))
        for (Thruster* t : g->thrusters) SingleStep(host::RecordOf(*this), *t, t->level + dlevel);
}

// --- The older engine interface over the groups: main and retro share one
// level, positive for main, negative for retro.
namespace {
// SetEngineLevel and GetEngineLevel deal with ENGINE_ATTITUDE before they call this.
THGROUP_TYPE GroupOfEngine(ENGINETYPE eng) {
    switch (eng) {
        case ENGINE_RETRO:
            return THGROUP_RETRO;
        case ENGINE_HOVER:
            return THGROUP_HOVER;
        default:
            return THGROUP_MAIN;
    }
}
}  // namespace

void VESSEL::SetEngineLevel(ENGINETYPE eng, double level) const {
    if (eng == ENGINE_ATTITUDE) return host::api::NoEffect("SetEngineLevel(ENGINE_ATTITUDE)");
    // A level of -0.4 for main stops the main group and sets retro to 0.4. The sign must be
    // handled here, since the group setter would limit a negative level to 0.
    if (eng == ENGINE_MAIN && level < 0.0) {
        SetThrusterGroupLevel(THGROUP_MAIN, 0.0);
        return SetThrusterGroupLevel(THGROUP_RETRO, -level);
    }
    // Stops retro so that the shared level reads back as the value set. Setting ENGINE_RETRO or
    // ENGINE_HOVER leaves the other groups alone.
    if (eng == ENGINE_MAIN) SetThrusterGroupLevel(THGROUP_RETRO, 0.0);
    SetThrusterGroupLevel(GroupOfEngine(eng), level);
}
void VESSEL::IncEngineLevel(ENGINETYPE eng, double dlevel) const {
    // For main the sum is taken on the signed level and can cross zero: 0.1 with -0.3 gives -0.2,
    // which stops main and sets retro to 0.2.
    SetEngineLevel(eng, GetEngineLevel(eng) + dlevel);
}
double VESSEL::GetEngineLevel(ENGINETYPE eng) const {
    // With main at 0.7 and retro at 0.2 this gives 0.5. Either group may be missing and then
    // counts as 0.
    if (eng == ENGINE_MAIN)
        return GetThrusterGroupLevel(THGROUP_MAIN) - GetThrusterGroupLevel(THGROUP_RETRO);
    return eng == ENGINE_ATTITUDE ? 0.0 : GetThrusterGroupLevel(GroupOfEngine(eng));
}
// The summed maximum thrust of the engine's group [N].
double VESSEL::GetMaxThrust(ENGINETYPE eng) const {
    // Sums the stored maxima without the pressure scaling of GetThrusterMax.
    ThrusterGroup* g = GroupOfType(host::RecordOf(*this), GroupOfEngine(eng));
    double sum = 0.0;
    if (g)
        for (Thruster* t : g->thrusters) sum += t->max0_N;
    return sum;
}
void VESSEL::SetMaxThrust(ENGINETYPE eng, double th) const {
    // Shares the total evenly, whatever the thrusters had before: 30000 N over three thrusters
    // sets 10000 N on each. A missing group is ignored.
    if (ThrusterGroup* g = GroupOfType(host::RecordOf(*this), GroupOfEngine(eng)))
        for (Thruster* t : g->thrusters)
            t->max0_N = g->thrusters.empty() ? 0.0 : th / double(g->thrusters.size());
}
// A factor of the main thrust the module may write to; the host keeps it at 1.
double* VESSEL::GetMainThrustModPtr() const {
    // The pointer leads into the vessel's extras record, so the module writes the host's value
    // directly, with no call and no range check.
    return &host::Extras(host::RecordOf(*this)).mainThrustMod;
}
