// The helicopter's waves in the simulator directory are exactly what the
// generator makes, so they can always be made again from it.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>

TEST(WaveFiles, AreTheGeneratorsOutput) {
    const std::string command = std::string("python3 '") + VEXA_SOURCE_DIR +
                                "/tools/wavegen/wavegen.py' --check --out '" + VEXA_SOURCE_DIR +
                                "/simroot/Sound/_CustomVesselsSounds/VEXA550' > /dev/null";
    int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "run tools/wavegen/wavegen.py to remake the waves";
}
