// A temporary simulator directory that the test process works in while it lives,
// and helpers to bring in parts of the build's installed simulator directory.
#pragma once

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

class TempSimRoot {
  public:
    TempSimRoot() {
        // A new folder of a random name, made by this process alone.
        std::random_device seed;
        std::mt19937_64 random(seed());
        std::filesystem::path base = std::filesystem::temp_directory_path();
        do {
            dir_ = base / ("vexa-simroot-" + std::to_string(random()));
        } while (!std::filesystem::create_directory(dir_));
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
    // Brings a folder of the build's simulator directory ("Meshes", "Modules")
    // here, as files of its own: what a module or the host reads must lie inside
    // the simulator directory once links are followed. Modules, which no run
    // writes, gets hard links (LinkFiles); the rest copies.
    void BringInstalled(const std::string& folder) const {
        const std::filesystem::path from = std::filesystem::path(VEXA_SIMROOT) / folder;
        if (folder == "Modules")
            LinkFiles(from, dir_ / folder);
        else
            CopyOver(from, dir_ / folder);
    }
    // Copies file or folder from to to, replacing files that are there already
    // (MinGW's copy with overwrite_existing refuses to).
    static void CopyOver(const std::filesystem::path& from, const std::filesystem::path& to) {
        namespace fs = std::filesystem;
        if (!fs::is_directory(from)) {
            fs::remove(to);
            fs::copy_file(from, to);
            return;
        }
        fs::create_directories(to);
        for (const auto& entry : fs::directory_iterator(from)) {
            if (IsPartOfAWrite(entry.path())) continue;
            CopyOver(entry.path(), to / entry.path().filename());
        }
    }
    // A file some run is writing in the build's simulator directory at this
    // moment (a hidden part that is renamed or removed any time): never copied.
    static bool IsPartOfAWrite(const std::filesystem::path& p) {
        const std::string name = p.filename().string();
        return !name.empty() && name[0] == '.';
    }
    // Makes the files of folder from appear in a folder to of its own: hard
    // links, which are files of to as much as of from (a copy where the two
    // lie on different file systems). Only for files nothing writes to.
    static void LinkFiles(const std::filesystem::path& from, const std::filesystem::path& to) {
        namespace fs = std::filesystem;
        fs::create_directories(to);
        for (const auto& entry : fs::directory_iterator(from)) {
            if (IsPartOfAWrite(entry.path())) continue;
            const fs::path target = to / entry.path().filename();
            if (entry.is_directory()) {
                LinkFiles(entry.path(), target);
                continue;
            }
            LinkFile(entry.path(), target);
        }
    }
    // One file as a hard link, or a copy across file systems.
    static void LinkFile(const std::filesystem::path& from, const std::filesystem::path& to) {
        std::error_code ec;
        std::filesystem::create_hard_link(from, to, ec);
        if (ec) std::filesystem::copy_file(from, to);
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
