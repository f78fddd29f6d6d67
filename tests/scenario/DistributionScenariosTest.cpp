// Every scenario of the simulator's own distribution sample, laid with its
// configurations and meshes into a copy of the simulator directory, runs 60 s
// with no warning but one for each class whose module is absent, and its save
// loads again and saves the same bytes.
#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "support/RealSample.h"
#include "support/RunSimhost.h"

namespace {

class DistributionScenario : public ::testing::TestWithParam<const char*> {};

// The warnings of an event log, one a line.
std::vector<std::string> Warnings(const std::string& events) {
    std::vector<std::string> out;
    std::istringstream in(events);
    for (std::string line; std::getline(in, line);) {
        if (line.find("\"type\":\"warning\"") != std::string::npos) out.push_back(line);
    }
    return out;
}

TEST_P(DistributionScenario, Runs60SecondsAndSavesWhatItLoads) {
    SKIP_WITHOUT_REAL_SAMPLE();
    SimhostRun run;
    LayRealSample(run.Path("root"));
    const std::string scenario = std::string("root/Scenarios/") + GetParam() + ".scn";
    ASSERT_EQ(run.Run(scenario + " --root root --until 60 --no-sound --quiet --events first.jsonl "
                                 "--save first.scn"),
              0)
        << run.err;
    std::set<std::string> absentClasses;
    for (const std::string& w : Warnings(run.Read("first.jsonl"))) {
        const size_t at = w.find("class "), end = w.find(": module ");
        ASSERT_TRUE(at != std::string::npos && end != std::string::npos &&
                    w.find("is not here") != std::string::npos)
            << w;
        EXPECT_TRUE(absentClasses.insert(w.substr(at, end - at)).second) << "twice: " << w;
    }

    ASSERT_EQ(run.Run("first.scn --root root --until 0 --no-sound --quiet --events second.jsonl "
                      "--save second.scn"),
              0)
        << run.err;
    EXPECT_EQ(Warnings(run.Read("second.jsonl")).size(), absentClasses.size());
    const std::string first = run.Read("first.scn");
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(run.Read("second.scn"), first);
}

INSTANTIATE_TEST_SUITE_P(
    Sample, DistributionScenario,
    ::testing::Values("2024_Edition_Cruising_above_Florida",
                      "Antelope_Valley_scenery_DG_at_Edwards_AFB",
                      "Challenges_Challenge_4_-_Entry_and_landing",
                      "Navigation_Special_orbits_Molniya_orbit", "Quadcopter_Quadcopter_at_KSC",
                      "Satellites_and_Probes_Hubble_Space_Telescope_HST_Launch",
                      "Shuttle-A_Shuttle-A_Drop", "Space_Stations_ISS"),
    [](const ::testing::TestParamInfo<const char*>& info) {
        std::string name;
        for (const char* c = info.param; *c; ++c)
            name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        return name;
    });

}  // namespace
