// The scans over all vessels: the open airlock's scan for entrants and the
// cargo slot's search for the nearest free cargo, with 10, 100 and 1000
// vessels, beside the floor of any scan (every vessel's handle, interface and
// class name), and how each grows with the number of vessels.
#include <benchmark/benchmark.h>

#include "AirlockRecord.h"
#include "BenchWorld.h"
#include "CargoManager.h"
#include "Figures.h"

namespace {

// A helicopter of this process with its airlock open, among n - 1 others of
// the mixed world: nobody stands in its airlock box, no cargo is in reach.
struct ScanWorld {
    host::World world;
    std::unique_ptr<bench::OwnHeli> heli;
    explicit ScanWorld(int n) {
        bench::Mix m = bench::MixOf(n - 1);
        bench::LoadText(world, bench::Scenario(bench::MixedShips(m, false), ""), "scan.scn");
        heli = std::make_unique<bench::OwnHeli>(world, "Scanner",
                                                bench::Beside(bench::GridPlace(0), 0, -60));
        (*heli)->crew.SetAirlockOpen(1);
    }
};

void BM_AirlockScan(benchmark::State& state) {
    ScanWorld w(static_cast<int>(state.range(0)));
    AirlockRecord& record = airlockRecords[w.heli->operator*().crew.recordIndex];
    for (auto _ : state) {
        record.scanTimer = 1.0;  // due now
        benchmark::DoNotOptimize(record.ScanForEntrant());
    }
}
void BM_FindNearestCargo(benchmark::State& state) {
    ScanWorld w(static_cast<int>(state.range(0)));
    const CargoManager& cargo = (**w.heli).cargo;
    for (auto _ : state) {
        CargoCandidate c;
        benchmark::DoNotOptimize(cargo.FindNearestCargo(c));
    }
}
void BM_ScanFloor(benchmark::State& state) {
    ScanWorld w(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const DWORD count = oapiGetVesselCount();
        for (DWORD i = 0; i < count; ++i) {
            VESSEL* v = oapiGetVesselInterface(oapiGetVesselByIndex(static_cast<int>(i)));
            benchmark::DoNotOptimize(v ? v->GetClassName() : nullptr);
        }
    }
}

BENCHMARK(BM_AirlockScan)->Arg(10)->Arg(100)->Arg(1000);
BENCHMARK(BM_FindNearestCargo)->Arg(10)->Arg(100)->Arg(1000);
BENCHMARK(BM_ScanFloor)->Arg(10)->Arg(100)->Arg(1000);

void Scan(const std::string& what, const std::string& name) {
    for (int n : {10, 100, 1000}) {
        const std::string arg = "/" + std::to_string(n);
        bench::Figure(what + arg, bench::Ns(name + arg), "ns", "floor",
                      bench::Ns("BM_ScanFloor" + arg), "");
    }
    const double k =
        bench::GrowthExponent(bench::Ns(name + "/10"), 10, bench::Ns(name + "/1000"), 1000);
    bench::Figure(what + ", growth exponent 10..1000", k, "", "floor",
                  bench::GrowthExponent(bench::Ns("BM_ScanFloor/10"), 10,
                                        bench::Ns("BM_ScanFloor/1000"), 1000),
                  "");
}

const int kSummary = bench::AddSummary("Scans (ns a scan)", [] {
    Scan("open-airlock scan", "BM_AirlockScan");
    Scan("FindNearestCargo", "BM_FindNearestCargo");
});

}  // namespace
