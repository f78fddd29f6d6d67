// Peak memory of 1000 helicopters after one step, each run in a simhost of its
// own (its ru_maxrss), beside an empty world's simhost.
#include <benchmark/benchmark.h>

#include "BenchWorld.h"
#include "Figures.h"
#include "SimhostProcess.h"

namespace {

// Peak resident memory [MB] of "simhost run" of a scenario for one step; -1 on failure.
double PeakMemoryOf(const std::string& scenario) {
    const std::string root = bench::ScratchRoot::Get().Dir().string();
    return bench::PeakMemoryOfSimhost(
        {"run", scenario, "--root", root, "--maxframes", "1", "--quiet", "--no-sound"});
}

void PeakMemory(benchmark::State& state, const std::string& file, const std::string& ships) {
    bench::ScratchRoot& root = bench::ScratchRoot::Get();
    root.Write("Scenarios/" + file, bench::Scenario(ships, ""));
    double mb = 0;
    for (auto _ : state) mb = PeakMemoryOf((root.Dir() / "Scenarios" / file).string());
    if (mb < 0) state.SkipWithError("simhost failed");
    state.counters["peak_MB"] = mb;
}
void BM_PeakMemory1000Helis(benchmark::State& state) {
    std::string ships;
    for (int i = 0; i < 1000; ++i)
        ships += bench::HeliBlock("H" + std::to_string(i), bench::GridPlace(i), true);
    PeakMemory(state, "helis1000.scn", ships);
}
void BM_PeakMemoryEmpty(benchmark::State& state) {
    PeakMemory(state, "empty-memory.scn", "");
}
BENCHMARK(BM_PeakMemory1000Helis)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PeakMemoryEmpty)->Iterations(1)->Unit(benchmark::kMillisecond);

const int kSummary = bench::AddSummary("Memory", [] {
    bench::Figure("peak memory, 1000 helicopters after one step",
                  bench::Counter("BM_PeakMemory1000Helis", "peak_MB"), "MB", "empty world",
                  bench::Counter("BM_PeakMemoryEmpty", "peak_MB"), "under 100 MB");
});

}  // namespace
