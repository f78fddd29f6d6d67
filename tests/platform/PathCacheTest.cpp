// What the platform remembers of the file system must never hide a change: a
// file removed and made again under another letter case and a change of
// simulator directory are seen on the next call (the listings are
// PathCacheListingTest's, on every system).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/SimPath.h"
#include "support/TempSimRoot.h"

namespace {

namespace fs = std::filesystem;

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
