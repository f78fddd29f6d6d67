// A temporary simulator directory that the test process works in while it lives.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

class TempSimRoot {
public:
    TempSimRoot() {
        char tmpl[] = "/tmp/vexa-simroot-XXXXXX";
        dir_ = ::mkdtemp(tmpl);
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(dir_);
    }
    ~TempSimRoot() {
        std::filesystem::current_path(previous_);
        std::filesystem::remove_all(dir_);
    }
    // Writes a file at a path relative to the root (forward slashes), making folders.
    void Write(const std::string& rel, const std::string& text) const {
        std::filesystem::path p = dir_ / rel;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << text;
    }
    const std::filesystem::path& Dir() const { return dir_; }

private:
    std::filesystem::path dir_;
    std::filesystem::path previous_;
};
