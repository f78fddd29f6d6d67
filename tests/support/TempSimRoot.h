// A temporary simulator directory that the test process works in while it lives,
// and helpers to bring in parts of the build's installed simulator directory.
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
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    TempSimRoot(const TempSimRoot&) = delete;
    TempSimRoot& operator=(const TempSimRoot&) = delete;
    // Writes a file at a path relative to the root (forward slashes), making folders.
    void Write(const std::string& rel, const std::string& text) const {
        std::filesystem::path p = dir_ / rel;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << text;
    }
    const std::filesystem::path& Dir() const { return dir_; }
    // Makes a folder of the build's simulator directory ("Meshes", "Modules") appear here.
    void LinkInstalled(const std::string& folder) const {
        std::filesystem::create_directory_symlink(std::filesystem::path(VEXA_SIMROOT) / folder,
                                                  dir_ / folder);
    }
    // Copies one file of the build's simulator directory to the same place here.
    void CopyInstalled(const std::string& rel) const {
        std::filesystem::path to = dir_ / rel;
        std::filesystem::create_directories(to.parent_path());
        std::filesystem::copy_file(std::filesystem::path(VEXA_SIMROOT) / rel, to);
    }

  private:
    std::filesystem::path dir_;
    std::filesystem::path previous_;
};
