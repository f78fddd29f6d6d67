// simhost run by a benchmark in a process of its own, for what only a whole
// process shows: its peak resident memory (ru_maxrss).
#pragma once

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <string>
#include <vector>

extern char** environ;

namespace bench {

// Peak resident memory [MB] of "simhost ARGS..." run to its end; -1 when it
// could not start or did not end with status 0.
inline double PeakMemoryOfSimhost(std::vector<std::string> args) {
    const std::string simhost = std::string(VEXA_BIN_DIR) + "/simhost";
    args.insert(args.begin(), simhost);
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, simhost.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return -1;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    return usage.ru_maxrss / 1024.0;  // kilobytes on Linux
}

}  // namespace bench
