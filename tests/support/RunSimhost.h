// Runs the simhost program as a user would, in a temporary folder, and gives
// back its exit status, its output and the files it wrote.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

class SimhostRun {
  public:
    SimhostRun() {
        char tmpl[] = "/tmp/vexa-run-XXXXXX";
        dir_ = ::mkdtemp(tmpl);
    }
    ~SimhostRun() { std::filesystem::remove_all(dir_); }

    void Write(const std::string& name, const std::string& text) const {
        std::ofstream(dir_ / name, std::ios::binary) << text;
    }
    std::string Read(const std::string& name) const {
        std::ifstream in(dir_ / name, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    std::string Path(const std::string& name) const { return (dir_ / name).string(); }

    // Runs "simhost ARGS" in the folder; returns the exit status.
    int Run(const std::string& args) {
        std::string cmd = "cd '" + dir_.string() + "' && '" VEXA_BIN_DIR "/simhost' " + args +
                          " > out.txt 2> err.txt";
        int status = std::system(cmd.c_str());
        out = Read("out.txt");
        err = Read("err.txt");
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::string out, err;

  private:
    std::filesystem::path dir_;
};
