// Every class configuration of the simulator's distribution sample reads.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/ClassConfig.h"
#include "support/RealSample.h"

namespace {

// Each .cfg file directly in Config/Vessels goes through ClassConfig::Parse on an object of its
// own. EXPECT rather than ASSERT lets the loop go on after a failure, so one run names every file
// that does not read.
TEST(DistributionConfigs, EveryClassConfigurationReads) {
    SKIP_WITHOUT_REAL_SAMPLE();
    namespace fs = std::filesystem;
    size_t files = 0;
    for (const auto& entry : fs::directory_iterator(RealSampleDir() / "Config" / "Vessels")) {
        if (entry.path().extension() != ".cfg") continue;
        ++files;
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        host::ClassConfig c;
        std::string error;
        EXPECT_TRUE(c.Parse(text.str(), entry.path().filename().string(), error)) << error;
    }
    // A folder without .cfg files would otherwise pass with nothing parsed.
    EXPECT_GE(files, 1u);
}

}  // namespace
