// What the platform remembers of the file system must never hide a change: a
// file removed and made again under another letter case, a file the module
// creates, a file another program adds to a listed folder, and a change of
// simulator directory are all seen on the next call.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <set>
#include <string>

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

// Makes a folder look untouched for a minute, as the simulator's folders are.
void Age(const fs::path& dir) {
    fs::last_write_time(dir, fs::file_time_type::clock::now() - std::chrono::minutes(1));
}

TEST(PathCache, AFileMadeAgainUnderAnotherCaseIsFound) {
    TempSimRoot root;
    root.Write("Config/Vessels/Crate.cfg", "Mass = 1\n");
    std::string out;
    ASSERT_TRUE(platform::ResolveSimPath("config\\vessels\\crate.cfg", out));
    fs::remove(root.Dir() / "Config/Vessels/Crate.cfg");
    EXPECT_FALSE(platform::ResolveSimPath("config\\vessels\\crate.cfg", out));
    root.Write("Config/Vessels/CRATE.CFG", "Mass = 2\n");
    ASSERT_TRUE(platform::ResolveSimPath("config\\vessels\\crate.cfg", out));
    EXPECT_EQ(fs::path(out).filename(), "CRATE.CFG");
}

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
    const auto before = fs::last_write_time(folder);
    EXPECT_EQ(List(pattern).size(), 3u);
    std::FILE* f = platform::OpenSimFile("config\\cargos\\Box.cfg", "w");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
    fs::last_write_time(folder, before);
    EXPECT_EQ(List(pattern).count("Box.cfg"), 1u);
    EXPECT_EQ(List(pattern).size(), 4u);
    ASSERT_TRUE(platform::RemoveSimFile("config\\cargos\\barrel.cfg"));
    fs::last_write_time(folder, before);
    EXPECT_EQ(List(pattern).count("Barrel.cfg"), 0u);
}

TEST(PathCache, AnotherSimulatorDirectoryResolvesOnItsOwn) {
    std::string first, second;
    {
        TempSimRoot root;
        root.Write("Meshes/Kvor/ver.dtf", "2.0\n");
        ASSERT_TRUE(platform::ResolveSimPath("meshes\\kvor\\ver.dtf", first));
    }
    TempSimRoot other;
    other.Write("MESHES/KVOR/VER.DTF", "2.1\n");
    ASSERT_TRUE(platform::ResolveSimPath("meshes\\kvor\\ver.dtf", second));
    EXPECT_EQ(second, "MESHES/KVOR/VER.DTF");
}

}  // namespace
