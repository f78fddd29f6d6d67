// simhost in a real terminal: tmux runs "simhost fly" on a server of the test's
// own (-L, never the user's), the test types keys and reads the screen. Every wait
// is for screen contents with a generous timeout, so a loaded machine only
// makes it slower.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <regex>
#include <sstream>
#include <vector>
#include <string>
#include <thread>

namespace {

constexpr double kTimeout_s = 90.0;
constexpr int kPoll_ms = 100;

std::string Output(const std::string& command) {
    std::string out;
    if (std::FILE* p = ::popen(command.c_str(), "r")) {
        char buffer[4096];
        for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, p)) > 0;) out.append(buffer, n);
        ::pclose(p);
    }
    return out;
}

class TmuxFly {
  public:
    TmuxFly() : tmux_("tmux -L vexa-fly-" + std::to_string(::getpid()) + " -f /dev/null ") {}
    ~TmuxFly() { std::system((tmux_ + "kill-server 2>/dev/null").c_str()); }

    // Runs "simhost ARGS" in the simulator directory, then the shell line after.
    bool Start(const std::string& args, const std::string& after = "") {
        const std::string cmd = tmux_ + "new-session -d -x 100 -y 40 -c '" VEXA_SIMROOT "' '" +
                                VEXA_BIN_DIR "/simhost " + args + after + "'";
        return std::system(cmd.c_str()) == 0;
    }
    void Keys(const std::string& keys) { std::system((tmux_ + "send-keys " + keys).c_str()); }
    // A tmux command line on the test's own server.
    std::string Command(const std::string& args) const { return tmux_ + args; }
    std::string Screen() { return screen_ = Output(tmux_ + "capture-pane -p 2>/dev/null"); }
    const std::string& LastScreen() const { return screen_; }

    // Waits until the screen satisfies the test; false after the timeout.
    bool WaitFor(const std::function<bool(const std::string&)>& test) {
        const auto end =
            std::chrono::steady_clock::now() + std::chrono::duration<double>(kTimeout_s);
        while (std::chrono::steady_clock::now() < end) {
            if (test(Screen())) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(kPoll_ms));
        }
        return false;
    }
    bool WaitForText(const std::string& text) {
        return WaitFor([&](const std::string& s) { return s.find(text) != std::string::npos; });
    }

  private:
    std::string tmux_;
    std::string screen_;
};

// The panel's altitude [m]; NaN when the screen shows none.
double Altitude(const std::string& screen) {
    std::smatch m;
    static const std::regex altitude(R"(altitude +(-?[0-9.]+) m)");
    return std::regex_search(screen, m, altitude) ? std::stod(m[1]) : std::nan("");
}

// The simulated time on the title line [s]; NaN when the screen shows none.
double SimTime(const std::string& screen) {
    std::smatch m;
    static const std::regex time(R"(simhost fly +\S+ +t ([0-9.]+) s)");
    return std::regex_search(screen, m, time) ? std::stod(m[1]) : std::nan("");
}

double HoverPercent(const std::string& screen) {
    std::smatch m;
    static const std::regex hover(R"(hover +([0-9.]+) %)");
    return std::regex_search(screen, m, hover) ? std::stod(m[1]) : std::nan("");
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The first navmode event of a mode turned on: its time and (hold altitude) its target.
bool NavmodeOn(const std::string& events, const std::string& mode, double& t, double& alt) {
    std::smatch m;
    const std::regex on(
        "\\{\"t\":([0-9.]+),\"type\":\"navmode\",\"vessel\":\"VEXA-1\",\"mode\":\"" + mode +
        "\",\"active\":true(,\"alt\":([-0-9.]+))?");
    if (!std::regex_search(events, m, on)) return false;
    t = std::stod(m[1]);
    alt = m[3].matched ? std::stod(m[3]) : std::nan("");
    return true;
}

// The helicopter's altitudes in the trace from t0 to t1: the largest distance from alt.
double WorstOff(const std::string& trace, double t0, double t1, double alt, int& rows) {
    std::istringstream in(trace);
    std::string line;
    double worst = 0.0;
    rows = 0;
    while (std::getline(in, line)) {
        std::vector<std::string> f;
        std::stringstream cells(line);
        for (std::string cell; std::getline(cells, cell, ',');) f.push_back(cell);
        if (f.size() < 4 || f[1] != "VEXA-1" || f[0] == "t") continue;
        const double t = std::stod(f[0]);
        if (t < t0 || t > t1) continue;
        worst = std::max(worst, std::fabs(std::stod(f[3]) - alt));
        ++rows;
    }
    return worst;
}

// A pilot's flight: the engine started, a lift-off with the hover throttle key
// held down (the terminal's repeats, as tmux sends a key again and again), hold
// altitude and kill rotation, twenty simulated seconds at the held altitude
// (judged from the trace and the event log, in simulated time), a save with the
// program's own key, and the crate released with Shift+C.
TEST(FlyInTmux, APilotLiftsOffHoldsTheAltitudeSavesAndReleasesTheCargo) {
    ASSERT_EQ(std::system("command -v tmux >/dev/null"), 0) << "tmux is missing (scripts/setup.sh)";
    char tmpl[] = "/tmp/vexa-fly-XXXXXX";
    const std::string dir = ::mkdtemp(tmpl);
    TmuxFly fly;
    ASSERT_TRUE(fly.Start("fly Mission3Reload --out " + dir + " --events " + dir +
                          "/events.jsonl --trace " + dir + "/trace.csv --trace-every 6"));
    ASSERT_TRUE(fly.WaitForText("rotor stopped")) << fly.LastScreen();
    // The helicopter's two HUD lines, as it draws them on its first frame.
    EXPECT_TRUE(fly.WaitForText("Welcome aboard !")) << fly.LastScreen();
    EXPECT_NE(fly.LastScreen().find("Cargo key: C/SHF+C"), std::string::npos);
    EXPECT_NE(fly.LastScreen().find("on the ground"), std::string::npos);
    EXPECT_NE(fly.LastScreen().find("F2 saves the flight as " + dir + "/Mission3Reload-1.scn"),
              std::string::npos)
        << fly.LastScreen();
    EXPECT_NE(fly.LastScreen().find("cargo    slot 0: Crate 350 kg"), std::string::npos);
    const double pad = Altitude(fly.LastScreen());
    ASSERT_FALSE(std::isnan(pad)) << fly.LastScreen();

    fly.Keys("k");
    EXPECT_TRUE(fly.WaitForText("engine   running")) << fly.LastScreen();
    // The rotor waits 200 steps, then spins up for 6 s before it shows as a disc.
    EXPECT_TRUE(fly.WaitForText("rotor starting")) << fly.LastScreen();
    fly.Keys("t");  // ten times faster through the spin-up, then back
    ASSERT_TRUE(fly.WaitForText("rotor disc shown")) << fly.LastScreen();
    fly.Keys("r");
    ASSERT_TRUE(fly.WaitForText("x1 ")) << fly.LastScreen();
    const double start = HoverPercent(fly.LastScreen());

    // Page Up again and again, as a held key's repeats come, until the
    // helicopter lifts off; the title names the key while it is held.
    bool sawHeld = false, flying = false;
    for (int i = 0; i < 600 && !flying; ++i) {
        fly.Keys("PPage");
        const std::string& s = fly.Screen();
        sawHeld = sawHeld || s.find("held: NUMPAD0") != std::string::npos;
        flying = s.find("flying") != std::string::npos;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ASSERT_TRUE(flying) << fly.LastScreen();
    EXPECT_TRUE(sawHeld) << "the hover key never showed as held";
    EXPECT_GT(HoverPercent(fly.LastScreen()), start + 40.0) << fly.LastScreen();
    // The repeats stopped: the key is let go and the throttle stays.
    ASSERT_TRUE(fly.WaitFor([](const std::string& s) {
        return s.find("held:") == std::string::npos;
    })) << fly.LastScreen();
    const double hover = HoverPercent(fly.LastScreen());
    ASSERT_TRUE(fly.WaitFor([&](const std::string& s) { return Altitude(s) > pad + 0.5; }))
        << fly.LastScreen();

    fly.Keys("a KP5");  // hold altitude, kill rotation
    ASSERT_TRUE(fly.WaitForText("nav      hold altitude")) << fly.LastScreen();
    const double on = SimTime(fly.LastScreen());
    ASSERT_FALSE(std::isnan(on));
    fly.Keys("t");  // twenty simulated seconds in two or three of real time
    ASSERT_TRUE(fly.WaitFor([&](const std::string& s) { return SimTime(s) > on + 25.0; }))
        << fly.LastScreen();
    fly.Keys("r");

    fly.Keys("F2");
    ASSERT_TRUE(fly.WaitForText("saved " + dir + "/Mission3Reload-1.scn")) << fly.LastScreen();
    const std::string saved = ReadFile(dir + "/Mission3Reload-1.scn");
    EXPECT_NE(saved.find("VEXA-1:VEXA550"), std::string::npos) << saved;
    EXPECT_NE(saved.find("  HOLK @@0,1,1,350,Crate,"), std::string::npos) << saved;
    EXPECT_NE(fly.LastScreen().find("F2 saves the flight as " + dir + "/Mission3Reload-2.scn"),
              std::string::npos);

    fly.Keys("C");  // Shift+C: the crate is set free
    EXPECT_TRUE(fly.WaitForText("cargo    none")) << fly.LastScreen();
    fly.Keys("C-q");
    ASSERT_TRUE(fly.WaitFor([](const std::string& s) {
        return s.find("simhost fly") == std::string::npos;
    })) << fly.LastScreen();

    const std::string events = ReadFile(dir + "/events.jsonl");
    double holdOn = 0, target = 0, killOn = 0, none = 0;
    ASSERT_TRUE(NavmodeOn(events, "hold altitude", holdOn, target)) << events;
    ASSERT_TRUE(NavmodeOn(events, "kill rotation", killOn, none)) << events;
    EXPECT_NEAR(killOn, holdOn, 0.5);
    EXPECT_GT(target, pad + 0.3);
    int rows = 0;
    const double worst =
        WorstOff(ReadFile(dir + "/trace.csv"), holdOn, holdOn + 20.0, target, rows);
    EXPECT_GE(rows, 190);  // a row every 0.1 s
    EXPECT_LT(worst, 1.0) << "hover at " << hover << " % when hold altitude took over at " << target
                          << " m";
    // The key was logged as a press, its repeats were not: a held key is one press.
    EXPECT_NE(events.find("\"key\":\"C\",\"mods\":\"shift\""), std::string::npos);
    EXPECT_NE(events.find("\"type\":\"save\",\"file\":\"Mission3Reload-1.scn\""),
              std::string::npos);
    std::filesystem::remove_all(dir);
}

TEST(FlyInTmux, AScriptPlaysItsLinesWhileThePilotFlies) {
    ASSERT_EQ(std::system("command -v tmux >/dev/null"), 0) << "tmux is missing (scripts/setup.sh)";
    TmuxFly fly;
    ASSERT_TRUE(fly.Start("fly FlightPad --script FlightPad"));
    // The script presses K at 1 s; nobody touches the keyboard.
    EXPECT_TRUE(fly.WaitForText("engine   running")) << fly.LastScreen();
    EXPECT_NE(fly.LastScreen().find("key=\"K\""), std::string::npos) << fly.LastScreen();
    fly.Keys("C-q");
}

// No machine steps a helicopter 100000 times faster than real time (six
// million steps a second): the title says what it ran at instead.
TEST(FlyInTmux, TheTitleShowsTheRateRunBesideTheRateAskedWhenTheMachineFallsShort) {
    ASSERT_EQ(std::system("command -v tmux >/dev/null"), 0) << "tmux is missing (scripts/setup.sh)";
    TmuxFly fly;
    ASSERT_TRUE(fly.Start("fly FlightPad"));
    ASSERT_TRUE(fly.WaitForText("rotor stopped")) << fly.LastScreen();
    fly.Keys("t t t t t");
    ASSERT_TRUE(fly.WaitForText("x100000 asked, x")) << fly.LastScreen();
    std::smatch m;
    const std::string screen = fly.LastScreen();
    ASSERT_TRUE(std::regex_search(screen, m, std::regex(R"(x100000 asked, x([0-9.e+]+) run)")))
        << screen;
    const double run = std::stod(m[1]);
    EXPECT_GT(run, 1.0);
    EXPECT_LT(run, 90000.0);
    fly.Keys("r r r r r");  // back to real time: the rate asked is the rate run
    EXPECT_TRUE(fly.WaitFor([](const std::string& s) {
        return s.find("x1 ") != std::string::npos && s.find("asked") == std::string::npos;
    })) << fly.LastScreen();
    fly.Keys("C-q");
}

TEST(FlyInTmux, TheInputBoxTakesTheTypedLineAndEscCloses) {
    ASSERT_EQ(std::system("command -v tmux >/dev/null"), 0) << "tmux is missing (scripts/setup.sh)";
    TmuxFly fly;
    ASSERT_TRUE(fly.Start("fly Mission1Crew"));
    // The loading of the scenario is among the events too.
    ASSERT_TRUE(fly.WaitForText("created    vessel=\"VEXA-1\"")) << fly.LastScreen();
    fly.Keys("m");  // the add-crew dialog
    ASSERT_TRUE(fly.WaitForText("Enter new crew's name (or escape) > _")) << fly.LastScreen();
    fly.Keys("'John Smith' Enter");
    EXPECT_TRUE(fly.WaitForText("text=\"John Smith\" accepted=true")) << fly.LastScreen();
    ASSERT_TRUE(fly.WaitForText("Enter crew's age > _")) << fly.LastScreen();
    fly.Keys("Escape");
    EXPECT_TRUE(fly.WaitForText("escape=true")) << fly.LastScreen();
    EXPECT_TRUE(fly.WaitFor([](const std::string& s) {
        return s.find("age > _") == std::string::npos;
    })) << fly.LastScreen();
    fly.Keys("C-q");
}

// SIGTERM ends a flight as Ctrl+Q would: the save written, the status 143,
// and the terminal as it was before (canonical input and echo back on).
TEST(FlyInTmux, SigtermEndsTheFlightAndLeavesTheTerminalAsItWas) {
    ASSERT_EQ(std::system("command -v tmux >/dev/null"), 0) << "tmux is missing (scripts/setup.sh)";
    char tmpl[] = "/tmp/vexa-flysave-XXXXXX";
    const std::string dir = ::mkdtemp(tmpl);
    TmuxFly fly;
    ASSERT_TRUE(fly.Start("fly FlightPad --save " + dir + "/end.scn",
                          "; echo status=$?; stty -a | tr \" \" \"\\n\" | "
                          "grep -x -e -*icanon -e -*echo | tr \"\\n\" _; sleep 60"));
    ASSERT_TRUE(fly.WaitForText("rotor stopped")) << fly.LastScreen();
    // The pane's shell runs simhost as its child.
    const std::string shell = Output(fly.Command("list-panes -F '#{pane_pid}'"));
    ASSERT_EQ(std::system(("pkill -TERM -P " + shell).c_str()), 0) << shell;
    EXPECT_TRUE(fly.WaitForText("status=143")) << fly.LastScreen();
    EXPECT_TRUE(fly.WaitForText("icanon_echo_")) << fly.LastScreen();
    std::ifstream saved(dir + "/end.scn");
    EXPECT_TRUE(saved.good());
    std::filesystem::remove_all(dir);
}

// The progress line, recorded byte for byte from a terminal of its own (script
// gives the run a pseudo-terminal and keeps all it wrote), so that nothing here
// depends on how fast the machine flies: SIMHOST_PROGRESS_AFTER_S=0 shows the line
// from the first steps, and the run ends whether or not a line came.
TEST(ProgressOnATerminal, ALongRunShowsItsProgressOnATerminalAndNowhereElse) {
    ASSERT_EQ(std::system("command -v script >/dev/null"), 0) << "script is missing (bsdutils)";
    char tmpl[] = "/tmp/vexa-progress-XXXXXX";
    const std::string dir = ::mkdtemp(tmpl);
    const std::string run =
        "SIMHOST_PROGRESS_AFTER_S=0 " VEXA_BIN_DIR "/simhost run FlightPad --until 600 --quiet";
    const std::string onTerminal = "cd '" VEXA_SIMROOT "' && script -q -e -c '" + run + "' " + dir +
                                   "/terminal.txt >/dev/null </dev/null";
    ASSERT_EQ(std::system(onTerminal.c_str()), 0);
    const std::string notTerminal =
        "cd '" VEXA_SIMROOT "' && " + run + " 2>" + dir + "/err.txt >/dev/null </dev/null";
    ASSERT_EQ(std::system(notTerminal.c_str()), 0);

    std::ifstream terminal(dir + "/terminal.txt", std::ios::binary);
    const std::string bytes(std::istreambuf_iterator<char>(terminal), {});
    EXPECT_TRUE(std::regex_search(
        bytes, std::regex(R"(\r  simulated [0-9.]+ s of 600.0 s \([0-9]+ %\), x[0-9]+ real time)")))
        << bytes;
    // Cleared at the end: what the run wrote last takes the line away again.
    const size_t lastLine = bytes.rfind("real time");
    ASSERT_NE(lastLine, std::string::npos);
    EXPECT_NE(bytes.find("\r\x1b[K", lastLine), std::string::npos) << bytes;
    std::ifstream err(dir + "/err.txt");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(err), {}), "");
    std::filesystem::remove_all(dir);
}

}  // namespace
