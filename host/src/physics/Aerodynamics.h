// Airfoils and control surfaces of one vessel.
#pragma once

#include <memory>
#include <vector>

#include "OrbiterAPI.h"

namespace host {

struct Airfoil {
    AIRFOIL_ORIENTATION align = LIFT_VERTICAL;
    VECTOR3 ref_m = {{0, 0, 0}};
    AirfoilCoeffFuncEx coeffs = nullptr;
    void* context = nullptr;
    double chord_m = 0.0;
    double area_m2 = 0.0;
    double aspect = 1.0;
};

struct ControlSurface {
    AIRCTRL_TYPE type = AIRCTRL_ELEVATOR;
    double area_m2 = 0.0;
    double dCl = 0.0;
    VECTOR3 ref_m = {{0, 0, 0}};
    int axis = AIRCTRL_AXIS_AUTO;
    UINT anim = (UINT)-1;
    // Seconds from neutral to a full deflection; 0 follows the input at once.
    double delay_s = 0.0;
    double level = 0.0;  // where a delayed surface stands, -1..1
};

struct Aerodynamics {
    std::vector<std::unique_ptr<Airfoil>> airfoils;
    std::vector<std::unique_ptr<ControlSurface>> surfaces;
    double controlLevel[6] = {0, 0, 0, 0, 0, 0};  // by AIRCTRL_TYPE, -1..1
    // The pilot's keys on the surfaces while the attitude thrusters are off
    // (with them on, the keys reach the surfaces through the thruster groups).
    double pilotLevel[6] = {0, 0, 0, 0, 0, 0};
};

}  // namespace host
