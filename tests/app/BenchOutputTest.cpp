// The benchmark program writes plain text where its output is not a terminal
// (a file, a pipe), and colours only on a terminal.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/RunSimhost.h"

namespace {

const std::string kBench = VEXA_BIN_DIR "/vexa_bench";
const std::string kOne = " --benchmark_filter='BM_VerticalFloor$' --benchmark_min_time=0.01";

TEST(BenchOutput, AFileGetsNoColourCodesAndATerminalGetsThem) {
    if (!std::filesystem::exists(kBench)) GTEST_SKIP() << "built without the benchmarks";
    SimhostRun dir;
    ASSERT_EQ(std::system(("'" + kBench + "'" + kOne + " > '" + dir.Path("out.txt") + "'").c_str()),
              0);
    const std::string plain = dir.Read("out.txt");
    EXPECT_NE(plain.find("BM_VerticalFloor"), std::string::npos) << plain;
    EXPECT_EQ(plain.find('\033'), std::string::npos) << plain;

    if (std::system("command -v script >/dev/null") != 0) GTEST_SKIP() << "no script (bsdutils)";
    const std::string onTerminal = "script -q -e -c \"'" + kBench + "'" + kOne + "\" '" +
                                   dir.Path("terminal.txt") + "' >/dev/null </dev/null";
    ASSERT_EQ(std::system(onTerminal.c_str()), 0);
    EXPECT_NE(dir.Read("terminal.txt").find('\033'), std::string::npos);
}

}  // namespace
