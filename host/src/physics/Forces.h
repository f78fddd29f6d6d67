// The forces on one vessel in a step, summed apart from their integration:
// thrust (burning propellant), airfoils, control surfaces, body and rotational
// drag, and the forces added through AddForce. Gravity is the integrator's.
#pragma once

#include "OrbiterAPI.h"
#include "physics/Atmosphere.h"
#include "physics/Planet.h"

namespace host {
class Vessel;
struct Thruster;
}  // namespace host

namespace host::physics {

struct Loads {
    VECTOR3 force_N = {{0, 0, 0}};    // vessel frame
    VECTOR3 torque_Nm = {{0, 0, 0}};  // vessel frame, about the centre of gravity
    void Add(const VECTOR3& f, const VECTOR3& at);
};

// The air around a vessel and its motion through it. There is no wind: the air
// turns with the planet, so the motion through it is the motion over the ground.
struct Airflow {
    AtmosphereSample atm;
    VECTOR3 air_mps = {{0, 0, 0}};         // velocity relative to the air, vessel frame
    VECTOR3 airOmega_radps = {{0, 0, 0}};  // angular velocity relative to the air, vessel frame
};
Airflow AirflowOf(const Planet& planet, const Vessel& v);

// The force of a thruster at its level and the ambient pressure [N], signed along
// its direction; a negative maximum pushes against it.
double ThrusterForce(const Vessel& v, const Thruster& th, double pressure_Pa);

// The level the pilot's controls and the module give a control surface type,
// -1..1; a surface with a delay moves toward it (ControlSurface::level).
double ControlInput(const Vessel& v, AIRCTRL_TYPE type);

// Thrusters at their levels, burning thrust / (Isp x efficiency) kg/s from their
// resources; a resource that cannot feed the whole step feeds a share of it.
void AddThrust(Vessel& v, double pressure_Pa, double dt, Loads& loads);
void AddAerodynamics(Vessel& v, const Airflow& flow, Loads& loads);

// Every force of the step but gravity. Burns propellant, so call it once a step.
Loads StepLoads(const Planet& planet, Vessel& v, double dt);

}  // namespace host::physics
