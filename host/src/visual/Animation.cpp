#include "visual/Animation.h"

namespace host {

double ComponentFraction(const AnimationComponent& c, double state) {
    if (c.state1 <= c.state0) return state >= c.state1 ? 1.0 : 0.0;  // a step, not a ramp
    if (state <= c.state0) return 0.0;
    if (state >= c.state1) return 1.0;
    return (state - c.state0) / (c.state1 - c.state0);
}

}  // namespace host
