// simhost started by the test as a child process of its own, for what a shell
// line cannot do: stop it where it stops itself, signal or kill it, give it a
// limit on the size of the files it writes, and read its peak memory.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <utility>
#include <vector>

class SimhostChild {
  public:
    struct Setup {
        std::vector<std::string> args;  // after "simhost"
        std::string dir;                // where it starts
        std::vector<std::pair<std::string, std::string>> env;
        rlim_t fileSizeLimit = RLIM_INFINITY;  // [bytes] RLIMIT_FSIZE
    };

    ~SimhostChild() {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
    }

    // Starts it; its standard error goes to a pipe (never a file the limit applies to).
    bool Start(const Setup& s) {
        int fds[2];
        if (::pipe(fds) != 0) return false;
        pid_ = ::fork();
        if (pid_ < 0) return false;
        if (pid_ == 0) {
            ::dup2(fds[1], STDERR_FILENO);
            const int null = ::open("/dev/null", O_WRONLY);
            ::dup2(null, STDOUT_FILENO);
            ::close(fds[0]);
            if (::chdir(s.dir.c_str()) != 0) ::_exit(126);
            for (const auto& [name, value] : s.env) ::setenv(name.c_str(), value.c_str(), 1);
            // A write past the limit then fails (EFBIG), as on a full disk, instead of killing.
            ::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit = {s.fileSizeLimit, s.fileSizeLimit};
            ::setrlimit(RLIMIT_FSIZE, &limit);
            std::vector<char*> argv;
            std::string program = VEXA_BIN_DIR "/simhost";
            argv.push_back(program.data());
            std::vector<std::string> args = s.args;
            for (std::string& a : args) argv.push_back(a.data());
            argv.push_back(nullptr);
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
        ::close(fds[1]);
        err_ = fds[0];
        return true;
    }

    // Waits until it stops itself (true) or ends (false).
    bool WaitForStop() {
        int status = 0;
        if (::waitpid(pid_, &status, WUNTRACED) != pid_) return false;
        if (WIFSTOPPED(status)) return true;
        Ended(status);
        return false;
    }
    void Continue() { ::kill(pid_, SIGCONT); }
    void Signal(int signal) { ::kill(pid_, signal); }

    // Waits for its end: the exit status, or 128 + the signal that ended it.
    int Wait() {
        if (pid_ > 0) {
            int status = 0;
            rusage usage = {};
            while (::wait4(pid_, &status, 0, &usage) == pid_ && WIFSTOPPED(status)) {
            }
            peakKb_ = usage.ru_maxrss;
            Ended(status);
        }
        return status_;
    }
    // Its standard error, once it has ended.
    const std::string& Err() const { return errText_; }
    // Its peak resident memory [KiB], once it has ended.
    long PeakKb() const { return peakKb_; }

  private:
    void Ended(int status) {
        pid_ = -1;
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        char buf[4096];
        for (ssize_t n; (n = ::read(err_, buf, sizeof buf)) > 0;) errText_.append(buf, n);
        ::close(err_);
    }

    pid_t pid_ = -1;
    int err_ = -1;
    int status_ = -1;
    long peakKb_ = 0;
    std::string errText_;
};

// Waits until test() holds, looking every 10 ms; false after a minute. For
// files a run writes as it goes: the wait ends when they are there, however
// fast the machine.
template <typename Test>
bool WaitUntil(Test test) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (std::chrono::steady_clock::now() < end) {
        if (test()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}
