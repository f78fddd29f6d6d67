// Inputs in a file's place that are no file: the run is refused at once with
// the path and what is there, never held on a FIFO nor run with an empty class.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/RunSimhost.h"
#include "support/TempSimRoot.h"

namespace {

namespace fs = std::filesystem;

TEST(InputFiles, AFifoOrAFolderAtTheHelicoptersClassFileIsRefusedAtOnce) {
    struct Case {
        const char* what;
        void (*make)(const fs::path& p);
        const char* error;
    } cases[] = {
        {"FIFO", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
         "a FIFO (named pipe), not a file"},
        {"folder", [](const fs::path& p) { fs::create_directory(p); }, "a folder, not a file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SimhostRun run;
        const fs::path root = run.Path("root");
        for (const auto& e : fs::directory_iterator(VEXA_SIMROOT)) {
            const fs::path to = root / e.path().filename();
            if (e.path().filename() == "Modules")
                TempSimRoot::LinkFiles(e.path(), to);
            else if (!TempSimRoot::IsPartOfAWrite(e.path()))
                TempSimRoot::CopyOver(e.path(), to);
        }
        const fs::path cfg = root / "Config/Vessels/VEXA550.cfg";
        fs::remove(cfg);
        c.make(cfg);
        // Nobody writes into the FIFO: a reader that opened it would wait for
        // ever, and `timeout` would end the run with 124 after a minute.
        const auto start = std::chrono::steady_clock::now();
        const std::string cmd = "cd '" + run.Path("") +
                                "' && timeout 60 '" VEXA_BIN_DIR
                                "/simhost' run FlightPad --root root --quiet 2> err.txt";
        const int status = std::system(cmd.c_str());
        const double elapsed_ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count();
        ::testing::Test::RecordProperty(std::string("elapsed_ms_") + c.what,
                                        std::to_string(elapsed_ms));
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2) << status;
        const std::string err = run.Read("err.txt");
        EXPECT_NE(err.find("Scenarios/FlightPad.scn:17: Config\\Vessels\\VEXA550.cfg: " +
                           std::string(c.error)),
                  std::string::npos)
            << err;
    }
}

}  // namespace
