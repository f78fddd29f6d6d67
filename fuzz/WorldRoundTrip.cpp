#include "WorldRoundTrip.h"

#include <filesystem>
#include <string>

#include "FuzzSupport.h"
#include "core/World.h"
#include "scenario/ScenarioFile.h"
#include "scenario/ScenarioIo.h"

namespace fuzz {
namespace {

namespace fs = std::filesystem;

// The first line where the two texts differ, for the report.
std::string FirstDifference(const std::string& a, const std::string& b) {
    size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
    const size_t from = a.rfind('\n', i == 0 ? 0 : i - 1);
    const size_t start = from == std::string::npos ? 0 : from + 1;
    auto lineAt = [&](const std::string& s) {
        return s.substr(start, s.find('\n', start) - start);
    };
    return "saved:    '" + lineAt(a) + "'\nreloaded: '" + lineAt(b) + "'";
}

// The world of a scenario text saved again; false when the text does not load.
bool LoadAndSave(std::string_view text, int steps, std::string& saved, std::string& error) {
    host::Scenario scenario;
    if (!host::ParseScenario(text, "Fuzz.scn", scenario, error)) return false;
    host::World world;
    if (!host::LoadScenario(world, scenario, error)) return false;
    for (int i = 0; i < steps; ++i) {
        world.Step();
        world.CollectGarbage();
    }
    saved = host::FormatWorldScenario(world);
    return true;
}

void EnterBuiltSimRoot() {
    EnterTempSimRoot();
    // Crew records and fuzzed class configurations are written in Config.
    for (const char* folder : {"Modules", "Meshes", "Sound", "Config"}) BringBuiltFolder(folder);
}

}  // namespace

void CheckRoundTrip(std::string_view scenarioText, int steps) {
    std::string first, second, third, error;
    if (!LoadAndSave(scenarioText, steps, first, error)) return;
    // The first save may round what the input or the steps gave to the file's
    // precision; from then on a save must read back as itself.
    FUZZ_CHECK(LoadAndSave(first, 0, second, error), "the saved scenario does not load: %s\n%s",
               error.c_str(), first.c_str());
    FUZZ_CHECK(LoadAndSave(second, 0, third, error), "the saved scenario does not load: %s\n%s",
               error.c_str(), second.c_str());
    FUZZ_CHECK(third == second, "the reloaded world differs:\n%s\nwhole save:\n%s",
               FirstDifference(second, third).c_str(), second.c_str());
}

}  // namespace fuzz

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::EnterBuiltSimRoot();
    return 0;
}
