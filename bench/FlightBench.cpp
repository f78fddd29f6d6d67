// Steps of the world per second of wall time with 1, 100 and 1000 plain vessels
// in free flight, and how the cost of a step grows with their number.
#include <benchmark/benchmark.h>

#include <string>

#include "BenchWorld.h"
#include "VesselAPI.h"
#include "core/World.h"

namespace {

constexpr double kOrbitRadius_m = 6371010.0 + 400e3;
constexpr double kOrbitSpeed_mps = 7668.6;  // circular at 400 km

void FillWorld(host::World& world, int count) {
    bench::ScratchRoot::Get();
    for (int i = 0; i < count; ++i) {
        host::VesselCreation how;
        how.name = "Box" + std::to_string(i);
        how.className = "PlainBox";
        std::string error;
        host::Vessel* v = world.CreateVessel(how, error);
        if (!v) throw std::runtime_error(error);
        // A string of vessels 50 m apart along one orbit, each turning a little.
        VESSELSTATUS s{};
        s.status = 0;
        s.rpos = _V(kOrbitRadius_m, 0, 50.0 * i);
        s.rvel = _V(0, 0, kOrbitSpeed_mps);
        s.vrot = _V(0.01, 0.002 * (i % 7), 0);
        v->Interface()->DefSetState(&s);
    }
}

void BM_WorldStep(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    host::World world;
    FillWorld(world, count);
    for (auto _ : state) world.Step();
    state.SetItemsProcessed(state.iterations());  // items/s: steps per second
    state.counters["vessel_steps_per_s"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * count, benchmark::Counter::kIsRate);
    state.SetComplexityN(count);
}

BENCHMARK(BM_WorldStep)->Arg(1)->Arg(100)->Arg(1000)->Complexity()->Unit(benchmark::kMicrosecond);

}  // namespace
