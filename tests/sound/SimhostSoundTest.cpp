// simhost with the sound service: a helicopter's post-creation and its G and K
// keys reach the service as "sound" events, --audio writes the run's track,
// and --no-sound leaves the helicopter silent with its problem log.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "FreshProcess.h"
#include "support/RunSimhost.h"
#include "support/SimhostChild.h"
#include "support/TempSimRoot.h"

namespace {

// Builds the scenario text with one landed VEXA550 per name. The first name also gets the focus,
// so the list must not be empty. Ships stand 0.001 degrees of longitude apart: two names give
// 10.000000 and 10.001000.
std::string Scenario(const std::vector<std::string>& names) {
    std::string ships;
    double lng = 10.0;
    for (const std::string& name : names) {
        ships += name + ":VEXA550\n  STATUS Landed Earth\n  POS " + std::to_string(lng) +
                 " 20.0000000\n  HEADING 90.00\nEND\n";
        lng += 0.001;
    }
    return "BEGIN_FOCUS\n  Ship " + names.front() + "\nEND_FOCUS\nBEGIN_SHIPS\n" + ships +
           "END_SHIPS\n";
}

// Keeps the matching lines whole and in log order, which lets the tests pick events by position.
// The match is on exact text, so a space after the colon would hide an event.
std::vector<std::string> SoundEvents(const std::string& log) {
    std::vector<std::string> events;
    std::istringstream in(log);
    for (std::string line; std::getline(in, line);) {
        if (line.find("\"type\":\"sound\"") != std::string::npos) events.push_back(line);
    }
    return events;
}

// The simulated time of an event line.
double TimeOf(const std::string& event) {
    // Skips the five characters that open every event line; stod then stops at the comma after the
    // number. A line that does not begin this way gives a wrong time or makes stod throw.
    return std::stod(event.substr(std::strlen("{\"t\":")));
}

bool Has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

TEST(SimhostSound, HelicopterSetUpAndKeysReachTheService) {
    SimhostRun run;
    run.Write("heli.scn", Scenario({"H1"}));
    run.Write("keys.script", "at 1 key G\nat 2 key K\n");
    ASSERT_EQ(run.Run("run heli.scn --script keys.script --events ev.jsonl --quiet --until 3 "
                      "--audio " +
                      run.Path("track.wav")),
              0)
        << run.err;
    std::vector<std::string> events = SoundEvents(run.Read("ev.jsonl"));
    // One connect, three loads, seven options and two plays make 13. This must be an ASSERT, since
    // the checks below index up to events[12].
    ASSERT_EQ(events.size(), 13u) << run.Read("ev.jsonl");

    EXPECT_TRUE(
        Has(events[0], "\"action\":\"connect\",\"vessel\":\"H1\",\"id\":0,\"status\":\"ok\""))
        << events[0];
    // Slot, file name and load value of each wave, in the order the loads must appear: events 1 to
    // 3.
    const char* waves[3][3] = {{"50", "VEXA550ENGINES.wav", "2"},
                               {"51", "VEXA550GEAR.wav", "1"},
                               {"52", "VEXASTART.wav", "2"}};
    for (int i = 0; i < 3; ++i) {
        std::string load = std::string("\"action\":\"load\",\"vessel\":\"H1\",\"id\":0,\"slot\":") +
                           waves[i][0] +
                           ",\"file\":\"Sound\\\\_CustomVesselsSounds\\\\VEXA550\\\\" +
                           waves[i][1] + "\",\"value\":" + waves[i][2] + ",\"status\":\"ok\"";
        EXPECT_TRUE(Has(events[1 + i], load)) << events[1 + i];
    }
    // Pairs of option number and value. Their order counts too, as they are matched against events
    // 4 to 10.
    const int options[7][2] = {{5, 0}, {7, 0}, {1, 0}, {13, 1}, {14, 1}, {16, 0}, {17, 0}};
    for (int i = 0; i < 7; ++i) {
        std::string option = "\"action\":\"option\",\"vessel\":\"H1\",\"id\":0,\"option\":" +
                             std::to_string(options[i][0]) +
                             ",\"value\":" + std::to_string(options[i][1]) + ",\"status\":\"ok\"";
        EXPECT_TRUE(Has(events[4 + i], option)) << events[4 + i];
    }
    EXPECT_NEAR(TimeOf(events[11]), 1.0, 1e-9) << events[11];
    // The G key at 1 s plays slot 51, the gear wave; the K key at 2 s plays slot 52, the start
    // wave.
    EXPECT_TRUE(Has(events[11],
                    "\"action\":\"play\",\"vessel\":\"H1\",\"id\":0,\"slot\":51,"
                    "\"p3\":0,\"p4\":225,\"p5\":0"))
        << events[11];
    EXPECT_NEAR(TimeOf(events[12]), 2.0, 1e-9) << events[12];
    EXPECT_TRUE(Has(events[12], "\"slot\":52,\"p3\":0,\"p4\":225,\"p5\":0")) << events[12];

    // The track is silent until the gear wave starts at 1 s.
    std::string track = run.Read("track.wav");
    // Without this check, a file shorter than its 44-byte header would make the unsigned
    // subtraction below wrap to a huge sample count.
    ASSERT_GT(track.size(), 44u);
    std::vector<int16_t> samples((track.size() - 44) / 2);
    std::memcpy(samples.data(), track.data() + 44, samples.size() * 2);
    const size_t rate = 22050;
    // Three seconds of 16-bit mono at 22050 Hz are 66150 samples. It also keeps loudest(2.0, 3.0),
    // which reads up to index 66149, inside the vector.
    ASSERT_EQ(samples.size(), 3 * rate);
    // Gives the highest absolute sample from the first time up to, but not including, the second.
    // Widening to int first lets -32768 become 32768, which an int16_t cannot hold.
    auto loudest = [&](double from, double to) {
        int peak = 0;
        for (size_t k = static_cast<size_t>(from * rate); k < static_cast<size_t>(to * rate); ++k)
            peak = std::max(peak, std::abs(static_cast<int>(samples[k])));
        return peak;
    };
    // Stops at sample 21829, a little short of the play at 1 s, so rounding at the boundary cannot
    // fail the test.
    EXPECT_EQ(loudest(0.0, 0.99), 0);
    EXPECT_GT(loudest(1.0, 2.0), 3000);
    EXPECT_GT(loudest(2.0, 3.0), 3000);
}

// A copy of the built simulator directory, for runs that write into it.
std::filesystem::path CopyOfSimRoot(const SimhostRun& run) {
    std::filesystem::path root = run.Path("root");
    TempSimRoot::CopyOver(VEXA_SIMROOT, root);
    // The client appends to an existing log, so one left over from an earlier run would spoil the
    // exact comparison of its content.
    std::filesystem::remove(root / "Audrix_Log.txt");
    return root;
}

TEST(SimhostSound, WithoutTheServiceHelicoptersFlySilentlyAndLogWhy) {
    SimhostRun run;
    std::filesystem::path root = CopyOfSimRoot(run);
    run.Write("two.scn", Scenario({"H1", "H2"}));
    run.Write("keys.script", "at 1 key G\nat 2 key K\n");
    ASSERT_EQ(run.Run("run two.scn --script keys.script --events ev.jsonl --quiet --until 3 "
                      "--no-sound --root " +
                      root.string()),
              0)
        << run.err;
    std::string events = run.Read("ev.jsonl");
    EXPECT_TRUE(SoundEvents(events).empty()) << events;
    // The key press is still logged, so the lack of sound events is not due to a script that never
    // ran.
    EXPECT_TRUE(Has(events, "\"type\":\"key\",\"vessel\":\"H1\",\"key\":\"G\"")) << events;
    // An entry is a line of 38 dashes, the message, and an empty line for the empty detail text.
    const std::string entry =
        std::string(38, '-') +
        "\nERR01= Vessel->ConnectToAudrixDLL: Unable to connect to Audrix - not installed or "
        "activated\n\n";
    // The header appears once and the entry twice, once for each helicopter, because both share
    // one process and one log.
    EXPECT_EQ(ReadFileText(root / "Audrix_Log.txt"),
              "Audrix Log Started\n*****************************\n\n" + entry + entry);
    // The modules run in the simulator directory, not where simhost was started.
    EXPECT_FALSE(std::filesystem::exists(run.Path("Audrix_Log.txt")));
}

// Missing from the simulator directory, the service is simhost's own, and a
// warning says so; one that is there but no library stops the run.
TEST(SimhostSound, AMissingServiceIsSimhostsOwnAndABrokenOneStopsTheRun) {
    SimhostRun run;
    std::filesystem::path root = CopyOfSimRoot(run);
    // Only the copy loses its service; the built simulator directory stays whole for other tests.
    std::filesystem::remove(root / "Modules" / "Audrix.so");
    run.Write("heli.scn", Scenario({"H1"}));
    EXPECT_EQ(run.Run("run heli.scn --quiet --until 1 --root " + root.string()), 0) << run.err;
    EXPECT_TRUE(Has(run.err, "the sound service is not in the simulator directory's Modules: "
                             "simhost's stand-in "))
        << run.err;
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // next run tries to load it. The file is Audrix.so, while the message below names it
    // Audrix.dll.
    std::ofstream(root / "Modules" / "Audrix.so") << "not a library\n";
    EXPECT_EQ(run.Run("run heli.scn --quiet --until 1 --root " + root.string()), 2);
    EXPECT_TRUE(Has(run.err, "cannot load the sound service Modules\\Audrix.dll")) << run.err;
    EXPECT_TRUE(Has(run.err, "--no-sound")) << run.err;

    // The two options contradict each other, and the run must be refused with exit code 2, not go
    // on without a track.
    EXPECT_EQ(run.Run("run heli.scn --quiet --until 1 --no-sound --audio x.wav"), 2);
    EXPECT_TRUE(Has(run.err, "--audio needs the sound service")) << run.err;
}

}  // namespace

namespace {

// The track is mixed and written as it is played: twenty minutes of it take
// no more memory than one (the whole track in memory took 217 KB a second),
// and the file is whole, its header's sizes those of its data.
TEST(SimhostSound, ALongTrackIsWrittenAsItPlaysInMemoryThatStaysTheSame) {
    SimhostRun run;
    long peakKb[2] = {};
    const char* until[2] = {"60", "1200"};
    for (int i = 0; i < 2; ++i) {
        // A new child for each length, so that the peak of one run cannot carry over into the
        // other.
        SimhostChild child;
        ASSERT_TRUE(child.Start({{"run", "FlightPad", "--script", "FlightPad", "--until", until[i],
                                  "--quiet", "--audio", "track.wav"},
                                 run.Path(""),
                                 {},
                                 RLIM_INFINITY}));
        ASSERT_EQ(child.Wait(), 0) << child.Err();
        peakKb[i] = child.PeakKb();
    }
    // Holding the track in memory would add about 217 KB for each of the 1140 extra seconds, some
    // 247 MB, far above the 4096 KiB allowed here. The values are signed, so a smaller second peak
    // passes too.
    EXPECT_LT(peakKb[1] - peakKb[0], 4096)
        << peakKb[0] << " KiB for 60 s, " << peakKb[1] << " KiB for 1200 s";
    // Both runs write the same file name, so this reads the track of the second run, the 1200 s
    // one.
    const std::string track = run.Read("track.wav");
    ASSERT_EQ(track.size(), 44u + 2u * 1200 * 22050);
    uint32_t riff = 0, data = 0;
    std::memcpy(&riff, track.data() + 4, 4);
    std::memcpy(&data, track.data() + 40, 4);
    // The RIFF size leaves out its own first 8 bytes and the data size the whole 44-byte header:
    // 52920036 and 52920000 for this file of 52920044 bytes.
    EXPECT_EQ(riff, track.size() - 8);
    EXPECT_EQ(data, track.size() - 44);
    EXPECT_EQ(track.compare(0, 4, "RIFF"), 0);
}

}  // namespace
