// A vessel's physical make-up, as set by its class set-up and configuration.
#pragma once

#include "OrbiterAPI.h"

namespace host {

struct PhysicalParams {
    double size_m = 1.0;
    double emptyMass_kg = 1000.0;
    double cwZPos = 0.0, cwZNeg = 0.0, cwX = 0.0, cwY = 0.0;  // body drag coefficients
    double wingAspect = 1.0;
    double wingEffectiveness = 2.8;
    VECTOR3 crossSections_m2 = {{1.0, 1.0, 1.0}};
    VECTOR3 rotDrag = {{0.0, 0.0, 0.0}};
    double pitchMomentScale = 0.0;
    double bankMomentScale = 0.0;
    VECTOR3 pmi_m2 = {{1.0, 1.0, 1.0}};  // mass-normalised principal moments of inertia
    double trimScale = 0.0;
    VECTOR3 touchdown[3] = {{{0, -1, 1}}, {{-1, -1, -1}}, {{1, -1, -1}}};  // vessel frame [m]
    bool transponder = false;
    double maxWheelbrakeForce_N = 0.0;
    DWORD adCtrlMode = 0;  // control-mode word (bits read by other modules)
};

}  // namespace host
