// Files at their limits: a ten-hour run's audio track, written as it is
// played, in a simhost of its own (its peak memory, ru_maxrss, beside the same
// run without the track); and a scenario of many blocks that the simulator
// closes with a plain END, read at two sizes (the growth exponent k of t ~ n^k).
#include <benchmark/benchmark.h>

#include <cstring>
#include <fstream>

#include "BenchWorld.h"
#include "Figures.h"
#include "SimhostProcess.h"
#include "scenario/ScenarioFile.h"

namespace {

namespace fs = std::filesystem;

constexpr double kTenHours_s = 36000.0;

// Peak resident memory [MB] of a simhost run of the FlightPad mission for
// until seconds, with its track when given; -1 on failure.
double PeakMemoryOfRun(double until, const std::string& track) {
    std::vector<std::string> args = {"run",     "FlightPad",           "--script", "FlightPad",
                                     "--until", std::to_string(until), "--quiet"};
    if (!track.empty()) args.insert(args.end(), {"--audio", track});
    return bench::PeakMemoryOfSimhost(args);
}

// The track is whole: its header's sizes are its file's, and it lasts the run.
bool TrackIsWhole(const fs::path& path, double seconds) {
    std::ifstream in(path, std::ios::binary);
    char header[44] = {};
    if (!in.read(header, sizeof header)) return false;
    uint32_t riff = 0, data = 0;
    std::memcpy(&riff, header + 4, 4);
    std::memcpy(&data, header + 40, 4);
    const uintmax_t size = fs::file_size(path);
    return std::memcmp(header, "RIFF", 4) == 0 && riff == size - 8 && data == size - 44 &&
           data == static_cast<uint64_t>(seconds * 22050) * 2;
}

void BM_TenHourRunWithAudio(benchmark::State& state) {
    bench::ScratchRoot& root = bench::ScratchRoot::Get();
    const fs::path track = root.Dir() / "ten-hours.wav";
    double mb = 0;
    bool whole = false;
    for (auto _ : state) {
        mb = PeakMemoryOfRun(kTenHours_s, track.string());
        whole = mb > 0 && TrackIsWhole(track, kTenHours_s);
    }
    state.counters["track_GB"] = static_cast<double>(fs::file_size(track)) / 1e9;
    fs::remove(track);  // 1.6 GB
    if (mb < 0) state.SkipWithError("simhost failed");
    if (!whole) state.SkipWithError("the track is not whole");
    state.counters["peak_MB"] = mb;
}
void BM_TenHourRunWithoutAudio(benchmark::State& state) {
    double mb = 0;
    for (auto _ : state) mb = PeakMemoryOfRun(kTenHours_s, "");
    if (mb < 0) state.SkipWithError("simhost failed");
    state.counters["peak_MB"] = mb;
}
// One run each: the track alone takes some 30 s and 1.6 GB of disk.
BENCHMARK(BM_TenHourRunWithAudio)->Iterations(1)->Repetitions(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_TenHourRunWithoutAudio)->Iterations(1)->Repetitions(1)->Unit(benchmark::kSecond);

// A scenario of n of the simulator's external MFD blocks, each closed by a plain END.
std::string BlocksClosedByEnd(int n) {
    std::string text = "BEGIN_SHIPS\nEND_SHIPS\n";
    for (int i = 0; i < n; ++i) text += "BEGIN_ExtMFD\n  TYPE Orbit\nEND\n";
    return text;
}

void BM_BlocksClosedByEnd(benchmark::State& state) {
    const std::string text = BlocksClosedByEnd(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        host::Scenario scenario;
        std::string error;
        if (!host::ParseScenario(text, "blocks.scn", scenario, error))
            state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(scenario.layout.size());
    }
}
BENCHMARK(BM_BlocksClosedByEnd)->Arg(3000)->Arg(30000)->Unit(benchmark::kMillisecond);

const int kSummary = bench::AddSummary("Files", [] {
    bench::Figure("peak memory, ten hours of FlightPad with --audio",
                  bench::Counter("BM_TenHourRunWithAudio", "peak_MB"), "MB", "without --audio",
                  bench::Counter("BM_TenHourRunWithoutAudio", "peak_MB"), "under 50 MB");
    const double t1 = bench::Ns("BM_BlocksClosedByEnd/3000");
    const double t2 = bench::Ns("BM_BlocksClosedByEnd/30000");
    bench::Figure("30000 blocks closed by END, read", t2 / 1e6, "ms", "3000 blocks", t1 / 1e6,
                  "linear: growth exponent " +
                      std::to_string(bench::GrowthExponent(t1, 3000, t2, 30000)) +
                      ", about 1 (was 2: 13 s at 30000)");
});

}  // namespace
