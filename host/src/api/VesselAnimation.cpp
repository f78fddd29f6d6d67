// Animations and beacons of the VESSEL interface. An animation's state is kept
// per vessel; SetAnimation records how far each component now goes, and every
// visual of the vessel shows it when its meshes are next read or drawn.
#include <algorithm>

#include "VesselAPI.h"
#include "api/VesselRecord.h"
#include "core/World.h"
#include "visual/VisualSet.h"

namespace {

host::Animation* FindAnimation(host::Vessel& v, UINT anim) {
    return anim < v.animations.size() ? v.animations[anim].get() : nullptr;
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

// Components that follow a parent component are not supported by this host; such
// a call is refused with a warning rather than drawn wrongly.
ANIMATIONCOMPONENT_HANDLE VESSEL::AddAnimationComponent(UINT anim, double state0, double state1,
                                                        MGROUP_TRANSFORM* trans,
                                                        ANIMATIONCOMPONENT_HANDLE parent) const {
    host::Animation* a = FindAnimation(host::RecordOf(*this), anim);
    if (!a || !trans) {
        Warn(host::RecordOf(*this).Name() + ": AddAnimationComponent for animation " +
             std::to_string(anim) + (a ? " without a transform record" : ", which does not exist"));
        return nullptr;
    }
    if (parent) {
        Warn(host::RecordOf(*this).Name() +
             ": AddAnimationComponent with a parent component is not supported");
        return nullptr;
    }
    auto c = std::make_unique<host::AnimationComponent>();
    c->state0 = state0;
    c->state1 = state1;
    c->transform = trans;  // the module's record; its address is kept
    c->applied = host::ComponentTarget(*c, *a, a->state);
    c->serial = g_nextComponentSerial++;
    a->components.push_back(std::move(c));
    host::visual::AnimationChanged(host::RecordOf(*this));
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
    if (changed) host::visual::AnimationChanged(v);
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

UINT VESSEL::GetAnimationCount() const {
    return static_cast<UINT>(host::RecordOf(*this).animations.size());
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
