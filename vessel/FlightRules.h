// The numeric rules of the per-step routine, apart from the host calls that
// feed them: the overspeed brake, the control animation states, the hover
// maximum and the rotor's spin-up and spin-down.
#pragma once

#include <cstdint>

constexpr double kOverspeedAirspeed = 72;   // [m/s] the brake acts above this
constexpr double kOverspeedForce = 850000;  // [N]

// The brake force along the vessel's z axis [N]: against the sign of the forward
// airspeed component vz, when airborne and faster than 72 m/s; else 0.
double OverspeedBrakeForce(bool groundContact, double airspeed, double vz);

// The state of a control animation pair from the levels of its two groups: a
// full "one" level gives 1, then a full "zero" level gives 0 (it wins when both
// are full), both idle give 0.5, and any partial level keeps the last state.
double ControlState(double oneLevel, double zeroLevel, double lastState);

// The hover thruster's maximum [N] at air density rho [kg/m^3]; negative below
// 0.7 kg/m^3, so high up the hover thrust pushes the other way.
double HoverMaximum(double rho);

struct RotorState {
    double spinTime;    // [s] of spin-up, 0..6.1
    double startTimer;  // +0.1 per running step; the rotor spins up once it passes 20
    double speed;       // [cycles/s] 0..0.9
    double phase;       // animation state 0..1
};

// Which rotor mesh the step shows: blades at once on a stopped engine (before
// the rotor animation is set), the disc after 6 s of spin-up (after it).
struct RotorView {
    bool showBlades = false;
    bool showDisc = false;
};

// One step of the engine's rotor. engineStopped: 1 stopped, 0 running; any
// other value neither spins the rotor up nor down.
RotorView StepRotor(RotorState& r, int32_t engineStopped, double dt);
