// The breakpoint tables of the helicopter's two airfoils: flow angle [deg] and
// the coefficients at each breakpoint.
#pragma once

namespace airfoil {

inline constexpr int kVerticalPoints = 29;
inline constexpr double kVerticalDeg[kVerticalPoints] = {
    -180, -165, -150, -135, -120, -105, -90, -75, -60, -45, -30, -25, -20, -15, -10,
    -5,   0,    5,    10,   15,   20,   25,  30,  60,  90,  120, 150, 165, 180};
// Lift only for flow from below and behind, peaking at -105 degrees.
inline constexpr double kVerticalCl[kVerticalPoints] = {
    0, 0, -0.4, 0, 0.7, 1.0, 0.8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
inline constexpr double kVerticalCm[kVerticalPoints] = {
    -0.015, -0.008, -0.018, -0.027, -0.03,  -0.033, -0.031, -0.025, -0.017, -0.011,
    -0.005, 0,      0.03,   0.003,  0.001,  0,      0,      -0.001, -0.004, -0.008,
    -0.011, -0.014, -0.018, -0.03,  -0.031, -0.017, -0.005, -0.003, -0.015};

inline constexpr int kHorizontalPoints = 8;
inline constexpr double kHorizontalDeg[kHorizontalPoints] = {-180, -135, -90, -45,
                                                             45,   90,   135, 180};
inline constexpr double kHorizontalCl[kHorizontalPoints] = {0, 0.3, 0, -0.3, 0.3, 0, -0.3, 0};

}  // namespace airfoil
