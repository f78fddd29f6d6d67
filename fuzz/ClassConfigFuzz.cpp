// The host's class configuration reader: each input is Config\Vessels\Fuzz.cfg.
// A vessel of that class is made with the build's modules at hand, flown a few
// steps and saved; the save must load, and save again as itself.
#include <string>

#include "FuzzSupport.h"
#include "WorldRoundTrip.h"
#include "core/ClassConfig.h"
#include "core/World.h"
#include "scenario/ScenarioIo.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    host::ClassConfig config;
    std::string error;
    if (!config.Parse(fuzz::Text(data, size), "Config\\Vessels\\Fuzz.cfg", error)) {
        FUZZ_CHECK(error.find("Fuzz.cfg") != std::string::npos, "an error without its file: %s",
                   error.c_str());
        return 0;
    }
    fuzz::WriteFile("Config/Vessels/Fuzz.cfg", fuzz::Text(data, size));
    std::string saved;
    {
        host::World world;
        host::VesselCreation how;
        how.name = "Fuzz-1";
        how.className = "Fuzz";
        if (!world.CreateVessel(how, error)) return 0;
        for (int i = 0; i < fuzz::kStepsBeforeSave; ++i) {
            world.Step();
            world.CollectGarbage();
        }
        saved = host::FormatWorldScenario(world);
    }
    fuzz::CheckRoundTrip(saved, 0);
    return 0;
}
