// The physics phase of a step (placeholder until the flight world lands).
#pragma once

namespace host {
class World;
namespace physics {
void Integrate(World& world, double dt);
}
}  // namespace host
