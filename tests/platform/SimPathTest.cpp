/*
 * Drives the simulator's path rules from the outside: Windows-style paths in any letter case go
 * through resolving, opening, removing and listing, and DLL names go through library lookup. The
 * path tests first make a TempSimRoot, which moves the process into an empty folder, so the
 * relative paths that follow are looked up there and nowhere else. Its destructor moves back,
 * which matters to the last test: it makes no root and loads a module relative to the directory
 * the process was started in.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "OrbiterAPI.h"
#include "support/TempSimRoot.h"
#include "platform/DirectoryListing.h"
#include "platform/Library.h"
#include "platform/SimPath.h"

namespace {

// Takes over the stream and closes it, so the caller must not touch it again. It has no null
// check: assert the open first.
std::string ReadAll(std::FILE* f) {
    std::string s;
    char buf[256];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) s.append(buf, n);
    std::fclose(f);
    return s;
}

TEST(SimPath, ResolvesEachComponentWithoutRegardToCase) {
    TempSimRoot root;
    root.Write("Meshes/Kvor/ver.dtf", "2.0\n");
    struct Case {
        const char* path;
        bool found;
    } cases[] = {
        {"meshes\\Kvor\\ver.dtf", true}, {"MESHES\\KVOR\\VER.DTF", true},
        {"Meshes/kvor/Ver.dtf", true},   {"meshes\\Kvor\\missing.dtf", false},
        {"nofolder\\ver.dtf", false},
    };
    for (const Case& c : cases) {
        std::string out;
        EXPECT_EQ(platform::ResolveSimPath(c.path, out), c.found) << c.path;
        if (c.found) {
            // The file itself: with its own letter case where the system keeps case.
            std::error_code ec;
            // Compares the identity of the files, not the spelling of the paths. With the error
            // code, a missing file gives false instead of an exception.
            EXPECT_TRUE(std::filesystem::equivalent(out, "Meshes/Kvor/ver.dtf", ec)) << out;
        }
    }
    std::FILE* f = platform::OpenSimFile("MESHES\\kvor\\VER.dtf", "r");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(ReadAll(f), "2.0\n");
}

TEST(SimPath, RefusesPathsThatLeaveTheSimulatorDirectory) {
    TempSimRoot root;
    root.Write("Config/a.cfg", "x");
    // Config/../Config/a.cfg would end at a file that exists inside the root, and is refused all
    // the same for its "..".
    for (const char* p : {"..\\secret", "Config\\..\\..\\etc\\passwd", "/etc/passwd",
                          "\\etc\\passwd", "C:\\Windows\\win.ini", "Config/../Config/a.cfg", ""}) {
        std::string out;
        EXPECT_FALSE(platform::ResolveSimPath(p, out, true)) << p;
        // Mode "w" makes the check count: with "r" a missing file would give null too.
        EXPECT_EQ(platform::OpenSimFile(p, "w"), nullptr) << p;
    }
}

TEST(SimPath, CreatesAFileThroughAMixedCasePathInAnExistingFolder) {
    TempSimRoot root;
    // Written only for its folder: Config must exist, because opening a file does not make
    // folders.
    root.Write("Config/keep.txt", "");
    std::FILE* f = platform::OpenSimFile("config\\Kvortmp.cfg", "wb");
    ASSERT_NE(f, nullptr);
    std::fputs("record", f);
    // The text may sit in the stream's buffer until this close; the read below depends on it.
    std::fclose(f);
    EXPECT_TRUE(std::filesystem::exists(root.Dir() / "Config" / "Kvortmp.cfg"));
    // The same file again, by another spelling, is the one just written.
    f = platform::OpenSimFile("CONFIG\\kvortmp.CFG", "rb");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(ReadAll(f), "record");
    // A folder that does not exist is not created.
    EXPECT_EQ(platform::OpenSimFile("nosuch\\file.cfg", "wb"), nullptr);
    EXPECT_TRUE(platform::RemoveSimFile("config\\KVORTMP.cfg"));
    EXPECT_FALSE(std::filesystem::exists(root.Dir() / "Config" / "Kvortmp.cfg"));
}

TEST(DirectoryListing, ListsMatchingNamesInOrder) {
    TempSimRoot root;
    root.Write("Config/KVORIdConfig/b-pilot-Capt.cfg", "");
    root.Write("Config/KVORIdConfig/A-nurse-Nur.CFG", "");
    root.Write("Config/KVORIdConfig/notes.txt", "");
    platform::DirectoryListing list;
    // The files were written b first and must come back A first; the pattern's .cfg takes .CFG
    // too.
    ASSERT_TRUE(list.Open("config\\kvoridconfig\\*.cfg"));
    std::vector<std::string> names;
    while (const char* n = list.Next()) names.push_back(n);
    EXPECT_EQ(names, (std::vector<std::string>{"A-nurse-Nur.CFG", "b-pilot-Capt.cfg"}));

    EXPECT_FALSE(list.Open("config\\KVORIdConfig\\*.xyz"));  // nothing matches
    // After a failed Open the same object gives nothing, not names left from the earlier listing.
    EXPECT_EQ(list.Next(), nullptr);
    EXPECT_FALSE(list.Open("config\\NoSuchFolder\\*.cfg"));
    EXPECT_FALSE(list.Open("..\\*.cfg"));
}

TEST(Library, LoadsByDllNameAndFindsWhatIsLoaded) {
    // The build's simroot holds the helicopter module once it is built; here a
    // library of the test's own making is not needed: libhost is loaded already.
    EXPECT_EQ(platform::FindLoadedLibrary("NoSuchLibrary.dll"), nullptr);
    platform::LibraryHandle host = platform::FindLoadedLibrary("LIBHOST.DLL");
    ASSERT_NE(host, nullptr);
    // The same address as the one linked into this test shows that the handle is the loaded
    // library, not a second copy.
    EXPECT_EQ(platform::FindSymbol(host, "TextOutA"), reinterpret_cast<void*>(&TextOutA));
    EXPECT_EQ(platform::FindSymbol(host, "NoSuchSymbol"), nullptr);
    TempSimRoot root;
    EXPECT_EQ(platform::LoadLibraryFile("Modules\\Missing.dll"), nullptr);
    EXPECT_EQ(platform::LoadLibraryFile("..\\Modules\\Missing.dll"), nullptr);
}

TEST(Library, ALibraryFoundLoadedHoldsAReferenceOfItsOwn) {
    // The sound client finds the service that the host loaded and later lets its
    // handle go: that must never unload the library the host still holds.
    platform::LibraryHandle loaded = platform::LoadLibraryFile("Modules\\Audrix.dll");
    ASSERT_NE(loaded, nullptr) << platform::LastLibraryError();
    void* entry = platform::FindSymbol(loaded, "GetVesselSoundID3");
    ASSERT_NE(entry, nullptr);
    platform::LibraryHandle found = platform::FindLoadedLibrary("audrix.DLL");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(platform::FindSymbol(found, "GetVesselSoundID3"), entry);
    // Two references were taken, by loading and by finding; this drops one, so the lookup below
    // must still succeed.
    platform::UnloadLibrary(found);
    platform::LibraryHandle again = platform::FindLoadedLibrary("Audrix.dll");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(platform::FindSymbol(again, "GetVesselSoundID3"), entry);
    platform::UnloadLibrary(again);
    platform::UnloadLibrary(loaded);
}

}  // namespace
