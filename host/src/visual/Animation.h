// Animations of one vessel: a state and components that move mesh groups over a
// range of that state. The transform records belong to the module; the host
// keeps their addresses.
#pragma once

#include <memory>
#include <vector>

#include "OrbiterAPI.h"

namespace host {

struct AnimationComponent {
    double state0 = 0.0;
    double state1 = 1.0;
    MGROUP_TRANSFORM* transform = nullptr;
    AnimationComponent* parent = nullptr;
    // How far the component is applied now, 0..1 (where the state lies in its range).
    double applied = 0.0;
};

struct Animation {
    double defaultState = 0.0;  // the state at which groups are drawn unmoved
    double state = 0.0;
    std::vector<std::unique_ptr<AnimationComponent>> components;
};

// Where a state lies within a component's range: 0 below state0, 1 above state1.
double ComponentFraction(const AnimationComponent& c, double state);

}  // namespace host
