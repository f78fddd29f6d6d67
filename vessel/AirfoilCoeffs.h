// Coefficient functions of the helicopter's two airfoils: lift (and for the
// vertical airfoil the moment) interpolated linearly over the flow angle from
// constant tables, drag from the host's induced and wave drag plus profile drag.
#pragma once

#include "Orbitersdk.h"

// Vertical lift; aoa is the angle of attack [rad], -pi..pi.
void VerticalAirfoilCoeffs(VESSEL* v, double aoa, double M, double Re, void* context, double* cl,
                           double* cm, double* cd);

// Horizontal lift; beta is the sideslip angle [rad], -pi..pi. cm is always 0.
void HorizontalAirfoilCoeffs(VESSEL* v, double beta, double M, double Re, void* context, double* cl,
                             double* cm, double* cd);
