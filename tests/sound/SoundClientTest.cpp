// The sound client against stand-in services that lack one entry point or
// another: what it binds, what it writes to its log, and which calls reach the
// service. Each case runs in a process of its own, since the binding and the
// log counter live as long as the process.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "FreshProcess.h"
#include "SoundClient.h"

namespace {

const char kLog[] = "Audrix_Log.txt";
const std::string kHeader = "Audrix Log Started\n*****************************\n\n";
const char kNotInstalled[] =
    "ERR01= Vessel->ConnectToAudrixDLL: Unable to connect to Audrix - not installed or activated";
const char kNullHandle[] =
    "ERR01= Vessel->ConnectToAudrixDLL: A vessel passed a NULL handle to this function";
const char kOutdated[] =
    "ERR02= ConnectToAudrixDLL (4.0 SDK): Unable to find routines. Missing or outdated Audrix "
    "(<3.0?)";
const char kNoId[] = "ERR03= unable to connect to GetMyID, Older Audrix.dll ?";
const char kNo3d[] =
    "ERR04= Error finding Audrix 4.0 (3d) function. Reverting to Audrix 3.5 function (2d).";
const char kEnginesWave[] = "Sound\\_CustomVesselsSounds\\VEXA550\\VEXA550ENGINES.wav";

// One log entry as the client writes it: separator, message, the empty detail.
std::string Entry(const std::string& message) {
    return std::string(38, '-') + "\n" + message + "\n\n";
}

std::string LogOf(const std::vector<std::string>& messages) {
    if (messages.empty()) return "<none>";
    std::string log = kHeader;
    for (const std::string& m : messages) log += Entry(m);
    return log;
}

OBJHANDLE Handle(uintptr_t serial) {
    return reinterpret_cast<OBJHANDLE>(serial);
}

using CallsFn = const char* (*)();

// Loads a test service, as the simulator would have before any vessel, and
// gives back its record of the calls it received.
CallsFn LoadFakeService(const std::string& variant) {
    std::string path = std::string(VEXA_BIN_DIR) + "/../test-fakes/sound/" + variant + "/Audrix.so";
    void* lib = ::dlopen(path.c_str(), RTLD_NOW);
    EXPECT_NE(lib, nullptr) << ::dlerror();
    return lib ? reinterpret_cast<CallsFn>(::dlsym(lib, "FakeAudrixCalls")) : nullptr;
}

struct ConnectCase {
    const char* name;
    const char* service;  // test service variant; null: none loaded
    uintptr_t handle;
    int id;  // what ConnectToAudrixDLL gives
    std::vector<std::string> log;
};

class ConnectTest : public ::testing::TestWithParam<ConnectCase> {};

void PrintTo(const ConnectCase& c, std::ostream* os) {
    *os << c.name;
}

TEST_P(ConnectTest, BindsLogsAndGuardsLaterCalls) {
    const ConnectCase& c = GetParam();
    InFreshProcess([&] {
        CallsFn calls = c.service ? LoadFakeService(c.service) : nullptr;
        EXPECT_EQ(ConnectToAudrixDLL(Handle(c.handle)), c.id);
        EXPECT_EQ(ReadFileText(kLog), LogOf(c.log));

        // A vessel that failed to connect holds -1, and nothing of it reaches
        // the service; a connected one's calls do.
        int id = ConnectToAudrixDLL(Handle(c.handle));
        std::string before = calls ? calls() : "";
        int played = PlayWave(id, 51, 0, 225, 0);
        if (c.id >= 0) {
            EXPECT_EQ(played, 1);
            EXPECT_EQ(std::string(calls()),
                      before + "play " + std::to_string(c.id) + " 51 0 225 0\n");
        } else {
            EXPECT_EQ(played, 0);
            EXPECT_EQ(LoadWave(id, 50, kEnginesWave, 2), 0);
            EXPECT_EQ(SetSoundOption(id, 5, 0), 0);
            if (calls) {
                EXPECT_EQ(std::string(calls()), before);
            }
        }
    });
}

INSTANTIATE_TEST_SUITE_P(
    Services, ConnectTest,
    ::testing::Values(
        ConnectCase{"Absent", nullptr, 2, -1, {kNotInstalled}},
        ConnectCase{"AbsentNullHandle", nullptr, 0, -1, {kNullHandle}},
        ConnectCase{"NullHandle", "full", 0, -1, {kNullHandle}},
        ConnectCase{"Full", "full", 7, 7, {}}, ConnectCase{"No3d", "no_3d", 7, 7, {kNo3d}},
        ConnectCase{"NoId", "no_id", 7, -1, {kNoId}},
        ConnectCase{"No3dNoId", "no_3d_no_id", 7, -1, {kNo3d, kNoId}},
        ConnectCase{"Outdated", "outdated", 7, -1, {kOutdated}},
        // Every other entry point the client needs is needed as much.
        ConnectCase{"NoLoad", "without_LoadVesselWaveAudrix3", 7, -1, {kOutdated}},
        ConnectCase{"NoPlay", "without_PlayVesselWaveAudrix3", 7, -1, {kOutdated}},
        ConnectCase{"NoExclusive", "without_PlayVesselExclusiveWaveAudrix3", 7, -1, {kOutdated}},
        ConnectCase{"NoStop", "without_StopVesselWave3", 7, -1, {kOutdated}},
        ConnectCase{"NoIsPlaying", "without_IsPlayingVesselWave3", 7, -1, {kOutdated}},
        ConnectCase{"NoIsPlayingRadio", "without_IsPlayingRadioVesselWave", 7, -1, {kOutdated}},
        ConnectCase{"NoOption", "without_SoundOption3", 7, -1, {kOutdated}},
        ConnectCase{"NoReplaceStock", "without_ReplaceStockAudrix3", 7, -1, {kOutdated}}),
    [](const ::testing::TestParamInfo<ConnectCase>& info) { return info.param.name; });

// However often vessels connect, the client holds one reference to the
// service: once the simulator's own reference is dropped, dropping that one
// unloads the library.
TEST(SoundClient, ReconnectsLeaveOneReferenceToTheService) {
    InFreshProcess([] {
        const std::string path = std::string(VEXA_BIN_DIR) + "/../test-fakes/sound/full/Audrix.so";
        void* own = ::dlopen(path.c_str(), RTLD_NOW);
        ASSERT_NE(own, nullptr) << ::dlerror();
        for (uintptr_t vessel : {7u, 8u, 7u, 9u})
            EXPECT_EQ(ConnectToAudrixDLL(Handle(vessel)), vessel);
        ASSERT_EQ(::dlclose(own), 0);
        void* probe = ::dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
        ASSERT_NE(probe, nullptr) << "the client holds no reference";
        ASSERT_EQ(::dlclose(probe), 0);  // the probe's own reference
        ASSERT_EQ(::dlclose(probe), 0);  // the client's one
        EXPECT_EQ(::dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD), nullptr)
            << "a reconnect left a reference behind";
    });
}

TEST(SoundClient, WithoutTheServiceTwoVesselsLogTwoEntriesUnderOneHeader) {
    InFreshProcess([] {
        EXPECT_EQ(ConnectToAudrixDLL(Handle(2)), -1);
        EXPECT_EQ(ConnectToAudrixDLL(Handle(3)), -1);
        EXPECT_EQ(ReadFileText(kLog), kHeader + Entry(kNotInstalled) + Entry(kNotInstalled));
    });
}

// Which calls reach the service: every range is checked before the call goes
// out, and in-range arguments pass through unchanged.
struct RangeCase {
    const char* name;
    std::function<int()> call;
    const char* reaches;  // the line the service records; null: refused
};

TEST(SoundClient, OutOfRangeCallsNeverReachTheService) {
    const std::vector<RangeCase> cases = {
        {"slot 0", [] { return LoadWave(5, 0, "a.wav", 1); }, nullptr},
        {"slot 61", [] { return LoadWave(5, 61, "a.wav", 1); }, nullptr},
        {"slot 1", [] { return LoadWave(5, 1, "a.wav", 1); }, "load 5 1 1 a.wav"},
        {"slot 60", [] { return LoadWave(5, 60, "a.wav", 2); }, "load 5 60 2 a.wav"},
        {"play slot 0", [] { return PlayWave(5, 0, 0, 225, 0); }, nullptr},
        {"play slot 61", [] { return PlayWave(5, 61, 0, 225, 0); }, nullptr},
        {"play slot 52", [] { return PlayWave(5, 52, -3, 225, 7); }, "play 5 52 -3 225 7"},
        {"id -1", [] { return LoadWave(-1, 50, "a.wav", 1); }, nullptr},
        {"id 60", [] { return PlayWave(60, 50, 0, 225, 0); }, nullptr},
        {"id 0", [] { return PlayWave(0, 50, 0, 225, 0); }, "play 0 50 0 225 0"},
        {"id 59", [] { return SetSoundOption(59, 1, 0); }, "option 59 1 0"},
        {"option 0", [] { return SetSoundOption(5, 0, 1); }, nullptr},
        {"option 25", [] { return SetSoundOption(5, 25, 1); }, nullptr},
        {"option 24", [] { return SetSoundOption(5, 24, -9); }, "option 5 24 -9"},
        {"option of id 60", [] { return SetSoundOption(60, 5, 0); }, nullptr},
        {"option of id -1", [] { return SetSoundOption(-1, 5, 0); }, nullptr},
    };
    InFreshProcess([&] {
        CallsFn calls = LoadFakeService("full");
        ASSERT_EQ(ConnectToAudrixDLL(Handle(5)), 5);
        for (const RangeCase& c : cases) {
            std::string before = calls();
            int result = c.call();
            std::string added = std::string(calls()).substr(before.size());
            if (c.reaches) {
                EXPECT_EQ(result, 1) << c.name;
                EXPECT_EQ(added, std::string(c.reaches) + "\n") << c.name;
            } else {
                EXPECT_EQ(result, 0) << c.name;
                EXPECT_EQ(added, "") << c.name;
            }
        }
        EXPECT_EQ(ReadFileText(kLog), "<none>");  // range refusals are silent
    });
}

// The default directory, step by step: what each setting answers and the path
// the next load composes from it.
struct DirectoryStep {
    const char* set;  // directory to set; null: call with no text; "-": set nothing
    int answer;
    const char* name;      // wave name loaded afterwards
    const char* composed;  // path the service receives
};

TEST(SoundClient, DefaultDirectoryPrefixesLaterLoads) {
    const char* kBadPrefix =
        "SetMyDefaultWaveDirectory - Missing 'Sound\\_CustomVesselsSounds\\' at start";
    const std::vector<DirectoryStep> steps = {
        {"-", 0, kEnginesWave, kEnginesWave},  // before any directory: the name alone
        {"sound\\_customvesselssounds\\VEXA550", 1, "a.wav",
         "sound\\_customvesselssounds\\VEXA550\\a.wav"},  // lower case, backslash added
        {"Sound\\_CustomVesselsSounds\\X\\", 1, "b.wav",
         "Sound\\_CustomVesselsSounds\\X\\b.wav"},  // a final backslash is not doubled
        {"Sound\\_CustomVessels\\X\\", 0, "c.wav",
         "Sound\\_CustomVesselsSounds\\X\\c.wav"},  // refused: the old directory stays
        {nullptr, 0, "d.wav", "Sound\\_CustomVesselsSounds\\X\\d.wav"},
        {"-", 0, nullptr, ""},  // no name: an empty path
    };
    InFreshProcess([&] {
        CallsFn calls = LoadFakeService("full");
        ASSERT_EQ(ConnectToAudrixDLL(Handle(4)), 4);
        for (const DirectoryStep& s : steps) {
            std::string what = s.set ? s.set : "(no text)";
            if (!s.set || std::string(s.set) != "-") {
                EXPECT_EQ(SetMyDefaultWaveDirectory(s.set), s.answer) << what;
            }
            std::string before = calls();
            EXPECT_EQ(LoadWave(4, 50, s.name, 2), 1) << what;
            EXPECT_EQ(std::string(calls()).substr(before.size()),
                      std::string("load 4 50 2 ") + s.composed + "\n")
                << what;
        }
        EXPECT_EQ(ReadFileText(kLog), LogOf({kBadPrefix, "SetMyDefaultWaveDirectory - No string"}));

        // Every connection forgets the directory.
        ASSERT_EQ(ConnectToAudrixDLL(Handle(9)), 9);
        std::string before = calls();
        EXPECT_EQ(LoadWave(4, 50, "e.wav", 2), 1);
        EXPECT_EQ(std::string(calls()).substr(before.size()), "load 4 50 2 e.wav\n");
    });
}

// A text of the given total length that starts with the wave prefix.
std::string DirectoryOfLength(size_t length, bool finalBackslash) {
    std::string text = "Sound\\_CustomVesselsSounds\\";
    text += std::string(length - text.size() - (finalBackslash ? 1 : 0), 'd');
    if (finalBackslash) text += '\\';
    return text;
}

TEST(SoundClient, TextsThatDoNotFitTheirBuffersAreRefusedWhole) {
    InFreshProcess([] {
        CallsFn calls = LoadFakeService("full");
        ASSERT_EQ(ConnectToAudrixDLL(Handle(4)), 4);

        // Directory, added backslash and terminator share 512 bytes.
        EXPECT_EQ(SetMyDefaultWaveDirectory(DirectoryOfLength(511, false).c_str()), 0);
        EXPECT_EQ(SetMyDefaultWaveDirectory(DirectoryOfLength(512, true).c_str()), 0);
        EXPECT_EQ(SetMyDefaultWaveDirectory(DirectoryOfLength(511, true).c_str()), 1);
        EXPECT_EQ(SetMyDefaultWaveDirectory(DirectoryOfLength(510, false).c_str()), 1);

        // Now the directory takes 511 bytes: no name fits behind it.
        std::string before = calls();
        EXPECT_EQ(LoadWave(4, 50, "a", 2), 0);
        EXPECT_EQ(std::string(calls()), before);

        // A shorter directory leaves room for a name up to the last byte.
        std::string dir = DirectoryOfLength(300, true);
        ASSERT_EQ(SetMyDefaultWaveDirectory(dir.c_str()), 1);
        EXPECT_EQ(LoadWave(4, 50, std::string(212, 'n').c_str(), 2), 0);
        EXPECT_EQ(std::string(calls()), before);
        EXPECT_EQ(LoadWave(4, 50, std::string(211, 'n').c_str(), 2), 1);
        EXPECT_EQ(std::string(calls()),
                  before + "load 4 50 2 " + dir + std::string(211, 'n') + "\n");

        // Without a directory the name alone must fit.
        ASSERT_EQ(ConnectToAudrixDLL(Handle(4)), 4);
        before = calls();
        EXPECT_EQ(LoadWave(4, 50, std::string(512, 'n').c_str(), 2), 0);
        EXPECT_EQ(LoadWave(4, 50, std::string(511, 'n').c_str(), 2), 1);
        EXPECT_EQ(std::string(calls()), before + "load 4 50 2 " + std::string(511, 'n') + "\n");
        EXPECT_EQ(ReadFileText(kLog), "<none>");
    });
}

TEST(SoundLog, AProcessWritesAtMost101Entries) {
    InFreshProcess([] {
        std::string expected = kHeader;
        for (int i = 0; i < 105; ++i) {
            std::string message = "entry " + std::to_string(i);
            WriteSoundLog(message.c_str(), "");
            if (i < 101) expected += Entry(message);
        }
        EXPECT_EQ(ReadFileText(kLog), expected);
    });
}

TEST(SoundLog, AppendsToAnOldLogAndLeavesOutAbsentTexts) {
    InFreshProcess([] {
        WriteFileText(kLog, "earlier run\n");
        WriteSoundLog("message only", nullptr);
        WriteSoundLog(nullptr, "detail only");
        WriteSoundLog(nullptr, nullptr);
        WriteSoundLog("both", "with detail");
        const std::string sep(38, '-');
        EXPECT_EQ(ReadFileText(kLog), "earlier run\n" + sep + "\nmessage only\n" + sep +
                                          "\ndetail only\n" + sep + "\n" + sep +
                                          "\nboth\nwith detail\n");
    });
}

}  // namespace
