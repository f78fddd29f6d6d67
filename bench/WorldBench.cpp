// Whole worlds: the demo mission headless, the mixed world of helicopters with
// open airlocks, walking crew members and cargo at three sizes, and loading
// plus saving 1000 vessels beside an empty world's start-up.
#include <benchmark/benchmark.h>

#include <cstring>

#include "BenchWorld.h"
#include "Figures.h"
#include "Runner.h"
#include "platform/Library.h"
#include "scenario/ScenarioIo.h"

namespace {

constexpr double kStep_s = 1.0 / 60.0;

void BM_Demo(benchmark::State& state) {
    double simulated_s = 0;
    for (auto _ : state) {
        simhost::RunOptions o;
        o.scenario = std::string(VEXA_SIMROOT) + "/Scenarios/Demo.scn";
        o.script = std::string(VEXA_SIMROOT) + "/Scenarios/Demo.script";
        o.root = bench::ScratchRoot::Get().Dir().string();
        o.quiet = true;
        simhost::Runner run(o);
        std::string error;
        if (!run.Prepare(error) || !run.Advance(error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        simulated_s = run.World().SimTime();
    }
    state.counters["x_real_time"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * simulated_s, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Demo)->Unit(benchmark::kMillisecond);

// The mixed world: the helicopters' airlocks are opened with their D key, and
// every crew member walks a small circle, a step each frame.
using WalkFn = int (*)(OBJHANDLE, double, double);
constexpr double kWalkStep_m = 0.02;   // 1.2 m/s at 60 Hz
constexpr double kWalkTurn_deg = 0.5;  // a circle of about 2.3 m

// One frame of the mixed world, a function of its own so that an instruction
// count can take the frames alone (callgrind --toggle-collect='*MixedFrame*').
[[gnu::noinline]] void MixedFrame(host::World& world, const std::vector<OBJHANDLE>& walkers,
                                  WalkFn walk) {
    for (OBJHANDLE h : walkers) walk(h, kWalkStep_m, kWalkTurn_deg);
    world.Step();
}

// openAirlocks false: the same world with every airlock shut, so that no scan
// runs; beside the open one it shows what the scans cost at each size.
void RunMixedWorld(benchmark::State& state, bool openAirlocks) {
    const int n = static_cast<int>(state.range(0));
    host::World world;
    bench::LoadText(world, bench::Scenario(bench::MixedShips(bench::MixOf(n), false), "H0"),
                    "mixed.scn");
    char kstate[256] = {};
    std::vector<OBJHANDLE> walkers;
    for (host::Vessel* v : world.Vessels()) {
        if (openAirlocks && v->ClassName() == "VEXA550")
            v->Interface2()->clbkConsumeBufferedKey(OAPI_KEY_D, true, kstate);
        if (v->ClassName() == "Kvor") walkers.push_back(v->Handle());
    }
    auto walk = reinterpret_cast<WalkFn>(
        platform::FindSymbol(platform::LoadLibraryFile("Modules\\Kvor.dll"), "KvorWalk"));
    if (!walk) {
        state.SkipWithError("the crew service cannot be reached");
        return;
    }
    // The first frame creates every visual: the figure is the steady state after it.
    world.Step();
    for (auto _ : state) MixedFrame(world, walkers, walk);
    if (world.VesselCount() != static_cast<size_t>(n)) state.SkipWithError("the world changed");
    state.counters["x_real_time"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * kStep_s, benchmark::Counter::kIsRate);
    state.counters["us_per_vessel"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * n,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
void BM_MixedWorld(benchmark::State& state) {
    RunMixedWorld(state, true);
}
void BM_MixedWorldShut(benchmark::State& state) {
    RunMixedWorld(state, false);
}
BENCHMARK(BM_MixedWorld)->Arg(100)->Arg(220)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MixedWorldShut)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// Loading a scenario file into a new world and saving it again; the world's end
// is not counted.
void LoadAndSave(benchmark::State& state, const std::string& file, const std::string& ships) {
    bench::ScratchRoot& root = bench::ScratchRoot::Get();
    root.Write("Scenarios/" + file, bench::Scenario(ships, ""));
    const std::string path = (root.Dir() / "Scenarios" / file).string();
    const std::string saved = (root.Dir() / "Scenarios" / ("saved-" + file)).string();
    for (auto _ : state) {
        auto world = std::make_unique<host::World>();
        std::string error;
        if (!host::LoadScenarioFile(*world, path, error) ||
            !host::SaveScenarioFile(*world, saved, error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
}
void BM_LoadSave1000(benchmark::State& state) {
    LoadAndSave(state, "world1000.scn", bench::MixedShips({400, 400, 200}, true));
}
void BM_LoadSaveEmpty(benchmark::State& state) {
    LoadAndSave(state, "empty.scn", "");
}
BENCHMARK(BM_LoadSave1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadSaveEmpty)->Unit(benchmark::kMillisecond);

const int kSummary = bench::AddSummary("Worlds", [] {
    bench::Figure("demo, headless", bench::Counter("BM_Demo", "x_real_time"), "x", "", 0, "");
    const double per100 = bench::Counter("BM_MixedWorld/100", "us_per_vessel");
    bench::Figure("220-vessel world", bench::Counter("BM_MixedWorld/220", "x_real_time"), "x", "",
                  0, "at least 100x");
    bench::Figure("cost a vessel at 1000 vessels",
                  bench::Counter("BM_MixedWorld/1000", "us_per_vessel") * 1e6, "us", "at 100",
                  per100 * 1e6, "ratio within 1.5");
    bench::Figure("the same, every airlock shut",
                  bench::Counter("BM_MixedWorldShut/1000", "us_per_vessel") * 1e6, "us", "at 100",
                  bench::Counter("BM_MixedWorldShut/100", "us_per_vessel") * 1e6, "");
    bench::Figure("load and save 1000 vessels", bench::Ns("BM_LoadSave1000") / 1e6, "ms",
                  "empty world", bench::Ns("BM_LoadSaveEmpty") / 1e6,
                  "under 100 ms beyond the empty world");
});

}  // namespace
