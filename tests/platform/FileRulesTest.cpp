// The platform's rules for the files a module or the host opens: a FIFO or a
// folder in a file's place is refused at once, never waited on; a link out of
// the simulator directory is refused for reading and writing, and what it
// names is left alone; a file is written whole or not at all.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/AtomicFile.h"
#include "platform/DirectoryListing.h"
#include "platform/FileRead.h"
#include "platform/SimFileWrite.h"
#include "platform/SimPath.h"
#include "support/TempSimRoot.h"

namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Every way of reading a file by a simulator path, each giving what it read.
struct Reader {
    const char* name;
    bool (*read)(const char* simPath, std::string& text, std::string& why);
};

const Reader kReaders[] = {
    {"ReadSimTextFile",
     [](const char* p, std::string& text, std::string& why) {
         return platform::ReadSimTextFile(p, text, why) == platform::ReadResult::Read;
     }},
    {"ReadSimFile",
     [](const char* p, std::string& text, std::string& why) {
         return platform::ReadSimFile(p, text, why, 1 << 20) == platform::ReadResult::Read;
     }},
    {"OpenSimFile r",
     [](const char* p, std::string& text, std::string& why) {
         std::FILE* f = platform::OpenSimFile(p, "r", &why);
         if (!f) return false;
         char buf[256];
         for (size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) text.append(buf, n);
         std::fclose(f);
         return true;
     }},
    {"ReadTextFile",  // a path of this system, as the command line gives them
     [](const char* p, std::string& text, std::string& why) {
         return platform::ReadTextFile(p, text, why) == platform::ReadResult::Read;
     }},
};

TEST(FileRules, AFifoOrAFolderInAFilesPlaceIsRefusedAtOnce) {
    TempSimRoot root;
    fs::create_directories("Config/Vessels/Heli.cfg");
    ASSERT_EQ(::mkfifo("Config/Kvortmp.cfg", 0600), 0);
    // Nobody ever writes into the FIFO: a reader that opened it would wait for ever.
    for (const Reader& r : kReaders) {
        for (const auto& [path, what] :
             {std::pair{"Config/Kvortmp.cfg", "a FIFO (named pipe), not a file"},
              std::pair{"Config/Vessels/Heli.cfg", "a folder, not a file"}}) {
            std::string text, why;
            EXPECT_FALSE(r.read(path, text, why)) << r.name << " " << path;
            EXPECT_EQ(why, what) << r.name << " " << path;
        }
    }
    for (const char* path : {"Config/Kvortmp.cfg", "Config/Vessels/Heli.cfg"}) {
        const char bytes[] = "record";
        EXPECT_FALSE(platform::ReplaceSimFile(path, bytes, sizeof bytes)) << path;
        EXPECT_FALSE(platform::AppendSimFile(path, "entry\n")) << path;
        EXPECT_EQ(platform::OpenSimFile(path, "w"), nullptr) << path;
    }
    EXPECT_TRUE(fs::is_fifo("Config/Kvortmp.cfg"));
    EXPECT_TRUE(fs::is_directory("Config/Vessels/Heli.cfg"));
}

TEST(FileRules, ALinkOutOfTheSimulatorDirectoryIsRefusedAndWhatItNamesIsLeftAlone) {
    TempSimRoot outside;  // made first: the root below is the working directory
    outside.Write("secret.txt", "outside\n");
    outside.Write("Folder/Kvortmp.cfg", "outside too\n");
    TempSimRoot root;
    root.Write("Meshes/Mesh.msh", "MSHX1\n");
    fs::create_directories("Config");
    fs::create_symlink(outside.Dir() / "secret.txt", "Config/Kvortmp.cfg");
    fs::create_directory_symlink(outside.Dir() / "Folder", "Linked");
    fs::create_symlink(root.Dir() / "Meshes/Mesh.msh", "Config/Inside.cfg");  // stays inside

    for (const char* path : {"Config/Kvortmp.cfg", "Linked/Kvortmp.cfg"}) {
        for (const Reader& r : kReaders) {
            if (std::string(r.name) == "ReadTextFile") continue;  // a user's path may go anywhere
            std::string text, why;
            EXPECT_FALSE(r.read(path, text, why)) << r.name << " " << path;
            EXPECT_EQ(why, "outside the simulator directory (a link leads out of it)") << r.name;
        }
        const char bytes[] = "record";
        EXPECT_FALSE(platform::ReplaceSimFile(path, bytes, sizeof bytes)) << path;
        EXPECT_FALSE(platform::AppendSimFile(path, "entry\n", "header\n")) << path;
        EXPECT_EQ(platform::OpenSimFile(path, "w"), nullptr) << path;
        EXPECT_FALSE(platform::ReplaceSimFile("Linked/New.cfg", bytes, sizeof bytes));
    }
    EXPECT_EQ(ReadFile(outside.Dir() / "secret.txt"), "outside\n");
    EXPECT_EQ(ReadFile(outside.Dir() / "Folder/Kvortmp.cfg"), "outside too\n");
    EXPECT_FALSE(fs::exists(outside.Dir() / "Folder/New.cfg"));
    platform::DirectoryListing listing;
    EXPECT_FALSE(listing.Open("Linked\\*.cfg"));

    // A link that stays inside is followed: read, and written through.
    std::string text, why;
    EXPECT_EQ(platform::ReadSimTextFile("Config/Inside.cfg", text, why), platform::ReadResult::Read)
        << why;
    const std::string mesh = "MSHX1\nGROUPS 0\n";
    EXPECT_TRUE(platform::ReplaceSimFile("config\\inside.cfg", mesh.data(), mesh.size(), true));
    EXPECT_EQ(ReadFile("Meshes/Mesh.msh"), "MSHX1\nGROUPS 0\n");
    EXPECT_TRUE(fs::is_symlink("Config/Inside.cfg"));
}

// The earlier file stays as it was until the new one is whole: while it is
// written, after a failure part way and after it was given up.
TEST(AtomicFile, TheEarlierFileStaysUntilTheNewOneIsWhole) {
    TempSimRoot root;
    root.Write("log.txt", "earlier\n");
    ::chmod("log.txt", 0640);
    platform::AtomicFile::Options followable;
    followable.followable = true;
    std::string why;
    {
        platform::AtomicFile file;
        ASSERT_TRUE(file.Open("log.txt", followable, why)) << why;
        ASSERT_TRUE(file.Write("line 1\n") && file.Flush());
        EXPECT_EQ(ReadFile("log.txt.part"), "line 1\n");  // what a reader following it sees
        EXPECT_EQ(ReadFile("log.txt"), "earlier\n");
        ASSERT_TRUE(file.Commit(why)) << why;
    }
    EXPECT_EQ(ReadFile("log.txt"), "line 1\n");
    EXPECT_FALSE(fs::exists("log.txt.part"));
    EXPECT_EQ(fs::status("log.txt").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    {
        platform::AtomicFile file;  // given up: dropped without a commit
        ASSERT_TRUE(file.Open("log.txt", followable, why)) << why;
        file.Write("never\n");
    }
    EXPECT_EQ(ReadFile("log.txt"), "line 1\n");
    EXPECT_FALSE(fs::exists("log.txt.part"));

    // A file system that refuses a write part way, as a full one does: the
    // limit on a file's size (a child process, so that the test's own is not).
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit = {4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        std::string reason;
        const bool written = platform::WriteWholeFile("log.txt", std::string(100000, 'x'), {}, reason);
        ::_exit(!written && reason == "File too large" ? 0 : 1);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(ReadFile("log.txt"), "line 1\n");
    EXPECT_EQ(std::distance(fs::directory_iterator("."), fs::directory_iterator()), 1);

    // A device is written to as it stands, and its refusal is seen.
    platform::AtomicFile full;
    ASSERT_TRUE(full.Open("/dev/full", {}, why)) << why;
    full.Write(std::string(10000, 'x'));
    EXPECT_FALSE(full.Commit(why));
    EXPECT_EQ(why, "No space left on device");
}

}  // namespace
