// The physics phase of a step: forces, then a fixed-step integration of every
// free vessel, then ground contact, then the vessels that ride on others.
//
// Translation uses velocity Verlet: the non-gravity forces are summed once at
// the start of the step and held, gravity is taken at both ends, so a coasting
// vessel keeps its orbital energy. Rotation integrates Euler's equations for the
// principal moments of inertia (mass x PMI) and turns the attitude by the
// angular velocity over the step. Forces added with AddForce act in this step
// only and are cleared afterwards.
#pragma once

namespace host {
class World;
class Vessel;
namespace physics {
void Integrate(World& world, double dt);
// Total mass [kg]: empty mass plus propellant.
double MassOf(const Vessel& v);
}  // namespace physics
}  // namespace host
