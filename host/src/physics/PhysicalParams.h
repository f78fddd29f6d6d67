// A vessel's physical make-up, as set by its class set-up and configuration.
#pragma once

#include "OrbiterAPI.h"
#include "physics/TouchdownPoints.h"

namespace host {

struct PhysicalParams {
    double size_m = 1.0;
    double emptyMass_kg = 1000.0;
    // Body drag coefficients: along +z, along -z, lateral (x), vertical (y).
    double cwZPos = 0.0, cwZNeg = 0.0, cwX = 0.0, cwY = 0.0;
    double wingAspect = 1.0;
    double wingEffectiveness = 2.8;
    // A generic vessel's lift (its configuration's LiftFactor): on the vertical
    // cross section, LiftFactor x pi sin 2a at angle of attack a; 0 lifts nothing.
    double liftFactor = 0.0;
    VECTOR3 crossSections_m2 = {{1.0, 1.0, 1.0}};  // areas facing the x, y and z axes
    VECTOR3 rotDrag = {{0.0, 0.0, 0.0}};
    // Stored and reported; the host's forces come from airfoils, surfaces and drag only.
    double pitchMomentScale = 0.0;
    double bankMomentScale = 0.0;
    VECTOR3 pmi_m2 = {{1.0, 1.0, 1.0}};  // mass-normalised principal moments of inertia
    double trimScale = 0.0;              // stored and reported
    TouchdownPoints touchdown;
    bool transponder = false;
    double maxWheelbrakeForce_N = 0.0;  // slows a vessel sliding on its touchdown points
    // Control-mode word. Bits 0..2 let the attitude controls drive the elevators,
    // rudders and ailerons; other bits are kept for other modules to read.
    DWORD adCtrlMode = 7;
};

}  // namespace host
