// Animations and beacons of the VESSEL interface. An animation's state is kept
// per vessel; SetAnimation records how far each component now goes, and every
// visual of the vessel shows it when its meshes are next read or drawn.
#include <algorithm>
#include <cstdio>
#include <map>

#include "VesselAPI.h"
#include "api/VesselRecord.h"
#include "core/World.h"
#include "visual/GroupTransform.h"
#include "visual/VisualSet.h"

namespace {

host::Animation* FindAnimation(host::Vessel& v, UINT anim) {
    return anim < v.animations.size() ? v.animations[anim].get() : nullptr;
}

// The module's own vertex lists of LOCALVERTEXLIST transforms, moved to where
// their components and those components' parents stand.
void MoveLocalVertices(host::Vessel& v) {
    for (auto& a : v.animations) {
        for (auto& c : a->components) {
            if (c->localBase.empty()) continue;
            auto* points = reinterpret_cast<VECTOR3*>(c->transform->grp);
            for (size_t i = 0; i < c->localBase.size(); ++i) {
                VECTOR3 p = c->localBase[i];
                for (const host::AnimationComponent* k = c.get(); k; k = k->parent) {
                    host::visual::GroupTransform t;
                    if (k->applied != 0.0 && k->transform &&
                        host::visual::FromAnimationRecord(*k->transform, k->applied, t))
                        p = host::visual::ApplyToPoint(t, p);
                }
                points[i] = p;
            }
        }
    }
}

uint64_t g_nextComponentSerial = 1;

void Warn(const std::string& message) {
    if (host::World* w = host::World::Current()) w->Warn(message);
}

}  // namespace

UINT VESSEL::CreateAnimation(double initial_state) const {
    host::Vessel& v = host::RecordOf(*this);
    auto a = std::make_unique<host::Animation>(v.animationStates.Add(initial_state));
    a->defaultState = initial_state;
    v.animations.push_back(std::move(a));
    return static_cast<UINT>(host::RecordOf(*this).animations.size() - 1);
}

namespace {

host::AnimationComponent* FindComponent(host::Vessel& v, ANIMATIONCOMPONENT_HANDLE h) {
    for (auto& a : v.animations)
        for (auto& c : a->components)
            if (c.get() == h) return c.get();
    return nullptr;
}

}  // namespace

// A component with a parent moves with it: the parent's transform carries the
// child's groups after the child's own, so that a child turns about its pivot
// where the parent has moved it. A transform of LOCALVERTEXLIST moves the
// module's own vertices (grp points to ngrp VECTOR3) instead of mesh groups.
ANIMATIONCOMPONENT_HANDLE VESSEL::AddAnimationComponent(UINT anim, double state0, double state1,
                                                        MGROUP_TRANSFORM* trans,
                                                        ANIMATIONCOMPONENT_HANDLE parent) const {
    host::Vessel& v = host::RecordOf(*this);
    host::Animation* a = FindAnimation(v, anim);
    if (!a || !trans) {
        Warn(v.Name() + ": AddAnimationComponent for animation " + std::to_string(anim) +
             (a ? " without a transform record" : ", which does not exist"));
        return nullptr;
    }
    host::AnimationComponent* up = parent ? FindComponent(v, parent) : nullptr;
    if (parent && !up) {
        Warn(v.Name() + ": AddAnimationComponent with a parent the vessel does not have");
        return nullptr;
    }
    auto c = std::make_unique<host::AnimationComponent>();
    c->state0 = state0;
    c->state1 = state1;
    c->transform = trans;  // the module's record; its address is kept
    c->parent = up;
    c->applied = host::ComponentTarget(*c, *a, a->state);
    c->serial = g_nextComponentSerial++;
    if (trans->mesh == LOCALVERTEXLIST && trans->grp) {
        const auto* points = reinterpret_cast<const VECTOR3*>(trans->grp);
        c->localBase.assign(points, points + trans->ngrp);
    }
    if (up) up->children.push_back(c.get());
    a->components.push_back(std::move(c));
    host::visual::AnimationChanged(v);
    MoveLocalVertices(v);
    return a->components.back().get();
}

namespace {

// An animation's new state moves its components. Out of line: most calls set
// an animation to where it stands, and their path stays short without it.
[[gnu::noinline]] void MoveTo(host::Vessel& v, host::Animation& a, double state) {
    a.state = state;
    bool changed = false;
    for (auto& c : a.components) {
        const double target = host::ComponentTarget(*c, a, state);
        changed = changed || target != c->applied;
        c->applied = target;
    }
    if (changed) {
        host::visual::AnimationChanged(v);
        MoveLocalVertices(v);
    }
}

}  // namespace

bool VESSEL::SetAnimation(UINT anim, double state) const {
    host::Vessel& v = host::RecordOf(*this);
    if (anim >= v.animationStates.size()) return false;
    if (state != v.animationStates[anim]) MoveTo(v, *v.animations[anim], state);
    return true;
}

double VESSEL::GetAnimation(UINT anim) const {
    host::Animation* a = FindAnimation(host::RecordOf(*this), anim);
    return a ? a->state : 0.0;
}

void VESSEL::AddBeacon(BEACONLIGHTSPEC* bs) {
    if (!bs) return;
    auto& b = host::RecordOf(*this).beacons;
    if (std::find(b.begin(), b.end(), bs) == b.end())
        b.push_back(bs);  // the record's address is kept
}

bool VESSEL::DelBeacon(BEACONLIGHTSPEC* bs) {
    auto& b = host::RecordOf(*this).beacons;
    auto it = std::find(b.begin(), b.end(), bs);
    if (it == b.end()) return false;
    b.erase(it);
    return true;
}

const BEACONLIGHTSPEC* VESSEL::GetBeacon(DWORD idx) const {
    return idx < host::RecordOf(*this).beacons.size() ? host::RecordOf(*this).beacons[idx]
                                                      : nullptr;
}

void VESSEL::ClearBeacons() {
    host::RecordOf(*this).beacons.clear();
}

// An animation is deleted: its components go, its id stays, and it can be
// neither set nor given components again.
bool VESSEL::DelAnimation(UINT anim) const {
    host::Vessel& v = host::RecordOf(*this);
    host::Animation* a = FindAnimation(v, anim);
    if (!a) return false;
    for (auto& c : a->components) {
        if (c->parent) {
            auto& siblings = c->parent->children;
            siblings.erase(std::remove(siblings.begin(), siblings.end(), c.get()), siblings.end());
        }
        for (host::AnimationComponent* child : c->children) child->parent = nullptr;
    }
    a->components.clear();
    host::visual::AnimationChanged(v);
    return true;
}
// A component goes with its children, which it carries.
bool VESSEL::DelAnimationComponent(UINT anim, ANIMATIONCOMPONENT_HANDLE hAC) {
    host::Vessel& v = host::RecordOf(*this);
    host::Animation* a = FindAnimation(v, anim);
    if (!a) return false;
    auto& list = a->components;
    auto it =
        std::find_if(list.begin(), list.end(), [hAC](const auto& c) { return c.get() == hAC; });
    if (it == list.end()) return false;
    host::AnimationComponent* c = it->get();
    while (!c->children.empty()) {
        host::AnimationComponent* child = c->children.back();
        c->children.pop_back();
        child->parent = nullptr;
        for (auto& other : v.animations)
            for (size_t i = 0; i < other->components.size(); ++i)
                if (other->components[i].get() == child) {
                    DelAnimationComponent(static_cast<UINT>(&other - &v.animations[0]), child);
                    break;
                }
    }
    if (c->parent) {
        auto& siblings = c->parent->children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), c), siblings.end());
    }
    list.erase(std::find_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; }));
    host::visual::AnimationChanged(v);
    return true;
}

// The animations as the host's own records of the simulator have them, for
// modules that read them; good until the animations change.
UINT VESSEL::GetAnimPtr(ANIMATION** anim) const {
    host::Vessel& v = host::RecordOf(*this);
    struct View {
        std::vector<ANIMATION> anims;
        std::vector<std::vector<ANIMATIONCOMP*>> lists;
        std::vector<std::unique_ptr<ANIMATIONCOMP>> comps;
    };
    static std::map<const host::Vessel*, View> views;
    View& view = views[&v];
    view = View();
    std::map<const host::AnimationComponent*, ANIMATIONCOMP*> made;
    for (auto& a : v.animations) {
        view.lists.emplace_back();
        for (auto& c : a->components) {
            auto rec = std::make_unique<ANIMATIONCOMP>();
            rec->state0 = c->state0;
            rec->state1 = c->state1;
            rec->trans = c->transform;
            rec->parent = nullptr;
            rec->children = nullptr;
            rec->nchildren = static_cast<UINT>(c->children.size());
            made[c.get()] = rec.get();
            view.lists.back().push_back(rec.get());
            view.comps.push_back(std::move(rec));
        }
    }
    for (auto& [c, rec] : made)
        if (c->parent && made.count(c->parent)) rec->parent = made[c->parent];
    for (size_t i = 0; i < v.animations.size(); ++i) {
        ANIMATION a;
        a.defstate = v.animations[i]->defaultState;
        a.state = v.animations[i]->state;
        a.ncomp = static_cast<UINT>(view.lists[i].size());
        a.comp = view.lists[i].data();
        view.anims.push_back(a);
    }
    if (anim) *anim = view.anims.empty() ? nullptr : view.anims.data();
    return static_cast<UINT>(view.anims.size());
}

// The host moves every animation a module sets; a registered vessel is also
// called at clbkAnimate after each step, for animations of its own making.
void VESSEL::RegisterAnimation() const {
    ++host::Extras(host::RecordOf(*this)).animateRequests;
}
void VESSEL::UnregisterAnimation() const {
    int& requests = host::Extras(host::RecordOf(*this)).animateRequests;
    if (requests > 0) --requests;
}

// The older animation interface: a sequence is an animation, and its
// components' mesh group transforms become the newer records.
UINT VESSEL::RegisterAnimSequence(double defmeshstate) const {
    return CreateAnimation(defmeshstate);
}
bool VESSEL::AddAnimComp(UINT seq, ANIMCOMP* comp) {
    if (!comp) return false;
    host::Vessel& v = host::RecordOf(*this);
    const MESHGROUP_TRANSFORM& mt = comp->trans;
    std::unique_ptr<MGROUP_TRANSFORM> rec;
    switch (mt.transform) {
        case MESHGROUP_TRANSFORM::ROTATE:
            rec =
                std::make_unique<MGROUP_ROTATE>(mt.nmesh, comp->grp, comp->ngrp, mt.P.rotparam.ref,
                                                mt.P.rotparam.axis, mt.P.rotparam.angle);
            break;
        case MESHGROUP_TRANSFORM::TRANSLATE:
            rec = std::make_unique<MGROUP_TRANSLATE>(mt.nmesh, comp->grp, comp->ngrp,
                                                     mt.P.transparam.shift);
            break;
        case MESHGROUP_TRANSFORM::SCALE:
            rec = std::make_unique<MGROUP_SCALE>(mt.nmesh, comp->grp, comp->ngrp, _V(0, 0, 0),
                                                 mt.P.scaleparam.scale);
            break;
    }
    if (!rec) return false;
    MGROUP_TRANSFORM* raw = rec.get();
    host::Extras(v).oldAnimTransforms.push_back(std::move(rec));
    return AddAnimationComponent(seq, comp->state0, comp->state1, raw) != nullptr;
}
bool VESSEL::SetAnimState(UINT seq, double state) {
    return SetAnimation(seq, state);
}

// "TAG action position" of a two-way part; the action as AnimState numbers it.
void WriteScenario_state(FILEHANDLE f, char* tag, const AnimState& s) {
    char value[64];
    std::snprintf(value, sizeof value, "%d %0.4f", static_cast<int>(s.action), s.pos);
    oapiWriteScenario_string(f, tag, value);
}
void sscan_state(char* str, AnimState& s) {
    int action = 0;
    double pos = 0.0;
    if (!str || std::sscanf(str, "%d%lf", &action, &pos) != 2) return;
    if (action < AnimState::STOPPED || action > AnimState::OPENING) action = AnimState::STOPPED;
    s.Set(static_cast<AnimState::Action>(action), std::clamp(pos, 0.0, 1.0));
}
