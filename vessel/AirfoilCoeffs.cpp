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

// The vertical table's search starts from a bucket of the circle instead of
// its first interval: the breakpoints lie on whole multiples of 5 degrees, so
// an angle is at most a few steps from where its bucket starts. The horizontal
// table has eight points; a plain search is as quick.
constexpr double kVerticalBucketDeg = 5.0;
constexpr int kMaxBuckets = 73;  // 360 / 5, and one for +180 itself

struct Breakpoints {
    double rad[kVerticalPoints];
    int bucketStart[kMaxBuckets];  // the interval the bucket's lower edge falls into
    int bucketCount = 0;
    double bucketsPerRad = 0.0;
};

Breakpoints gVertical;
bool gVerticalBuilt = false;
Breakpoints gHorizontal;
bool gHorizontalBuilt = false;

// The smallest i with angle <= breakpoint[i + 1], within 0..n-2.
int FindInterval(const double* rad, int n, double angle, int from = 0) {
    int i = from;
    while (i < n - 2 && angle > rad[i + 1]) ++i;
    return i;
}

// bucketDeg 0: no buckets.
void BuildBreakpoints(const double* deg, int n, double bucketDeg, Breakpoints& b, bool& built) {
    if (built) return;
    for (int i = 0; i < n; ++i) b.rad[i] = deg[i] * kRadPerDeg;
    built = true;
    if (bucketDeg <= 0.0) return;
    b.bucketCount = static_cast<int>(360.0 / bucketDeg) + 1;
    b.bucketsPerRad = 1.0 / (bucketDeg * kRadPerDeg);
    for (int k = 0; k < b.bucketCount; ++k)
        b.bucketStart[k] = FindInterval(b.rad, n, (-180.0 + k * bucketDeg) * kRadPerDeg);
}

// The same interval as a search from the first one. The bucket is taken one
// lower than the angle's, so that rounding at a bucket's edge can only start
// the search early, never late; angles off the circle (and NaN) start at 0.
int FindIntervalFast(const Breakpoints& b, int n, double angle) {
    const double k = (angle + PI) * b.bucketsPerRad - 1.0;
    if (!(k >= 0.0)) return FindInterval(b.rad, n, angle);
    const int bucket = k < b.bucketCount ? static_cast<int>(k) : b.bucketCount - 1;
    return FindInterval(b.rad, n, angle, b.bucketStart[bucket]);
}

}  // namespace

void VerticalAirfoilCoeffs(VESSEL*, double aoa, double M, double, void*, double* cl, double* cm,
                           double* cd) {
    BuildBreakpoints(kVerticalDeg, kVerticalPoints, kVerticalBucketDeg, gVertical, gVerticalBuilt);
    const double* rad = gVertical.rad;
    const int i = FindIntervalFast(gVertical, kVerticalPoints, aoa);
    const double t = (aoa - rad[i]) / (rad[i + 1] - rad[i]);
    *cl = kVerticalCl[i] + t * (kVerticalCl[i + 1] - kVerticalCl[i]);
    *cm = kVerticalCm[i] + t * (kVerticalCm[i + 1] - kVerticalCm[i]);
    const double s = std::sin(aoa);
    *cd = oapiGetInducedDrag(*cl, 1.5, 0.7) + 0.4 * s * s + 0.015 +
          oapiGetWaveDrag(M, 0.75, 1.0, 1.1, 0.04);
}

void HorizontalAirfoilCoeffs(VESSEL*, double beta, double M, double, void*, double* cl, double* cm,
                             double* cd) {
    BuildBreakpoints(kHorizontalDeg, kHorizontalPoints, 0.0, gHorizontal, gHorizontalBuilt);
    const double* rad = gHorizontal.rad;
    const int i = FindInterval(rad, kHorizontalPoints, beta);
    *cl = kHorizontalCl[i] +
          (kHorizontalCl[i + 1] - kHorizontalCl[i]) * (beta - rad[i]) / (rad[i + 1] - rad[i]);
    *cm = 0.0;
    *cd = oapiGetInducedDrag(*cl, 1.5, 0.6) + 0.015 + oapiGetWaveDrag(M, 0.75, 1.0, 1.1, 0.04);
}
