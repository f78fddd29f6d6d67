// The physics phase of a step: forces, then a fixed-step integration of every
// free vessel, then ground contact, then the vessels that ride on others.
//
// Translation uses velocity Verlet: the non-gravity forces are summed once at
// the start of the step and held, gravity is taken at both ends, so a coasting
// vessel keeps its orbital energy. Rotation integrates Euler's equations for the
// principal moments of inertia (mass x PMI, Runge-Kutta with the torque held)
// and turns the attitude by the mean angular velocity of the step. Docked
// vessels and the vessels hanging from them move as one body with the leader's
// inertia scaled to their joint mass; their forces and weights add up. Forces added with AddForce
// act in this step only and are cleared afterwards.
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
