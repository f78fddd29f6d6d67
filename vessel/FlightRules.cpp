/*
 * Works out forces and animation values from plain numbers, with no host calls. The brake, control
 * and hover rules depend on their arguments alone, while StepRotor advances the RotorState its
 * caller keeps between steps. There the speed follows the times left by the previous step, because
 * a running engine's times advance last.
 */
#include "FlightRules.h"

namespace {
constexpr double kHoverReferenceThrust = 850000;  // [N]
constexpr double kHoverDensityOffset = 0.7;       // [kg/m^3]
constexpr double kHoverDensityFactor = 1.5;
constexpr double kStartTimerStep = 0.1;   // per running step
constexpr double kStartTimerSpinUp = 20;  // passed on the 200th running step
constexpr double kSpinUpTime = 6;         // [s] until the disc replaces the blades
constexpr double kSpinUpHeld = 6.1;       // [s] where the spin-up time is then held
constexpr double kFullRotorSpeed = 0.9;   // [cycles/s]
constexpr double kRotorSpeedStep = 0.02;  // per step, up and down
}  // namespace

double OverspeedBrakeForce(bool groundContact, double airspeed, double vz) {
    // The negated test also gives 0 for a nan airspeed.
    if (groundContact || !(airspeed > kOverspeedAirspeed)) return 0.0;
    if (vz > 0) return -kOverspeedForce;
    if (vz < 0) return kOverspeedForce;
    return 0.0;
}

double ControlState(double oneLevel, double zeroLevel, double lastState) {
    double state = lastState;
    if (oneLevel == 1.0) state = 1.0;
    if (zeroLevel == 1.0) state = 0.0;
    if (oneLevel == 0.0 && zeroLevel == 0.0) state = 0.5;
    return state;
}

double HoverMaximum(double rho) {
    // At 1.2 kg/m^3 this gives 0.5 * 1.5 * 850000 = 637500 N.
    return (rho - kHoverDensityOffset) * kHoverDensityFactor * kHoverReferenceThrust;
}

RotorView StepRotor(RotorState& r, int32_t engineStopped, double dt) {
    RotorView view;
    const bool stopped = engineStopped == 1;
    const bool running = engineStopped == 0;
    if (stopped) {
        r.spinTime -= dt;
        view.showBlades = true;
    }
    if (r.spinTime > kSpinUpTime) r.speed = kFullRotorSpeed;
    if (r.spinTime > 0 && running && r.startTimer > kStartTimerSpinUp) {
        r.speed += kRotorSpeedStep;
        if (r.speed > kFullRotorSpeed) r.speed = kFullRotorSpeed;
    }
    // From the held 6.1 s the speed stays full for about 0.1 s after a stop, then falls to 0 in
    // about 45 steps, whatever their length.
    if (r.spinTime < kSpinUpTime && stopped) {
        r.speed -= kRotorSpeedStep;
        if (r.speed < 0) r.speed = 0;
    }
    r.phase += r.speed * dt;
    if (r.phase > 1) r.phase = 0;  // restarts the cycle, not reduced by 1
    if (r.spinTime < 0) r.spinTime = 0;
    if (running) {
        // A stop does not lower this timer, so once it is past 20 a restart spins up without the
        // wait.
        r.startTimer += kStartTimerStep;
        if (r.startTimer > kStartTimerSpinUp) {
            r.spinTime += dt;
            if (r.spinTime > kSpinUpTime) {
                r.spinTime = kSpinUpHeld;
                view.showDisc = true;
            }
        }
    }
    return view;
}
