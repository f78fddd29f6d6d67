// Runs a test body in a child process of its own, working in a new empty
// folder, so that process-wide state (the sound client's binding and log
// counter, the sound service's bank, loaded libraries) starts from nothing.
// Failures inside the child are printed by it and make it exit 1.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

inline void InFreshProcess(const std::function<void()>& body) {
    std::fflush(stdout);
    std::fflush(stderr);
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0) << "fork failed";
    if (pid == 0) {
        char tmpl[] = "/tmp/vexa-sound-XXXXXX";
        std::filesystem::path dir = ::mkdtemp(tmpl);
        std::filesystem::current_path(dir);
        body();
        bool failed = ::testing::Test::HasFailure();
        std::fflush(stdout);
        std::filesystem::current_path("/");
        std::filesystem::remove_all(dir);
        ::_exit(failed ? 1 : 0);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status)) << "the child process died of signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the child process's failures are printed above";
}

// The whole content of a file, or "<none>" when it does not exist.
inline std::string ReadFileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return "<none>";
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

inline void WriteFileText(const std::filesystem::path& path, const std::string& text) {
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}
