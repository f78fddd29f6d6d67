// What one play of a wave costs in the sound service after many plays before
// it: a gear press plays and stops its waves, so a long flight makes many
// thousands. The cost must stay flat (complexity O(1)), not grow with the
// plays already made.
#include <benchmark/benchmark.h>
#include <dlfcn.h>

#include <stdexcept>
#include <string>

#include "BenchWorld.h"
#include "VesselAPI.h"
#include "core/World.h"

namespace {

using GetIdFn = int (*)(OBJHANDLE);
using LoadFn = int (*)(int, int, const char*, int);
using PlayFn = int (*)(int, int, int, int, int);

const char kWave[] = "Sound\\_CustomVesselsSounds\\VEXA550\\VEXA550GEAR.wav";

template <typename Fn>
Fn Entry(void* lib, const char* name) {
    auto fn = reinterpret_cast<Fn>(::dlsym(lib, name));
    if (!fn) throw std::runtime_error(std::string("the sound service lacks ") + name);
    return fn;
}

void BM_PlayAfterPlays(benchmark::State& state) {
    const std::string service = (bench::ScratchRoot::Get().Dir() / "Modules/Audrix.so").string();
    void* lib = ::dlopen(service.c_str(), RTLD_NOW);
    if (!lib) throw std::runtime_error(::dlerror());
    host::World world;
    host::VesselCreation how;
    how.name = "Bench" + std::to_string(state.range(0));
    how.className = "PlainBox";
    std::string error;
    host::Vessel* v = world.CreateVessel(how, error);
    if (!v) throw std::runtime_error(error);
    const int id = Entry<GetIdFn>(lib, "GetVesselSoundID3")(v->Handle());
    if (Entry<LoadFn>(lib, "LoadVesselWaveAudrix3")(id, 1, kWave, 1) != 1)
        throw std::runtime_error("no gear wave");
    auto play = Entry<PlayFn>(lib, "PlayVesselWaveAudrix3");
    // The plays made before the measured ones, each over by the next step.
    for (int64_t i = 0; i < state.range(0); ++i) {
        play(id, 1, 0, 255, 0);
        world.Step();
    }
    for (auto _ : state) benchmark::DoNotOptimize(play(id, 1, 0, 255, 0));
    state.SetComplexityN(state.range(0));
}

BENCHMARK(BM_PlayAfterPlays)->Arg(100)->Arg(2000)->Arg(20000)->Complexity()->Iterations(2000);

}  // namespace
