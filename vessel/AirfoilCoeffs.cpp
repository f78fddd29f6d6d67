// The breakpoint angles are kept in degrees in the tables and converted to
// radians once per process, on the first call of each function. An angle equal
// to a breakpoint falls into the interval that ends there. Angles outside
// -pi..pi are held to the first or last interval, so the search never leaves
// the table.
#include "AirfoilCoeffs.h"

#include <cmath>

#include "AirfoilTables.h"

namespace {

using namespace airfoil;

constexpr double kRadPerDeg = 0.017453292519943295;

double gVerticalRad[kVerticalPoints];
bool gVerticalBuilt = false;
double gHorizontalRad[kHorizontalPoints];
bool gHorizontalBuilt = false;

void BuildBreakpoints(const double* deg, double* rad, int n, bool& built) {
    if (built) return;
    for (int i = 0; i < n; ++i) rad[i] = deg[i] * kRadPerDeg;
    built = true;
}

// The smallest i with angle <= breakpoint[i + 1], within 0..n-2.
int FindInterval(const double* rad, int n, double angle) {
    int i = 0;
    while (i < n - 2 && angle > rad[i + 1]) ++i;
    return i;
}

}  // namespace

void VerticalAirfoilCoeffs(VESSEL*, double aoa, double M, double, void*, double* cl, double* cm,
                           double* cd) {
    BuildBreakpoints(kVerticalDeg, gVerticalRad, kVerticalPoints, gVerticalBuilt);
    const int i = FindInterval(gVerticalRad, kVerticalPoints, aoa);
    const double t = (aoa - gVerticalRad[i]) / (gVerticalRad[i + 1] - gVerticalRad[i]);
    *cl = kVerticalCl[i] + t * (kVerticalCl[i + 1] - kVerticalCl[i]);
    *cm = kVerticalCm[i] + t * (kVerticalCm[i + 1] - kVerticalCm[i]);
    const double s = std::sin(aoa);
    *cd = oapiGetInducedDrag(*cl, 1.5, 0.7) + 0.4 * s * s + 0.015 +
          oapiGetWaveDrag(M, 0.75, 1.0, 1.1, 0.04);
}

void HorizontalAirfoilCoeffs(VESSEL*, double beta, double M, double, void*, double* cl, double* cm,
                             double* cd) {
    BuildBreakpoints(kHorizontalDeg, gHorizontalRad, kHorizontalPoints, gHorizontalBuilt);
    const int i = FindInterval(gHorizontalRad, kHorizontalPoints, beta);
    *cl = kHorizontalCl[i] + (kHorizontalCl[i + 1] - kHorizontalCl[i]) *
                                 (beta - gHorizontalRad[i]) /
                                 (gHorizontalRad[i + 1] - gHorizontalRad[i]);
    *cm = 0.0;
    *cd = oapiGetInducedDrag(*cl, 1.5, 0.6) + 0.015 + oapiGetWaveDrag(M, 0.75, 1.0, 1.1, 0.04);
}
