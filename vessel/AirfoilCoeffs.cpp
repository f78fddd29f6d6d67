// The breakpoint angles are kept in degrees in the tables and converted to
// radians once per process, on the first call of each function. An angle equal
// to a breakpoint falls into the interval that ends there. Angles outside
// -pi..pi are held to the first or last interval, so the search never leaves
// the table.
#include "AirfoilCoeffs.h"

#include <bit>
#include <cmath>
#include <cstdint>

#include "AirfoilTables.h"

namespace {

using namespace airfoil;

constexpr double kRadPerDeg = 0.017453292519943295;

// Every breakpoint of the vertical table lies on a whole multiple of the bucket
// width, so a bucket of the circle lies inside one interval and the bucket an
// angle falls into names its interval directly. The horizontal table's eight
// breakpoints are searched plainly: measured, that is faster than a bucket
// (15 against 20 to 26 ns a call).
constexpr double kVerticalBucketDeg = 5.0;
constexpr int kMaxBuckets = 73;  // 360 / 5, and one for +180 itself

struct Breakpoints {
    double rad[kVerticalPoints];
    int bucketInterval[kMaxBuckets];
    int bucketCount = 0;
    double bucketsPerRad = 0.0;
};

Breakpoints gVertical;
bool gVerticalBuilt = false;
double gHorizontalRad[kHorizontalPoints];
bool gHorizontalBuilt = false;

// The smallest i with angle <= breakpoint[i + 1], within 0..n-2, searched from
// the first interval.
int FindInterval(const double* rad, int n, double angle) {
    int i = 0;
    while (i < n - 2 && angle > rad[i + 1]) ++i;
    return i;
}

void BuildRadians(const double* deg, int n, double* rad) {
    for (int i = 0; i < n; ++i) rad[i] = deg[i] * kRadPerDeg;
}

void BuildBreakpoints(const double* deg, int n, double bucketDeg, Breakpoints& b, bool& built) {
    if (built) return;
    BuildRadians(deg, n, b.rad);
    b.bucketCount = static_cast<int>(360.0 / bucketDeg) + 1;
    b.bucketsPerRad = 1.0 / (bucketDeg * kRadPerDeg);
    // The bucket's middle is far from any breakpoint, so rounding cannot move
    // it into the next interval.
    for (int k = 0; k < b.bucketCount; ++k)
        b.bucketInterval[k] = FindInterval(b.rad, n, (-180.0 + (k + 0.5) * bucketDeg) * kRadPerDeg);
    built = true;
}

// The same interval as FindInterval. The bucket may be one off where an angle
// lies within rounding of a bucket's edge; a step either way then corrects it.
// Angles below the circle, and NaN, start at the first interval (the plain
// search leaves NaN there); angles above it at the last.
int FindIntervalFast(const Breakpoints& b, int n, double angle) {
    const double k = (angle + PI) * b.bucketsPerRad;
    int i = 0;
    if (k >= 0.0) i = b.bucketInterval[k < b.bucketCount ? static_cast<int>(k) : b.bucketCount - 1];
    while (i < n - 2 && angle > b.rad[i + 1]) ++i;
    while (i > 0 && !(angle > b.rad[i])) --i;
    return i;
}

// The host's drag functions are pure functions of their arguments, so an
// answer for the same argument bits is the answer the host would give again.
// Many calls repeat one: both airfoils of a vessel that does not turn see the
// same Mach number in a step, and the vertical airfoil has no lift over most
// of the circle. The horizontal airfoil's lift changes with every sideslip angle, so
// its induced drag is always asked.
struct LastAnswer {
    bool valid = false;
    std::uint64_t key = 0;
    double value = 0.0;

    template <typename F>
    double Get(double arg, F&& ask) {
        const auto bits = std::bit_cast<std::uint64_t>(arg);
        if (!valid || bits != key) {
            value = ask(arg);
            key = bits;
            valid = true;
        }
        return value;
    }
};

LastAnswer gWaveDrag;
LastAnswer gVerticalInducedNoLift;  // at cl = +0
LastAnswer gVerticalInduced;

double WaveDrag(double M) {
    return gWaveDrag.Get(M, [](double m) { return oapiGetWaveDrag(m, 0.75, 1.0, 1.1, 0.04); });
}

double VerticalInducedDrag(double cl) {
    const auto ask = [](double c) { return oapiGetInducedDrag(c, 1.5, 0.7); };
    if (std::bit_cast<std::uint64_t>(cl) == 0) return gVerticalInducedNoLift.Get(cl, ask);
    return gVerticalInduced.Get(cl, ask);
}

}  // namespace

void VerticalAirfoilCoeffs(VESSEL*, double aoa, double M, double, void*, double* cl, double* cm,
                           double* cd) {
    BuildBreakpoints(kVerticalDeg, kVerticalPoints, kVerticalBucketDeg, gVertical, gVerticalBuilt);
    // The sine first: it is the longest part and needs nothing of the search.
    const double s = std::sin(aoa);
    const double* rad = gVertical.rad;
    const int i = FindIntervalFast(gVertical, kVerticalPoints, aoa);
    const double t = (aoa - rad[i]) / (rad[i + 1] - rad[i]);
    const double lift = kVerticalCl[i] + t * (kVerticalCl[i + 1] - kVerticalCl[i]);
    *cl = lift;
    *cm = kVerticalCm[i] + t * (kVerticalCm[i + 1] - kVerticalCm[i]);
    *cd = VerticalInducedDrag(lift) + 0.4 * s * s + 0.015 + WaveDrag(M);
}

void HorizontalAirfoilCoeffs(VESSEL*, double beta, double M, double, void*, double* cl, double* cm,
                             double* cd) {
    if (!gHorizontalBuilt) {
        BuildRadians(kHorizontalDeg, kHorizontalPoints, gHorizontalRad);
        gHorizontalBuilt = true;
    }
    const double* rad = gHorizontalRad;
    const int i = FindInterval(rad, kHorizontalPoints, beta);
    const double lift = kHorizontalCl[i] + (kHorizontalCl[i + 1] - kHorizontalCl[i]) *
                                               (beta - rad[i]) / (rad[i + 1] - rad[i]);
    *cl = lift;
    *cm = 0.0;
    *cd = oapiGetInducedDrag(lift, 1.5, 0.6) + 0.015 + WaveDrag(M);
}
