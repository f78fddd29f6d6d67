// The flight world through simhost: the trace, the flight commands of a script,
// and identical output from identical runs.
#include <filesystem>
#include <sstream>
#include <vector>

#include "FlightFixture.h"
#include "support/RunSimhost.h"

namespace flighttest {
namespace {

// A newline at the very end of the text adds no empty last line, and empty text gives no lines, so
// the size is the number of rows.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    return lines;
}

// Splits at bare commas with no quoting. An empty field in the middle keeps its place, so the
// column indexes hold, but one after a final comma is dropped: "a,,b" gives three fields, "a,b,"
// two.
std::vector<std::string> Fields(const std::string& row) {
    std::vector<std::string> f;
    std::istringstream in(row);
    for (std::string c; std::getline(in, c, ',');) f.push_back(c);
    return f;
}

// A simulator folder of its own: two boxes with a docking port and a hook each.
class DockRoot {
  public:
    // Only a reference to the run is kept, so the run must outlive this object.
    explicit DockRoot(SimhostRun& run) : run_(run) {
        std::filesystem::create_directories(run.Path("root/Config/Vessels"));
        std::filesystem::create_directories(run.Path("root/Scenarios"));
        // The file name is the class that the scenario names after the colon. The box has one
        // port, number 0, one point to children (HOOK) and one to a parent (EYE), and no
        // thrusters; the refused commands below rely on this.
        run.Write("root/Config/Vessels/PortBox.cfg",
                  "Size = 2\nMass = 400\nTouchdownPoints = 0 -1 1  -1 -1 -1  1 -1 -1\n"
                  "BEGIN_DOCKLIST\n0 0 1.5  0 0 1  0 1 0\nEND_DOCKLIST\n"
                  "BEGIN_ATTACHMENT\nC 0 -1 0  0 -1 0  0 0 1  HOOK\n"
                  "P 0 1 0  0 1 0  0 0 1  EYE\nEND_ATTACHMENT\n");
        // Both boxes share one velocity and start 40 m apart. The focus is on A, which is why a
        // thrust command, naming no vessel, is answered for A.
        run.Write("root/Scenarios/Pair.scn",
                  "BEGIN_FOCUS\n  Ship A\nEND_FOCUS\nBEGIN_SHIPS\n"
                  "A:PortBox\n  STATUS Orbiting Earth\n  RPOS 6771010 0 0\n  RVEL 0 0 7600\nEND\n"
                  "B:PortBox\n  STATUS Orbiting Earth\n  RPOS 6771010 0 40\n  RVEL 0 0 7600\nEND\n"
                  "END_SHIPS\n");
    }
    // Returns the exit status, 0 for success. The script is always s.txt, the name the expected
    // error messages begin with.
    int Run(const std::string& script) {
        run_.Write("s.txt", script);
        return run_.Run("run Pair --root root --script s.txt --events ev.jsonl --no-sound --quiet");
    }

  private:
    SimhostRun& run_;
};

TEST(FlightRun, SameScenarioAndScriptGiveIdenticalEventsAndTrace) {
    // The first command comes at 1 s, so the trace row at 0.5 s still shows the helicopter
    // untouched on its pad.
    const std::string script =
        "at 1 key K\nat 6 thrust hover 0.7\nat 10 thrust hover 0.5\nat 11 thrust yawleft 1\n";
    std::string events[2], traces[2];
    for (int i = 0; i < 2; ++i) {
        // Each pass has its own run, and only the texts read from it are kept for comparison.
        SimhostRun run;
        run.Write("s.txt", script);
        ASSERT_EQ(
            run.Run("run FlightPad --script s.txt --until 14 --events ev.jsonl --trace tr.csv "
                    "--trace-every 30 --no-sound --quiet"),
            0)
            << run.err;
        events[i] = run.Read("ev.jsonl");
        traces[i] = run.Read("tr.csv");
    }
    EXPECT_EQ(events[0], events[1]);
    EXPECT_EQ(traces[0], traces[1]);

    std::vector<std::string> rows = Lines(traces[0]);
    // 14 s of 60 steps, one row per 30 steps, make 28 rows and the header: 29.
    ASSERT_EQ(rows.size(), 1u + 14 * 60 / 30);  // the header, then one helicopter every 30 steps
    // Searching backwards from position 0 can match only at the start, so more columns may follow
    // these.
    EXPECT_EQ(rows[0].rfind("t,vessel,status,alt,lng,lat,heading,pitch,bank,speed,vspeed,airspeed,"
                            "mass,empty_mass",
                            0),
              0u);
    std::vector<std::string> first = Fields(rows[1]), last = Fields(rows.back());
    // Compared as text, so the number of decimals is checked as well as the value.
    EXPECT_EQ(first[0], "0.5000");
    EXPECT_EQ(first[1], "VEXA-1");
    EXPECT_EQ(first[2], "1");      // landed on its pad
    EXPECT_EQ(first[3], "2.450");  // the touchdown points 2.45 m below the centre
    EXPECT_EQ(first[4], "-80.6758960");
    EXPECT_EQ(first[6], "90.00");
    EXPECT_EQ(first[13], "6400.000");
    EXPECT_EQ(last[2], "0");  // in flight after lifting off
    EXPECT_GT(std::stod(last[3]), 5.0);
    EXPECT_LT(std::stod(last[12]), std::stod(first[12]));  // propellant burnt
    EXPECT_NE(events[0].find("\"type\":\"liftoff\""), std::string::npos);
}

TEST(FlightRun, ScriptDocksUndocksAttachesAndDetaches) {
    SimhostRun run;
    DockRoot root(run);
    // The order matters: undock needs the docking at 1 s, and detach the attachment at 3 s.
    ASSERT_EQ(root.Run("at 1 dock A 0 B 0\nat 2 undock B 0\nat 3 attach A HOOK B EYE\n"
                       "at 4 detach B\n"),
              0)
        << run.err;
    std::string ev = run.Read("ev.jsonl");
    // The quote before the type keeps "docked" from matching inside "undocked". Order and count
    // are not checked.
    for (const char* type : {"docked", "undocked", "attached", "detached"})
        EXPECT_NE(ev.find(std::string("\"type\":\"") + type + "\""), std::string::npos) << type;
}

TEST(FlightRun, BadFlightCommandsStopTheRunWithFileAndLine) {
    struct Case {
        const char* script;
        const char* message;
    } cases[] = {
        {"at 1 thrust sideways 0.5\n", "s.txt:1: thrust: no thruster group named sideways"},
        {"at 1 thrust hover 1.5\n", "s.txt:1: thrust: a thrust level lies in 0..1"},
        {"\nat 1 thrust hover 0.5\n", "s.txt:2: thrust: A has no hover thrusters"},
        {"at 1 dock A 0 C 0\n", "s.txt:1: dock: no vessel named C"},
        {"at 1 dock A 3 B 0\n", "s.txt:1: dock: A has no port 3"},
        {"at 1 undock A 0\n", "s.txt:1: undock: A is not docked at port 0"},
        {"at 1 attach A NOSE B EYE\n", "s.txt:1: attach: A has no point to children named NOSE"},
        {"at 1 detach B\n", "s.txt:1: detach: B hangs from no vessel"},
    };
    for (const Case& c : cases) {
        SimhostRun run;
        DockRoot root(run);
        EXPECT_NE(root.Run(c.script), 0) << c.script;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << c.script << run.err;
    }
}

}  // namespace
}  // namespace flighttest
