// simhost run on a simulator folder that is not its own: the modules and the
// sound service it lacks come from simhost's own folder, and standard error
// says so, as it says which vessels and links the run leaves out, even with
// --quiet. The simulator's own files (VEXA_REAL_DIR) run as they are.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/RealSample.h"
#include "support/RunSimhost.h"

namespace {

namespace fs = std::filesystem;

TEST(SimulatorFolder, TheSimulatorsOwnScenariosRunWithTheirStandInsSaid) {
    SKIP_WITHOUT_REAL_SAMPLE();
    struct Case {
        const char* scenario;
        std::vector<const char*> said;
        std::vector<const char*> unsaid = {};
    };
    const Case cases[] = {
        {"Shuttle-A_Shuttle-A_Drop",
         {"simhost: warning: the sound service is not in the simulator directory's Modules: "
          "simhost's stand-in ",
          "simhost: warning: class ShuttleA: module ShuttleA is not here; its vessels are plain "
          "vessels from the class configuration",
          "simhost: warning: SH-PL01: ATTACHED 0:0,SH-15 is not made here; it is saved as it "
          "was read"}},
        {"Space_Stations_ISS",
         {"simhost: warning: Leonardo is not flown (hung from a parent that cannot hold it); it "
          "is saved as it was read",
          "simhost: warning: ISS: DOCKINFO 1:0,STS-101 is not made here"}},
        // The Moon is a body of the world: its vessel flies, and nothing is said of it.
        {"2024_Edition_Cruising_above_Florida",
         {"simhost: warning: class DeltaGlider: module DeltaGlider is not here"},
         {"Luna-OB1 is not flown"}},
    };
    for (const Case& c : cases) {
        SimhostRun run;
        const std::string root = fs::absolute(RealSampleDir()).string();
        EXPECT_EQ(run.Run(std::string("run ") + c.scenario + " --root '" + root + "' --quiet"), 0)
            << c.scenario << ": " << run.err;
        EXPECT_EQ(run.out, "") << c.scenario;
        for (const char* text : c.said)
            EXPECT_NE(run.err.find(text), std::string::npos) << c.scenario << ":\n" << run.err;
        for (const char* text : c.unsaid)
            EXPECT_EQ(run.err.find(text), std::string::npos) << c.scenario << ":\n" << run.err;
    }
}

// The build's simulator directory without its Modules folder: a simulator
// folder with this project's files but none of its libraries.
TEST(SimulatorFolder, ModulesTheFolderLacksComeFromSimhostsOwnAndItsOwnComeFirst) {
    SimhostRun run;
    const fs::path root = run.Path("sim");
    fs::create_directories(root);
    for (const char* part : {"Config", "Meshes", "Scenarios", "Sound"})
        fs::copy(fs::path(VEXA_SIMROOT) / part, root / part, fs::copy_options::recursive);
    ASSERT_EQ(run.Run("run FlightPad --script FlightPad --root sim --quiet"), 0) << run.err;
    EXPECT_NE(run.err.find("simhost: warning: module VEXA550 is not in the simulator directory's "
                           "Modules: simhost's own "),
              std::string::npos)
        << run.err;
    EXPECT_NE(run.err.find("the sound service is not in the simulator directory's Modules"),
              std::string::npos)
        << run.err;
    // The helicopter flew its script with its module: it landed again and saved.
    EXPECT_NE(run.Read("FlightPadLanded.scn").find("VEXA-1:VEXA550"), std::string::npos);

    // A sound service of the folder's own is the one loaded.
    fs::create_directories(root / "Modules");
    fs::copy_file(fs::path(VEXA_SIMROOT) / "Modules" / "Audrix.so", root / "Modules" / "Audrix.so");
    ASSERT_EQ(run.Run("run FlightPad --root sim --quiet --until 1"), 0) << run.err;
    EXPECT_EQ(run.err.find("sound service"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("module VEXA550 is not in"), std::string::npos) << run.err;
}

}  // namespace
