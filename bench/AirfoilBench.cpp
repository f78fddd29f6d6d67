// The two airfoil coefficient functions against their floor: a bare linear
// interpolation over the same breakpoint table, with the same angles.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "AirfoilCoeffs.h"
#include "AirfoilTables.h"
#include "Figures.h"

namespace {

constexpr double kRadPerDeg = 0.017453292519943295;
constexpr double kMach = 0.2;
constexpr double kMachStep =
    1e-6;  // each call its own Mach number, as steps of a flight bring them
constexpr int kAngles = 1024;

// Angles spread over the whole circle, in a scrambled order, as a flight
// brings them: no branch predictor learns the interval.
const std::vector<double>& Angles() {
    static const std::vector<double> angles = [] {
        std::vector<double> a(kAngles);
        for (int i = 0; i < kAngles; ++i)
            a[i] = -PI + 2 * PI * ((i * 389) % kAngles + 0.5) / kAngles;
        return a;
    }();
    return angles;
}

// The floor: find the interval, interpolate the lift.
template <int N>
struct Table {
    double rad[N];
    const double* value;
    explicit Table(const double (&deg)[N], const double* v) : value(v) {
        for (int i = 0; i < N; ++i) rad[i] = deg[i] * kRadPerDeg;
    }
    double operator()(double angle) const {
        int i = 0;
        while (i < N - 2 && angle > rad[i + 1]) ++i;
        return value[i] + (value[i + 1] - value[i]) * (angle - rad[i]) / (rad[i + 1] - rad[i]);
    }
};

template <typename F>
void Sweep(benchmark::State& state, F&& f) {
    const auto& angles = Angles();
    size_t k = 0;
    for (auto _ : state) {
        f(angles[k], kMach + kMachStep * static_cast<double>(k));
        k = (k + 1) & (kAngles - 1);
    }
}

using CoeffsFn = void (*)(VESSEL*, double, double, double, void*, double*, double*, double*);

// Called through a pointer, as the host calls an airfoil's function. The
// pointer is hidden from the compiler, so that no function is inlined here.
void SweepCoeffs(benchmark::State& state, CoeffsFn coeffs) {
    benchmark::DoNotOptimize(coeffs);
    // A new Mach number every call: no answer of the host is reused from the call before.
    Sweep(state, [coeffs](double a, double mach) {
        double cl, cm, cd;
        coeffs(nullptr, a, mach, 1e6, nullptr, &cl, &cm, &cd);
        benchmark::DoNotOptimize(cl);
        benchmark::DoNotOptimize(cm);
        benchmark::DoNotOptimize(cd);
    });
}

const Table<airfoil::kVerticalPoints> kVerticalTable(airfoil::kVerticalDeg, airfoil::kVerticalCl);
const Table<airfoil::kHorizontalPoints> kHorizontalTable(airfoil::kHorizontalDeg,
                                                         airfoil::kHorizontalCl);

// The floor in an airfoil's own form: the bare interpolation of the lift and
// nothing else, called through a pointer as the functions are. It shows what
// the call alone costs beside the inlined floor.
template <const auto& table>
void FloorCoeffs(VESSEL*, double angle, double, double, void*, double* cl, double* cm, double* cd) {
    *cl = table(angle);
    *cm = 0.0;
    *cd = 0.0;
}

// The interpolation and the host calls of the drag formula, as the airfoils'
// drag asks for them (the same aspect ratio, efficiencies and wave drag
// profile), with nothing kept between calls: the least a function of the
// airfoils' form can cost. Beside it a reader sees how much of an
// airfoil's time is its host calls.
template <const auto& table, double efficiency>
void DragFloorCoeffs(VESSEL*, double angle, double M, double, void*, double* cl, double* cm,
                     double* cd) {
    const double lift = table(angle);
    *cl = lift;
    *cm = 0.0;
    *cd = oapiGetInducedDrag(lift, 1.5, efficiency) + oapiGetWaveDrag(M, 0.75, 1.0, 1.1, 0.04);
}

void BM_VerticalAirfoilCoeffs(benchmark::State& state) {
    SweepCoeffs(state, VerticalAirfoilCoeffs);
}
void BM_VerticalFloorCalled(benchmark::State& state) {
    SweepCoeffs(state, FloorCoeffs<kVerticalTable>);
}
void BM_VerticalDragFloor(benchmark::State& state) {
    SweepCoeffs(state, DragFloorCoeffs<kVerticalTable, 0.7>);
}
void BM_VerticalFloor(benchmark::State& state) {
    Sweep(state, [](double a, double) { benchmark::DoNotOptimize(kVerticalTable(a)); });
}
void BM_HorizontalAirfoilCoeffs(benchmark::State& state) {
    SweepCoeffs(state, HorizontalAirfoilCoeffs);
}
void BM_HorizontalFloorCalled(benchmark::State& state) {
    SweepCoeffs(state, FloorCoeffs<kHorizontalTable>);
}
void BM_HorizontalDragFloor(benchmark::State& state) {
    SweepCoeffs(state, DragFloorCoeffs<kHorizontalTable, 0.6>);
}
void BM_HorizontalFloor(benchmark::State& state) {
    Sweep(state, [](double a, double) { benchmark::DoNotOptimize(kHorizontalTable(a)); });
}

BENCHMARK(BM_VerticalAirfoilCoeffs);
BENCHMARK(BM_VerticalFloorCalled);
BENCHMARK(BM_VerticalDragFloor);
BENCHMARK(BM_VerticalFloor);
BENCHMARK(BM_HorizontalAirfoilCoeffs);
BENCHMARK(BM_HorizontalFloorCalled);
BENCHMARK(BM_HorizontalDragFloor);
BENCHMARK(BM_HorizontalFloor);

const int kSummary = bench::AddSummary("Airfoils (ns a call)", [] {
    bench::Figure("VerticalAirfoilCoeffs", bench::Ns("BM_VerticalAirfoilCoeffs"), "ns",
                  "interpolation", bench::Ns("BM_VerticalFloor"), "within 2x the floor");
    bench::Figure("VerticalAirfoilCoeffs", bench::Ns("BM_VerticalAirfoilCoeffs"), "ns",
                  "interpolation called as an airfoil", bench::Ns("BM_VerticalFloorCalled"), "");
    bench::Figure("VerticalAirfoilCoeffs", bench::Ns("BM_VerticalAirfoilCoeffs"), "ns",
                  "that and the drag's host calls", bench::Ns("BM_VerticalDragFloor"), "");
    bench::Figure("HorizontalAirfoilCoeffs", bench::Ns("BM_HorizontalAirfoilCoeffs"), "ns",
                  "interpolation", bench::Ns("BM_HorizontalFloor"), "within 2x the floor");
    bench::Figure("HorizontalAirfoilCoeffs", bench::Ns("BM_HorizontalAirfoilCoeffs"), "ns",
                  "interpolation called as an airfoil", bench::Ns("BM_HorizontalFloorCalled"), "");
    bench::Figure("HorizontalAirfoilCoeffs", bench::Ns("BM_HorizontalAirfoilCoeffs"), "ns",
                  "that and the drag's host calls", bench::Ns("BM_HorizontalDragFloor"), "");
});

}  // namespace
