// Animations of one vessel: a state and components that move mesh groups over a
// range of that state. The transform records belong to the module; the host
// keeps their addresses.
//
// Setting a state only records it: each component keeps how far it is applied
// now, and a visual's mesh catches up with every component when it is read.
// A MeshgroupTransform made on a visual stays under the animations that follow.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "OrbiterAPI.h"

namespace host {

struct AnimationComponent {
    double state0 = 0.0;
    double state1 = 1.0;
    MGROUP_TRANSFORM* transform = nullptr;
    // A parent's movement carries its children's groups (and vertex lists) with it.
    AnimationComponent* parent = nullptr;
    std::vector<AnimationComponent*> children;
    // For a transform of a vertex list of the module's own (LOCALVERTEXLIST):
    // the vertices as they were given, which every change starts from.
    std::vector<VECTOR3> localBase;
    // How far the component is applied now, relative to the animation's default
    // state: ComponentFraction(state) - ComponentFraction(defaultState), -1..1.
    double applied = 0.0;
    // Unique in the process, never 0: visuals remember components by it.
    uint64_t serial = 0;
};

struct Animation {
    explicit Animation(double& stateSlot) : state(stateSlot) {}
    Animation(const Animation&) = delete;
    Animation& operator=(const Animation&) = delete;

    double defaultState = 0.0;  // the state at which groups are drawn unmoved
    double& state;              // its place is in the vessel's animationStates
    std::vector<std::unique_ptr<AnimationComponent>> components;
};

// Where a state lies within a component's range: 0 below state0, 1 above state1.
double ComponentFraction(const AnimationComponent& c, double state);

// The fraction of its full transform that a component shows at a state.
inline double ComponentTarget(const AnimationComponent& c, const Animation& a, double state) {
    return ComponentFraction(c, state) - ComponentFraction(c, a.defaultState);
}

}  // namespace host
