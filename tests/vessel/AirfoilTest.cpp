// The airfoils' coefficient tables: interpolation, the interval rule at a
// breakpoint, both ends of the angle range, and the drag built from the host's
// induced and wave drag.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "AirfoilCoeffs.h"
#include "AirfoilTables.h"

namespace {

constexpr double kDeg = 0.017453292519943295;

struct Coeffs {
    double cl, cm, cd;
};

Coeffs Vertical(double aoa, double M = 0.3) {
    Coeffs c{};
    VerticalAirfoilCoeffs(nullptr, aoa, M, 1e6, nullptr, &c.cl, &c.cm, &c.cd);
    return c;
}

Coeffs Horizontal(double beta, double M = 0.3) {
    Coeffs c{};
    HorizontalAirfoilCoeffs(nullptr, beta, M, 1e6, nullptr, &c.cl, &c.cm, &c.cd);
    return c;
}

TEST(VerticalAirfoil, LiftAndMomentFromTheTable) {
    struct Case {
        double aoa, cl, cm;
    } cases[] = {
        {-105 * kDeg, 1.0, -0.033},   // the peak of lift, at a breakpoint
        {-97.5 * kDeg, 0.9, -0.032},  // halfway between -105 and -90
        {-142.5 * kDeg, -0.2, -0.0225},
        {-PI, 0.0, -0.015},  // the first interval
        {PI, 0.0, -0.015},   // the last interval
        {0.0, 0.0, 0.0},
        {-22.5 * kDeg, 0.0, 0.015},  // between the uneven 5-degree steps
        {45 * kDeg, 0.0, -0.024},
    };
    for (const Case& c : cases) {
        Coeffs r = Vertical(c.aoa);
        EXPECT_NEAR(r.cl, c.cl, 1e-12) << c.aoa / kDeg;
        EXPECT_NEAR(r.cm, c.cm, 1e-12) << c.aoa / kDeg;
    }
}

TEST(VerticalAirfoil, BreakpointsGiveTheirTableValues) {
    // An angle at a breakpoint is the end of the interval before it.
    struct Case {
        double deg, cl, cm;
    } cases[] = {{-150, -0.4, -0.018}, {-30, 0, -0.005}, {-20, 0, 0.03}, {90, 0, -0.031}};
    for (const Case& c : cases) {
        Coeffs r = Vertical(c.deg * kDeg);
        EXPECT_NEAR(r.cl, c.cl, 1e-15) << c.deg;
        EXPECT_NEAR(r.cm, c.cm, 1e-15) << c.deg;
    }
}

TEST(VerticalAirfoil, DragAddsProfileAndAngleTerms) {
    const double aoa = -97.5 * kDeg, M = 0.9;
    Coeffs r = Vertical(aoa, M);
    const double s = std::sin(aoa);
    EXPECT_NEAR(r.cd,
                oapiGetInducedDrag(0.9, 1.5, 0.7) + 0.4 * s * s + 0.015 +
                    oapiGetWaveDrag(M, 0.75, 1.0, 1.1, 0.04),
                1e-12);
    EXPECT_NEAR(Vertical(0.0, 0.5).cd, oapiGetInducedDrag(0, 1.5, 0.7) + 0.015, 1e-12);
}

TEST(HorizontalAirfoil, SideLiftWithoutMoment) {
    struct Case {
        double beta, cl;
    } cases[] = {
        {0.0, 0.0},                             // no breakpoint at 0: halfway from -45 to 45
        {22.5 * kDeg, 0.15}, {45 * kDeg, 0.3},  // the interval that ends at 45
        {-135 * kDeg, 0.3},  {112.5 * kDeg, -0.15}, {-PI, 0.0}, {PI, 0.0},
    };
    for (const Case& c : cases) {
        Coeffs r = Horizontal(c.beta);
        EXPECT_NEAR(r.cl, c.cl, 1e-12) << c.beta / kDeg;
        EXPECT_EQ(r.cm, 0.0) << c.beta / kDeg;
    }
    const double M = 1.05;
    EXPECT_NEAR(
        Horizontal(22.5 * kDeg, M).cd,
        oapiGetInducedDrag(0.15, 1.5, 0.6) + 0.015 + oapiGetWaveDrag(M, 0.75, 1.0, 1.1, 0.04),
        1e-12);
}

// Beyond -pi and pi the first and last intervals go on as straight lines.
TEST(Airfoils, AnglesBeyondTheTableFollowTheFirstOrLastInterval) {
    struct Case {
        double angle, inside, edge;  // beyond, a point of the same interval, its end at the edge
        bool vertical;
    } cases[] = {
        {4.0, 172.5 * kDeg, PI, true},
        {-4.0, -172.5 * kDeg, -PI, true},
        {3.5, 157.5 * kDeg, PI, false},
        {-3.5, -157.5 * kDeg, -PI, false},
    };
    for (const Case& c : cases) {
        auto cl = [&](double a) { return c.vertical ? Vertical(a).cl : Horizontal(a).cl; };
        const double slope = (cl(c.edge) - cl(c.inside)) / (c.edge - c.inside);
        EXPECT_NEAR(cl(c.angle), cl(c.edge) + slope * (c.angle - c.edge), 1e-12) << c.angle;
        if (c.vertical) {
            const double cmSlope =
                (Vertical(c.edge).cm - Vertical(c.inside).cm) / (c.edge - c.inside);
            EXPECT_NEAR(Vertical(c.angle).cm, Vertical(c.edge).cm + cmSlope * (c.angle - c.edge),
                        1e-12)
                << c.angle;
        }
    }
}

TEST(Airfoils, AnglesBeyondTheTableStayInsideIt) {
    // Not expected from the host, but the search must not leave the table.
    for (double a : {-10.0, -4.0, 4.0, 10.0}) {
        Coeffs v = Vertical(a), h = Horizontal(a);
        EXPECT_TRUE(std::isfinite(v.cl) && std::isfinite(v.cm) && std::isfinite(h.cl)) << a;
    }
}

}  // namespace

namespace {

// The table's own rule by a plain search: the smallest i with angle <= rad[i + 1].
template <int N>
double PlainInterpolation(const double (&deg)[N], const double* value, double angle) {
    double rad[N];
    for (int i = 0; i < N; ++i) rad[i] = deg[i] * kDeg;
    int i = 0;
    while (i < N - 2 && angle > rad[i + 1]) ++i;
    return value[i] + (value[i + 1] - value[i]) * (angle - rad[i]) / (rad[i + 1] - rad[i]);
}

// Angles where a search can go wrong: every breakpoint, a step either side of
// it, every half degree (a search started in the wrong interval extrapolates
// far from the table), and the ends of the circle and beyond.
template <int N>
std::vector<double> EdgeAngles(const double (&deg)[N]) {
    std::vector<double> angles = {-4.0, -PI - 1e-9, PI + 1e-9, 4.0};
    for (double d : deg) {
        const double a = d * kDeg;
        angles.insert(angles.end(), {a, std::nextafter(a, -10.0), std::nextafter(a, 10.0)});
    }
    for (int k = 0; k <= 720; ++k) angles.push_back(-PI + k * PI / 360.0);
    return angles;
}

TEST(Airfoils, EveryAngleFallsIntoTheIntervalOfThePlainSearch) {
    for (double a : EdgeAngles(airfoil::kVerticalDeg)) {
        const Coeffs c = Vertical(a);
        EXPECT_NEAR(c.cl, PlainInterpolation(airfoil::kVerticalDeg, airfoil::kVerticalCl, a), 1e-12)
            << a;
        EXPECT_NEAR(c.cm, PlainInterpolation(airfoil::kVerticalDeg, airfoil::kVerticalCm, a), 1e-12)
            << a;
    }
    for (double b : EdgeAngles(airfoil::kHorizontalDeg)) {
        EXPECT_NEAR(Horizontal(b).cl,
                    PlainInterpolation(airfoil::kHorizontalDeg, airfoil::kHorizontalCl, b), 1e-12)
            << b;
    }
}

}  // namespace

namespace {

// The functions' steps written out plainly, with a search from the first
// interval and every host call made: the reference for bit-exact answers.
Coeffs PlainVertical(double aoa, double M) {
    using namespace airfoil;
    double rad[kVerticalPoints];
    for (int i = 0; i < kVerticalPoints; ++i) rad[i] = kVerticalDeg[i] * kDeg;
    int i = 0;
    while (i < kVerticalPoints - 2 && aoa > rad[i + 1]) ++i;
    const double t = (aoa - rad[i]) / (rad[i + 1] - rad[i]);
    Coeffs c{};
    c.cl = kVerticalCl[i] + t * (kVerticalCl[i + 1] - kVerticalCl[i]);
    c.cm = kVerticalCm[i] + t * (kVerticalCm[i + 1] - kVerticalCm[i]);
    const double s = std::sin(aoa);
    c.cd = oapiGetInducedDrag(c.cl, 1.5, 0.7) + 0.4 * s * s + 0.015 +
           oapiGetWaveDrag(M, 0.75, 1.0, 1.1, 0.04);
    return c;
}

Coeffs PlainHorizontal(double beta, double M) {
    using namespace airfoil;
    double rad[kHorizontalPoints];
    for (int i = 0; i < kHorizontalPoints; ++i) rad[i] = kHorizontalDeg[i] * kDeg;
    int i = 0;
    while (i < kHorizontalPoints - 2 && beta > rad[i + 1]) ++i;
    Coeffs c{};
    c.cl = kHorizontalCl[i] +
           (kHorizontalCl[i + 1] - kHorizontalCl[i]) * (beta - rad[i]) / (rad[i + 1] - rad[i]);
    c.cm = 0.0;
    c.cd = oapiGetInducedDrag(c.cl, 1.5, 0.6) + 0.015 + oapiGetWaveDrag(M, 0.75, 1.0, 1.1, 0.04);
    return c;
}

bool SameBits(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Every angle where a search or a kept answer can go wrong, at Mach numbers on
// each piece of the wave drag and on its edges, in an order that switches the
// angle's interval, the lift and the Mach number from call to call, and with
// the two airfoils taking turns as a vessel's step calls them.
TEST(Airfoils, EveryCallGivesThePlainStepsBitForBit) {
    std::vector<double> angles = EdgeAngles(airfoil::kVerticalDeg);
    for (double b : EdgeAngles(airfoil::kHorizontalDeg)) angles.push_back(b);
    std::uint32_t seed = 12345;
    for (int k = 0; k < 4000; ++k) {
        seed = seed * 1664525u + 1013904223u;
        angles.push_back(-PI + 2 * PI * (seed >> 8) / double(1u << 24));
    }
    angles.insert(angles.end(), {0.0, -0.0, NAN, INFINITY, -INFINITY});
    const double machs[] = {0.0, 0.3, 0.75, 0.9, 1.0, 1.05, 1.1, 2.5, 0.3, 0.3};
    const int nMachs = sizeof machs / sizeof machs[0];
    int failures = 0;
    for (size_t k = 0; k < angles.size() && failures < 10; ++k) {
        const double a = angles[(k * 1237) % angles.size()];
        const double M = machs[(k / 3) % nMachs];
        const Coeffs v = Vertical(a, M), pv = PlainVertical(a, M);
        const Coeffs h = Horizontal(a, M), ph = PlainHorizontal(a, M);
        const bool same = SameBits(v.cl, pv.cl) && SameBits(v.cm, pv.cm) && SameBits(v.cd, pv.cd) &&
                          SameBits(h.cl, ph.cl) && SameBits(h.cm, ph.cm) && SameBits(h.cd, ph.cd);
        EXPECT_TRUE(same) << "angle " << a << " Mach " << M << ": vertical " << v.cl << " " << v.cm
                          << " " << v.cd << " against " << pv.cl << " " << pv.cm << " " << pv.cd
                          << ", horizontal " << h.cl << " " << h.cd << " against " << ph.cl << " "
                          << ph.cd;
        if (!same) ++failures;
    }
}

}  // namespace
