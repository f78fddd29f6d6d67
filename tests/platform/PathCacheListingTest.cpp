// A listed folder must never hide a change, on either system's cache: a file
// the module creates, one it removes, and a file another program adds are all
// seen on the next listing, also where the folder's time does not move.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>

#if defined(_WIN32)
#include <windows.h>
#endif

#include "platform/DirectoryListing.h"
#include "platform/SimPath.h"
#include "support/TempSimRoot.h"

namespace {

namespace fs = std::filesystem;

std::set<std::string> List(const char* pattern) {
    platform::DirectoryListing listing;
    std::set<std::string> names;
    if (listing.Open(pattern)) {
        while (const char* n = listing.Next()) names.insert(n);
    }
    return names;
}

// A folder's modification time, read and set back. The C++ library cannot set
// a folder's time on Windows; the system's own calls can.
#if defined(_WIN32)
using FolderTime = FILETIME;

HANDLE OpenFolder(const fs::path& dir) {
    return ::CreateFileW(dir.wstring().c_str(), FILE_WRITE_ATTRIBUTES | FILE_READ_ATTRIBUTES,
                         FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                         OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
}

FolderTime TimeOf(const fs::path& dir) {
    FILETIME t{};
    HANDLE h = OpenFolder(dir);
    ::GetFileTime(h, nullptr, nullptr, &t);
    ::CloseHandle(h);
    return t;
}

void SetTime(const fs::path& dir, const FolderTime& t) {
    HANDLE h = OpenFolder(dir);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    EXPECT_TRUE(::SetFileTime(h, nullptr, nullptr, &t));
    ::CloseHandle(h);
}

// Makes a folder look untouched for a minute, as the simulator's folders are.
void Age(const fs::path& dir) {
    FILETIME now;
    ::GetSystemTimeAsFileTime(&now);
    ULARGE_INTEGER t{};
    t.LowPart = now.dwLowDateTime;
    t.HighPart = now.dwHighDateTime;
    t.QuadPart -= 60ull * 10000000ull;  // FILETIME counts 100 ns
    FILETIME minuteAgo{t.LowPart, t.HighPart};
    SetTime(dir, minuteAgo);
}
#else
using FolderTime = fs::file_time_type;

FolderTime TimeOf(const fs::path& dir) {
    return fs::last_write_time(dir);
}

void SetTime(const fs::path& dir, const FolderTime& t) {
    fs::last_write_time(dir, t);
}

// Makes a folder look untouched for a minute, as the simulator's folders are.
void Age(const fs::path& dir) {
    fs::last_write_time(dir, fs::file_time_type::clock::now() - std::chrono::minutes(1));
}
#endif

TEST(PathCache, ListingsSeeFilesAddedByTheModuleAndByOthers) {
    TempSimRoot root;
    root.Write("Config/Cargos/Barrel.cfg", "");
    const fs::path folder = root.Dir() / "Config/Cargos";
    const char* pattern = "config\\cargos\\*.cfg";

    // Recently changed: listed afresh each time, even within one clock tick.
    EXPECT_EQ(List(pattern), (std::set<std::string>{"Barrel.cfg"}));
    root.Write("Config/Cargos/Crate.cfg", "");
    EXPECT_EQ(List(pattern), (std::set<std::string>{"Barrel.cfg", "Crate.cfg"}));

    // Long untouched, then a file of another program.
    Age(folder);
    EXPECT_EQ(List(pattern).size(), 2u);
    root.Write("Config/Cargos/Tank.cfg", "");
    EXPECT_EQ(List(pattern).size(), 3u);

    // Long untouched, then a file the module creates and one it removes,
    // with the folder's time put back as a coarse clock could leave it.
    Age(folder);
    const FolderTime before = TimeOf(folder);
    EXPECT_EQ(List(pattern).size(), 3u);
    std::FILE* f = platform::OpenSimFile("config\\cargos\\Box.cfg", "w");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
    SetTime(folder, before);
    EXPECT_EQ(List(pattern).count("Box.cfg"), 1u);
    EXPECT_EQ(List(pattern).size(), 4u);
    ASSERT_TRUE(platform::RemoveSimFile("config\\cargos\\barrel.cfg"));
    SetTime(folder, before);
    EXPECT_EQ(List(pattern).count("Barrel.cfg"), 0u);
}

}  // namespace
