// What simhost's outputs survive: a kill while a save is written, a file system
// that cannot take the new save, a device that refuses every byte, an output
// that names an input, and a run stopped by a signal.
#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/RunSimhost.h"
#include "support/SimhostChild.h"
#include "support/TempSimRoot.h"

namespace {

namespace fs = std::filesystem;

// A simulator directory of plain boxes: nothing but simhost writes anything.
struct BoxRoot {
    SimhostRun run;
    BoxRoot(int boxes = 40) {
        fs::create_directories(run.Path("root/Config/Vessels"));
        run.Write("root/Config/Vessels/PlainBox.cfg", "Size = 2\nMass = 500\n");
        std::string ships = "BEGIN_SHIPS\n";
        for (int i = 0; i < boxes; ++i)
            ships += "Box" + std::to_string(i) + ":PlainBox\n  STATUS Landed Earth\n  POS 10.00" +
                     std::to_string(10 + i) + " 20.0000000\n  HEADING 90.00\nEND\n";
        run.Write("boxes.scn", ships + "END_SHIPS\n");
    }
    SimhostChild::Setup Setup(std::vector<std::string> args) const {
        args.insert(args.begin(), {"run", "boxes.scn", "--root", "root", "--no-sound", "--quiet"});
        return {args, run.Path(""), {}, RLIM_INFINITY};
    }
    // Files left in the run's folder, but for the fixture's own.
    std::vector<std::string> Leftovers() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(run.Path(""))) {
            const std::string n = e.path().filename().string();
            if (n != "root" && n != "boxes.scn" && n != "saved.scn") names.push_back(n);
        }
        std::sort(names.begin(), names.end());
        return names;
    }
};

// The two texts the same, byte for byte; else where they part (a whole save
// would make an unreadable message).
::testing::AssertionResult SameBytes(const std::string& a, const std::string& b) {
    if (a == b) return ::testing::AssertionSuccess();
    size_t at = 0;
    while (at < a.size() && at < b.size() && a[at] == b[at]) ++at;
    return ::testing::AssertionFailure()
           << "sizes " << a.size() << " and " << b.size() << ", first difference at byte " << at
           << ": '" << a.substr(at, 40) << "' against '" << b.substr(at, 40) << "'";
}

// A kill while the save is written leaves the earlier save or the whole new
// one, never a part: the run stops itself where its writes start and again
// just before the new file takes the old one's place, and is killed there or
// let go on.
TEST(OutputFiles, AKillWhileASaveIsWrittenLeavesTheEarlierSaveOrTheWholeNewOne) {
    struct Case {
        const char* when;
        int stopsPassed;  // then SIGKILL; 2: it runs to its end
        bool newSave;
    } cases[] = {
        {"as its writes start", 0, false},
        {"just before the rename", 1, false},
        {"after it", 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when);
        BoxRoot box;
        ASSERT_EQ(box.run.Run("run boxes.scn --root root --no-sound --quiet --until 0 --save "
                              "saved.scn"),
                  0)
            << box.run.err;
        const std::string earlier = box.run.Read("saved.scn");
        ASSERT_NE(earlier.find("Box39:PlainBox"), std::string::npos);

        // A later date makes the new save differ from the earlier one.
        SimhostChild child;
        SimhostChild::Setup s =
            box.Setup({"--until", "0", "--mjd", "60000", "--save", "saved.scn"});
        s.env = {{"VEXA_PAUSE_ON_WRITE", "saved.scn"}};
        ASSERT_TRUE(child.Start(s));
        for (int i = 0; i < c.stopsPassed && i < 2; ++i) {
            ASSERT_TRUE(child.WaitForStop());
            child.Continue();
        }
        if (c.stopsPassed < 2) {
            ASSERT_TRUE(child.WaitForStop());
            child.Signal(SIGKILL);
            EXPECT_EQ(child.Wait(), 128 + SIGKILL);
        } else {
            EXPECT_EQ(child.Wait(), 0) << child.Err();
        }
        const std::string now = box.run.Read("saved.scn");
        if (c.newSave) {
            EXPECT_NE(now.find("Date MJD 60000.0000000000"), std::string::npos) << now;
            EXPECT_EQ(box.Leftovers(), (std::vector<std::string>{"err.txt", "out.txt"}));
            EXPECT_EQ(box.run.Run("run saved.scn --root root --no-sound --quiet --until 0"), 0)
                << box.run.err;
        } else {
            EXPECT_TRUE(SameBytes(now, earlier));
            // What the kill left: the new save's part, hidden beside it.
            std::vector<std::string> left = box.Leftovers();
            ASSERT_EQ(left.size(), 3u);
            EXPECT_EQ(left[0].rfind(".saved.scn.", 0), 0u) << left[0];
        }
    }
}

// The limit on the size of a file a process may write makes the new save's
// write fail part way, as a full disk does (EFBIG where the disk says ENOSPC);
// no root is needed for it, unlike a small tmpfs.
TEST(OutputFiles, AnOutputThatDoesNotFitLeavesTheEarlierFileAndExitsWithOne) {
    BoxRoot box;
    ASSERT_EQ(
        box.run.Run("run boxes.scn --root root --no-sound --quiet --until 0 --save saved.scn"), 0)
        << box.run.err;
    const std::string earlier = box.run.Read("saved.scn");
    constexpr rlim_t kLimit = 2048;  // [bytes] less than any of the new files
    ASSERT_GT(earlier.size(), kLimit);
    // Each output in turn at the earlier file's name; the run's folder takes no other.
    for (const char* option : {"--save", "--events", "--trace"}) {
        SCOPED_TRACE(option);
        SimhostChild child;
        SimhostChild::Setup s = box.Setup({"--until", "1", "--mjd", "60000", option, "saved.scn"});
        s.fileSizeLimit = kLimit;
        ASSERT_TRUE(child.Start(s));
        EXPECT_EQ(child.Wait(), 1) << child.Err();
        EXPECT_NE(child.Err().find("saved.scn: File too large"), std::string::npos) << child.Err();
        EXPECT_TRUE(SameBytes(box.run.Read("saved.scn"), earlier));
        EXPECT_EQ(box.Leftovers(), (std::vector<std::string>{"err.txt", "out.txt"}));
    }
}

// A device that takes nothing: every write is checked, so the run fails.
TEST(OutputFiles, AnOutputOnAFullDeviceExitsWithOne) {
    BoxRoot box(2);
    for (const char* option : {"--events", "--trace", "--save"}) {
        EXPECT_EQ(
            box.run.Run(std::string("run boxes.scn --root root --no-sound --quiet --until 1 ") +
                        option + " /dev/full"),
            1)
            << option;
        EXPECT_NE(box.run.err.find("/dev/full: No space left on device"), std::string::npos)
            << option << ": " << box.run.err;
    }
}

// An output over an input is refused before anything is opened for writing.
TEST(OutputFiles, AnOutputThatNamesAnInputIsRefusedAndTheInputStaysWhole) {
    BoxRoot box(2);
    box.run.Write("s.script", "at 0.5 save boxes.scn\n");
    fs::create_hard_link(box.run.Path("boxes.scn"), box.run.Path("same.scn"));
    const std::string scenario = box.run.Read("boxes.scn");
    const char* cases[] = {
        "--events boxes.scn",
        "--trace ./root/../boxes.scn",
        "--save boxes.scn",
        "--audio same.scn",  // the same file under another name
        "--events s.script --script s.script",
        "--script s.script",  // the script's save line names the scenario
        "--events out.jsonl --trace out.jsonl",
    };
    for (const char* options : cases) {
        EXPECT_EQ(
            box.run.Run(std::string("run boxes.scn --root root --quiet --until 1 ") + options), 2)
            << options;
        EXPECT_NE(box.run.err.find("refused (nothing was written)"), std::string::npos)
            << options << ": " << box.run.err;
        EXPECT_TRUE(SameBytes(box.run.Read("boxes.scn"), scenario)) << options;
        EXPECT_FALSE(fs::exists(box.run.Path("out.jsonl")));
    }
}

// The module's own records, the crew service's hand-over file and the sound
// log, are refused where a link leads out of the simulator directory: the file
// it names stays as it was, and the helicopter flies on.
TEST(OutputFiles, AModuleRecordAtALinkOutOfTheSimulatorDirectoryLeavesItsFileAlone) {
    struct Case {
        const char* link;
        const char* run;    // after "run", in a copy of the build's simulator directory
        const char* after;  // what the saved world shows instead
    } cases[] = {
        // The EVA cannot hand the member over: he stays aboard.
        {"Config/Kvortmp.cfg", "CrewEva --script eva.txt --save s.scn",
         "KVORCREW Capt-John_Smith-41-60-75"},
        // Without the sound service the client logs that it is missing.
        {"Audrix_Log.txt", "FlightPad --no-sound --until 1 --save s.scn", "VEXA-1:VEXA550"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        SimhostRun run;
        const fs::path root = run.Path("root");
        TempSimRoot::CopyOver(VEXA_SIMROOT, root);
        fs::remove(root / c.link);
        run.Write("outside.txt", "a file of the user's\n");
        fs::create_symlink(run.Path("outside.txt"), root / c.link);
        run.Write("eva.txt", "at 1 key E\n");
        EXPECT_EQ(run.Run(std::string("run ") + c.run + " --root root --quiet"), 0) << run.err;
        EXPECT_EQ(run.Read("outside.txt"), "a file of the user's\n");
        EXPECT_TRUE(fs::is_symlink(root / c.link));
        EXPECT_NE(run.Read("s.scn").find(c.after), std::string::npos) << run.Read("s.scn");
    }
}

std::string LastLine(const std::string& text) {
    if (text.empty() || text.back() != '\n')
        return "(cut: " + text.substr(text.rfind('\n') + 1) + ")";
    const size_t from = text.rfind('\n', text.size() - 2);
    return text.substr(from == std::string::npos ? 0 : from + 1);
}

// SIGINT and SIGTERM end a run as its end would: the save written, the event
// log and the trace whole, the status 128 + the signal.
TEST(OutputFiles, ASignalEndsALongRunAsItsEndWould) {
    for (int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal);
        SimhostRun run;
        SimhostChild child;
        ASSERT_TRUE(
            child.Start({{"run", "FlightPad", "--script", "FlightPad", "--until", "1e8", "--quiet",
                          "--events", "ev.jsonl", "--trace", "tr.csv", "--save", "end.scn"},
                         run.Path(""),
                         {},
                         RLIM_INFINITY}));
        // Well into the run, past the script's last line (its save at 95 s), which
        // a reader following the log's part sees as soon as its step is over: the
        // log is flushed at every step with events, and none come for a while after.
        ASSERT_TRUE(WaitUntil([&] {
            return run.Read("ev.jsonl.part")
                       .find(
                           "\"type\":\"save\",\"file\":"
                           "\"FlightPadLanded.scn\"}\n") != std::string::npos;
        })) << run.Read("ev.jsonl.part");
        child.Signal(signal);
        EXPECT_EQ(child.Wait(), 128 + signal) << child.Err();
        const std::string log = run.Read("ev.jsonl");
        const std::string last = LastLine(log);
        EXPECT_EQ(last.rfind("{\"t\":", 0), 0u) << last;
        EXPECT_NE(last.find("\"type\":\"end\""), std::string::npos) << last;
        EXPECT_NE(
            last.find(signal == SIGTERM ? "\"signal\":\"SIGTERM\"}" : "\"signal\":\"SIGINT\"}"),
            std::string::npos)
            << last;
        EXPECT_NE(log.find("\"type\":\"save\",\"file\":\"end.scn\""), std::string::npos);
        const std::string row = LastLine(run.Read("tr.csv"));
        EXPECT_NE(row.find(",VEXA-1,"), std::string::npos) << row;
        EXPECT_EQ(std::count(row.begin(), row.end(), ','), 15) << row;
        EXPECT_FALSE(fs::exists(run.Path("ev.jsonl.part")));
        EXPECT_FALSE(fs::exists(run.Path("tr.csv.part")));
        EXPECT_EQ(run.Run("run end.scn --until 0 --quiet"), 0) << run.err;
    }
}

}  // namespace
