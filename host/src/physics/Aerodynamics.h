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
};

struct Aerodynamics {
    std::vector<std::unique_ptr<Airfoil>> airfoils;
    std::vector<std::unique_ptr<ControlSurface>> surfaces;
    double controlLevel[6] = {0, 0, 0, 0, 0, 0};  // by AIRCTRL_TYPE, -1..1
};

}  // namespace host
