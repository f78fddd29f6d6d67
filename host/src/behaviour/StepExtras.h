// What a step does for the API beyond forces and integration, around the
// physics phase: the delayed control surfaces and their animations, the
// radiation force on VESSEL3 vessels, drag elements and three-axis airfoils,
// thruster levels of one step, and the flows and accelerations modules ask for.
#pragma once

namespace host {
class World;
namespace behaviour {

// Before the forces of a step are summed.
void BeforeForces(World& world, double dt);
// After the vessels moved.
void AfterIntegration(World& world, double dt);
// After the vessels' post-step callbacks.
void AfterPostStep(World& world, double dt);

}  // namespace behaviour
}  // namespace host
