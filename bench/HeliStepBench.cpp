// One helicopter with its engine running, its rotor spun up: the whole step of
// the world (host and module, visuals and HUD on as simhost keeps them) beside
// a plain vessel's step, and the helicopter's clbkPostStep alone beside an
// empty callback.
#include <benchmark/benchmark.h>

#include "BenchWorld.h"
#include "Figures.h"

namespace {

constexpr double kStep_s = 1.0 / 60.0;
constexpr int kSpinUpSteps = 900;  // 200 steps of start delay, 6 s of spin-up, and more

struct OneVessel {
    host::World world;
    host::Vessel* vessel = nullptr;
    explicit OneVessel(const std::string& block) {
        bench::LoadText(world, bench::Scenario(block, ""), "one.scn");
        vessel = world.VesselAt(0);
        for (int i = 0; i < kSpinUpSteps; ++i) world.Step();
    }
};

std::string PlainBox() {
    return "Box:PlainBox\n" + bench::Landed(bench::GridPlace(0), 0) + "END\n";
}

void ReportRealTime(benchmark::State& state) {
    state.counters["x_real_time"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * kStep_s, benchmark::Counter::kIsRate);
}

void BM_HeliStep(benchmark::State& state) {
    OneVessel w(bench::HeliBlock("H0", bench::GridPlace(0), true));
    for (auto _ : state) w.world.Step();
    ReportRealTime(state);
}
void BM_PlainVesselStep(benchmark::State& state) {
    OneVessel w(PlainBox());
    for (auto _ : state) w.world.Step();
    ReportRealTime(state);
}

void PostSteps(benchmark::State& state, OneVessel& w) {
    VESSEL2* cb = w.vessel->Interface2();
    double simt = w.world.SimTime();
    for (auto _ : state) {
        cb->clbkPostStep(simt, kStep_s, w.world.Mjd());
        simt += kStep_s;
    }
}
void BM_HeliPostStep(benchmark::State& state) {
    OneVessel w(bench::HeliBlock("H0", bench::GridPlace(0), true));
    PostSteps(state, w);
}
void BM_EmptyPostStep(benchmark::State& state) {
    OneVessel w(PlainBox());
    PostSteps(state, w);
}

BENCHMARK(BM_HeliStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainVesselStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HeliPostStep);
BENCHMARK(BM_EmptyPostStep);

const int kSummary = bench::AddSummary("One helicopter, engine running, 60 Hz steps", [] {
    const double heli = bench::Ns("BM_HeliStep"), plain = bench::Ns("BM_PlainVesselStep");
    bench::Figure("whole step", heli / 1e3, "us", "plain vessel", plain / 1e3, "");
    bench::Figure("real time factor", kStep_s * 1e9 / heli, "x", "plain vessel",
                  kStep_s * 1e9 / plain, "at least 20000x, aim 100000x");
    bench::Figure("clbkPostStep", bench::Ns("BM_HeliPostStep"), "ns", "empty callback",
                  bench::Ns("BM_EmptyPostStep"), "under 1000 ns");
});

}  // namespace
